#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Text files in the Western 8-bit code page (1252): one byte per character,
// characters the code page lacks written as "?", every line ended by CR LF.
// Reading accepts CR LF or a lone LF as a line end, drops a lone CR and stops
// at a Ctrl-Z byte.
namespace CodePageTextFile {

// True when a file (not a folder) of that name exists, following links.
bool Exists(const QString &path);

// Whether a file may be written over in place where its folder refuses the
// temporary file of a safe write.
enum class InPlace { Allowed, Refused };

// Replaces the file with the given lines as a whole, through a temporary file
// beside it and a rename that lasts through a power cut: a failed write leaves
// the previous file as it was. Where the folder refuses the temporary file,
// the file itself is written over in place, unless that is refused. Only a
// regular file is replaced (a link to one is written through to it, as a
// missing file is made): a pipe, a device, a socket or a link to one throws
// GameError, as every failure does, and is left as it was.
void WriteLines(const QString &path, const QStringList &lines, InPlace inPlace = InPlace::Allowed);

// Opens the regular file at the path (following links) and nothing else: a
// pipe could hold the open for ever and a device could be read without end.
// With QIODevice::Append in the mode a missing file is made. Throws GameError
// naming the file and the reason ("it is not a regular file").
void OpenRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode);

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
