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

// Replaces the file with the given lines as a whole, through a temporary file
// beside it and a rename that lasts through a power cut: a failed write leaves
// the previous file as it was. Where the folder refuses the temporary file,
// the file itself is written over in place. Throws GameError.
void WriteLines(const QString &path, const QStringList &lines);

// Reads a regular file (following links) of up to 1 MiB. Throws GameError for
// anything else: no file, a folder, a pipe, a device, a larger file.
QStringList ReadLines(const QString &path);

// Removes the temporary files that saves cut short by the end of the process
// left beside the file: regular files named after it with a dot and six
// letters, as the safe write names them. Gives how many went.
int RemoveLeftovers(const QString &path);

QByteArray Encode(const QStringList &lines);
QStringList Decode(const QByteArray &bytes);

} // namespace CodePageTextFile
