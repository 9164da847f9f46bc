#include "base/CodePageTextFile.h"
#include "base/GameError.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

// The saving half of the kill drill (bench/kill_drill.sh): saves without end
// through the game's own save path until it is killed, and checks what a kill
// left in the folder.
//
//   drill_save init FOLDER    writes round 0
//   drill_save save FOLDER    removes leftovers as a start does, says "saving",
//                             then saves round after round until killed
//   drill_save check FOLDER   prints "round R status S leftovers L left-after A"
//                             (status ok, missing, empty, short or mixed) and
//                             removes the leftovers as the next start would
//
// Every line of a round carries the round's number, and the name's length
// changes from round to round, so a file cut short or made of two rounds is
// told apart from a whole one.

namespace {

const QString SavefileName = QStringLiteral("Savefile.txt");

QStringList roundLines(qint64 round)
{
    const QString n = QString::number(round);
    const QString flag = round % 2 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return {QStringLiteral("Player ") + n + QString(int(round % 13), u'.'), n, n,
            QStringLiteral("//Types of aliens amount:"),
            n + QStringLiteral(" owned"), n + QStringLiteral(" owned"), n + QStringLiteral(" owned"), n + QStringLiteral(" owned"),
            flag, QStringLiteral("//Coins per tap, Tapping Power Level:"), n, n,
            QStringLiteral("//Facebook Like, Twitter Follow:"), flag, flag};
}

QByteArray savefileBytes(bool &exists)
{
    QFile file(SavefileName);
    exists = file.open(QIODevice::ReadOnly);
    return exists ? file.readAll() : QByteArray();
}

qint64 roundOf(const QByteArray &bytes)
{
    bool number = false;
    const qint64 round = CodePageTextFile::Decode(bytes).value(1).toLongLong(&number);
    return number ? round : -1;
}

const char *statusOf(bool exists, const QByteArray &bytes, qint64 round)
{
    if (!exists)
        return "missing";
    if (bytes.isEmpty())
        return "empty";
    const QByteArray whole = CodePageTextFile::Encode(roundLines(round));
    if (round >= 0 && bytes == whole)
        return "ok";
    if (round >= 0 && whole.startsWith(bytes))
        return "short";
    return "mixed";
}

qsizetype othersInFolder()
{
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               .size() - (QFile::exists(SavefileName) ? 1 : 0);
}

int check()
{
    bool exists = false;
    const QByteArray bytes = savefileBytes(exists);
    const qint64 round = roundOf(bytes);
    const qsizetype leftovers = othersInFolder();
    CodePageTextFile::RemoveLeftovers(SavefileName);
    std::printf("round %lld status %s leftovers %lld left-after %lld\n", round, statusOf(exists, bytes, round),
                qlonglong(leftovers), qlonglong(othersInFolder()));
    return 0;
}

int save()
{
    CodePageTextFile::RemoveLeftovers(SavefileName);
    bool exists = false;
    qint64 round = roundOf(savefileBytes(exists));
    std::printf("saving\n");
    std::fflush(stdout);
    for (;;)
        CodePageTextFile::WriteLines(SavefileName, roundLines(++round));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "usage: drill_save init|save|check FOLDER\n");
        return 2;
    }
    const QByteArray mode = argv[1];
    try {
        if (mode == "init") {
            CodePageTextFile::WriteLines(SavefileName, roundLines(0));
            return 0;
        }
        if (mode == "save")
            return save();
        if (mode == "check")
            return check();
    } catch (const GameError &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(error.kind()), qPrintable(error.message()));
        return 1;
    }
    std::fprintf(stderr, "usage: drill_save init|save|check FOLDER\n");
    return 2;
}
