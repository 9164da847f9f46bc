#include "GameSession.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"
#include "base/IntText.h"
#include "windows/ModalDialogs.h"
#include "progress/ProgressTexts.h"
#include "progress/Unit_Savegame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

// The load drill (bench/load_drill.sh): the game's own load, as a start runs
// it, on many mutated save files, one after another in one game. It counts
// the files that loaded and the files refused with an error, and fails on
// any fault: a load that changed the file, an error that does not name the
// file and the folder, a loaded tapping level below 1, any other exception.
// A crash ends the drill (the sanitizers report it), and so does a load that
// takes over five seconds. The file of the case at hand stays in the folder.
//
//   drill_load [count] [seed]

namespace {

const QList<QByteArray> Levels = {
    "0", "-1", "1", "2", "$FFFFFFFF", "$80000000", "$7FFFFFFF", "2147483647", "2147483648", "-2147483648",
    "0x10", "x1", "$", "0x", "", " 5", "5 ", "+1", "-0", "1e3", "00000000001", " $ff", "$-1", "\t1",
};
const QList<char> Bytes = {0, 26, '\r', '\n', 127, char(0x80), char(0xFF), '$', '-', ' ', '0', 'x', '9'};

volatile std::sig_atomic_t currentCase = 0;

void hang(int)
{
    char text[64];
    const int length = std::snprintf(text, sizeof text, "HANG: case %d took over five seconds\n", int(currentCase));
    (void)!write(STDERR_FILENO, text, length);
    _exit(3);
}

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    return bytes.split('\n');
}

QByteArray joined(const QList<QByteArray> &lines)
{
    return lines.join('\n');
}

// One to four random changes: bytes flipped, set, put in, taken out or
// copied; the file cut; a line replaced, swapped or made very long.
QByteArray mutated(QByteArray bytes, QRandomGenerator &random)
{
    const auto at = [&random](const QByteArray &b) { return qsizetype(random.bounded(int(b.size()) + 1)); };
    const int changes = 1 + random.bounded(4);
    for (int change = 0; change < changes; ++change) {
        QList<QByteArray> lines = linesOf(bytes);
        const int line = random.bounded(int(lines.size()));
        switch (random.bounded(11)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[random.bounded(int(bytes.size()))] ^= char(1 << random.bounded(8));
            break;
        case 1:
            if (!bytes.isEmpty())
                bytes[random.bounded(int(bytes.size()))] = Bytes[random.bounded(int(Bytes.size()))];
            break;
        case 2: {
            QByteArray inserted;
            for (int i = random.bounded(1, 9); i > 0; --i)
                inserted.append(char(random.bounded(256)));
            bytes.insert(at(bytes), inserted);
            break;
        }
        case 3: {
            const qsizetype from = at(bytes);
            bytes.remove(from, random.bounded(1, 17));
            break;
        }
        case 4:
            bytes.truncate(at(bytes));
            break;
        case 5: {
            const qsizetype from = at(bytes);
            bytes.insert(at(bytes), bytes.mid(from, random.bounded(1, 40)));
            break;
        }
        case 6:
        case 7:
            if (lines.size() >= 12) {
                lines[11] = Levels[random.bounded(int(Levels.size()))] + (random.bounded(2) ? "\r" : "");
                bytes = joined(lines);
            }
            break;
        case 8: {
            QByteArray noise;
            for (int i = random.bounded(0, 24); i > 0; --i)
                noise.append(char(random.bounded(256)));
            lines[line] = noise;
            bytes = joined(lines);
            break;
        }
        case 9:
            lines.swapItemsAt(line, random.bounded(int(lines.size())));
            bytes = joined(lines);
            break;
        case 10:
            if (random.bounded(50) == 0) {
                lines[line] = QByteArray(random.bounded(1, 200000), random.bounded(2) ? 'A' : '7');
                bytes = joined(lines);
            }
            break;
        }
    }
    return bytes;
}

// What stands at the save file's name in place of a file, now and then.
enum class Stand { File, Pipe, Folder, Device, TooLarge };

Stand standFor(QRandomGenerator &random)
{
    switch (random.bounded(4000)) {
    case 0:
        return Stand::Pipe;
    case 1:
        return Stand::Folder;
    case 2:
        return Stand::Device;
    case 3:
        return Stand::TooLarge;
    default:
        return Stand::File;
    }
}

void clearName()
{
    QFile::remove(SavefileName);
    QDir().rmdir(SavefileName);
}

