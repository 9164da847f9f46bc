/*
 * Converts lists of lines to and from code page 1252 bytes and moves them to and from disk.
 * WriteLines encodes everything in memory before a single write and commit; ReadLines reads the
 * whole file and hands it to Decode. Failures to open, write or commit leave through fileError as
 * a GameError of the File kind.
 */
#include "platform/CodePageTextFile.h"

#include "platform/GameError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace {

// Code page 1252 differs from Latin-1 only in 0x80..0x9F; the five unused
// bytes there read as the control characters of the same number.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char Unmappable = '?';
constexpr char EndOfFile = 26;

char16_t decodeByte(uchar byte)
{
    // 0x80 gives entry 0 and 0x9F entry 31; any other byte equals its code point.
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return byte;
}

char encodeChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // U+20AC matches entry 0 and becomes 0x80. Code points U+0080 to U+009F get here too: U+0081
    // finds itself in the table, U+0080 does not and becomes "?".
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == c)
            return char(0x80 + i);
    }
    return Unmappable;
}

[[noreturn]] void fileError(const QString &what, const QString &path, const QString &reason)
{
    throw GameError(ErrorKind::File, QStringLiteral("%1 %2: %3").arg(what, path, reason));
}

} // namespace

namespace CodePageTextFile {

bool Exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QByteArray Encode(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        // Going through UCS-4 makes a surrogate pair one character, so it yields one "?" and not
        // two.
        for (char32_t c : line.toUcs4())
            bytes.append(encodeChar(c));
        bytes.append("\r\n");
    }
    return bytes;
}

QStringList Decode(const QByteArray &bytes)
{
    QStringList lines;
    QString line;
    bool lineOpen = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == EndOfFile)
            break;
        if (byte == '\n') {
            lines.append(line);
            line.clear();
            lineOpen = false;
        } else {
            lineOpen = true;
            if (byte != '\r')
                line.append(QChar(decodeByte(uchar(byte))));
        }
    }
    // A last line without LF still counts: "a\nb" gives two lines, "a\n" one and empty input none.
    // A lone CR at the end opens a line as well, which adds an empty one.
    if (lineOpen)
        lines.append(line);
    return lines;
}

void WriteLines(const QString &path, const QStringList &lines)
{
    const QString cannotWrite = QStringLiteral("Cannot write");
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows here and the old file stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fileError(cannotWrite, path, file.errorString());
    const QByteArray bytes = Encode(lines);
    if (file.write(bytes) != bytes.size())
        fileError(cannotWrite, path, QStringLiteral("not everything could be written"));
    // QSaveFile has written to a temporary file so far; only commit() puts it in place of the old
    // one, and a throw before that discards it.
    if (!file.commit())
        fileError(cannotWrite, path, file.errorString());
}

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    // A folder is never opened, so error() is still NoError, which selects the folder text below.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        fileError(QStringLiteral("Cannot read"), path,
                  file.error() == QFileDevice::NoError ? QStringLiteral("it is a folder") : file.errorString());
    return Decode(file.readAll());
}

} // namespace CodePageTextFile
