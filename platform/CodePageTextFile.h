#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files in the Western 8-bit code page (1252): one byte per character,
// characters the code page lacks written as "?", every line ended by CR LF.
// Reading accepts CR LF or a lone LF as a line end, drops a lone CR and stops
// at a Ctrl-Z byte.
namespace CodePageTextFile {

// True when a file (not a folder) of that name exists, following links.
bool Exists(const QString &path);

// Replaces the file with the given lines as a whole: a failed write leaves the
// previous file as it was. Throws GameError.
void WriteLines(const QString &path, const QStringList &lines);

// Throws GameError when the file cannot be opened.
QStringList ReadLines(const QString &path);

QByteArray Encode(const QStringList &lines);
QStringList Decode(const QByteArray &bytes);

} // namespace CodePageTextFile