// Puts the case in place and gives what a look at it shows, to compare after the load.
QByteArray place(Stand stand, const QByteArray &bytes)
{
    clearName();
    const QByteArray name = QFile::encodeName(SavefileName);
    switch (stand) {
    case Stand::Pipe:
        ::mkfifo(name.constData(), 0600);
        return "pipe";
    case Stand::Folder:
        QDir().mkdir(SavefileName);
        return "folder";
    case Stand::Device:
        QFile::link(QStringLiteral("/dev/zero"), SavefileName);
        return "link to /dev/zero";
    case Stand::TooLarge:
    case Stand::File:
        break;
    }
    QFile file(SavefileName);
    file.open(QIODevice::WriteOnly);
    file.write(stand == Stand::TooLarge ? bytes + QByteArray(1024 * 1024, '\n') : bytes);
    return {};
}

QByteArray look(Stand stand, const QByteArray &placed)
{
    if (stand != Stand::File && stand != Stand::TooLarge) {
        struct stat info;
        if (::lstat(QFile::encodeName(SavefileName).constData(), &info) != 0)
            return "gone";
        const bool same = (placed == "pipe" && S_ISFIFO(info.st_mode)) || (placed == "folder" && S_ISDIR(info.st_mode))
                          || (placed == "link to /dev/zero" && S_ISLNK(info.st_mode));
        return same ? placed : "changed";
    }
    QFile file(SavefileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("gone");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const quint32 seed = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : QRandomGenerator::system()->generate();
    QRandomGenerator random(seed);

    GameSession game;
    game.start();
    std::printf("load drill: %d cases, seed %u, folder %s\n", count, seed, qPrintable(game.folder.path()));
    std::fflush(stdout);
    std::signal(SIGALRM, hang);

    QStringList rich = DefaultSavefileLines();
    rich[0] = QStringLiteral("Ann Lee");
    rich[1] = QStringLiteral("12345");
    rich[4] = QStringLiteral("3 owned");
    rich[8] = QStringLiteral("TRUE");
    rich[10] = rich[11] = QStringLiteral("7");
    rich[14] = QStringLiteral("TRUE");
    const QList<QByteArray> seeds = {CodePageTextFile::Encode(DefaultSavefileLines()), CodePageTextFile::Encode(rich)};

    int loaded = 0;
    int refused = 0;
    int faults = 0;
    QMap<QString, int> reasons;
    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= count; ++i) {
        currentCase = i;
        const Stand stand = standFor(random);
        const QByteArray bytes = mutated(seeds[random.bounded(int(seeds.size()))], random);
        const QByteArray placed = place(stand, bytes);
        const QByteArray before = look(stand, placed);
        QString fault;
        bool wentThrough = false;
        alarm(5);
        try {
            LoadProgress();
            wentThrough = true;
        } catch (const GameError &error) {
            ++refused;
            const QString report = ErrorReportText(error);
            if (error.kind().isEmpty() || error.message().isEmpty() || !report.contains(QStringLiteral("File: Savefile.txt"))
                || !report.contains(QStringLiteral("Folder searched: ") + QDir::currentPath()))
                fault = QStringLiteral("an unclear error: ") + report;
            QString reason = error.message();
            reason.replace(QRegularExpression(QStringLiteral("'.*'")), QStringLiteral("'...'"));
            ++reasons[error.kind() + QStringLiteral(": ") + reason];
        } catch (...) {
            fault = QStringLiteral("an exception that is no game error");
        }
        alarm(0);
        if (wentThrough) {
            ++loaded;
            const QString level = LevelNumber(GameProgress->text(Progress::TappingPowerLevel));
            try {
                if (StrToInt(level) < 1)
                    fault = QStringLiteral("a level of '%1' was loaded").arg(level);
            } catch (const GameError &) {
                fault = QStringLiteral("a level of '%1', no number, was loaded").arg(level);
            }
        }
        if (look(stand, placed) != before)
            fault += QStringLiteral(" the load changed the file");
        if (!fault.isEmpty()) {
            ++faults;
            std::printf("FAULT: case %d: %s\n", i, qPrintable(fault.trimmed()));
        }
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    clearName();

    std::printf("cases %d loaded %d refused %d faults %d hangs 0 crashes 0 in %.1f s\n", count, loaded, refused, faults,
                clock.elapsed() / 1000.0);
    for (auto reason = reasons.cbegin(); reason != reasons.cend(); ++reason)
        std::printf("  %7d  %s\n", reason.value(), qPrintable(reason.key()));
    return faults == 0 ? 0 : 1;
}
