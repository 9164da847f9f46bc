#include "GameSession.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"
#include "base/IntText.h"
#include "windows/ModalDialogs.h"
#include "progress/ProgressTexts.h"
#include "progress/Unit_Savegame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The load drill (bench/load_drill.sh): the game's own load, as a start runs
// it, on many mutated save files, one after another in one game. It counts
// the files that loaded and the files refused with an error, and the faults:
// a load that changed the file, an error that does not name the file and the
// folder, a loaded tapping level below 1, any other exception, a crash (the
// sanitizers' reports end a game with an error too) and a load that takes
// over five seconds. The game runs in a child process watched by the drill:
// a crash or a hang is counted and the drill goes on with the next case in a
// new game. Case i is the same file for the same seed, whatever ran before.
//
//   drill_load [count] [seed]

namespace {

const QList<QByteArray> Levels = {
    "0", "-1", "1", "2", "$FFFFFFFF", "$80000000", "$7FFFFFFF", "2147483647", "2147483648", "-2147483648",
    "0x10", "x1", "$", "0x", "", " 5", "5 ", "+1", "-0", "1e3", "00000000001", " $ff", "$-1", "\t1",
};
const QList<char> Bytes = {0, 26, '\r', '\n', 127, char(0x80), char(0xFF), '$', '-', ' ', '0', 'x', '9'};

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

// What the game in the child process reports to the drill, in memory both share.
struct Tally
{
    std::atomic<int> current; // the case being loaded, 0 before the first
    std::atomic<qint64> startedMs; // when it began, on the monotonic clock
    std::atomic<int> finished; // the last case whose load ended
    std::atomic<int> tried;
    char folder[1024]; // where the file of the case at hand stays
    std::atomic<int> loaded;
    std::atomic<int> refused;
    std::atomic<int> faults;
    struct Reason
    {
        char text[200];
        std::atomic<int> count;
    } reasons[64];
};

qint64 nowMs()
{
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void countReason(Tally &tally, const QString &reason)
{
    const QByteArray text = reason.toUtf8().left(sizeof Tally::Reason::text - 1);
    for (Tally::Reason &slot : tally.reasons) {
        if (slot.text[0] == 0)
            std::memcpy(slot.text, text.constData(), size_t(text.size()));
        if (text == slot.text) {
            ++slot.count;
            return;
        }
    }
}

// The game's side: loads cases first to last, each into the folder of a new game.
int loadCases(int argc, char *argv[], int first, int last, quint32 seed, Tally &tally)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.multimedia*=false");
    QApplication app(argc, argv);
    GameSession game;
    game.start();
    const QByteArray folder = QFile::encodeName(game.folder.path()).left(sizeof tally.folder - 1);
    std::memcpy(tally.folder, folder.constData(), size_t(folder.size()) + 1);

    QStringList rich = DefaultSavefileLines();
    rich[0] = QStringLiteral("Ann Lee");
    rich[1] = QStringLiteral("12345");
    rich[4] = QStringLiteral("3 owned");
    rich[8] = QStringLiteral("TRUE");
    rich[10] = rich[11] = QStringLiteral("7");
    rich[14] = QStringLiteral("TRUE");
    const QList<QByteArray> seeds = {CodePageTextFile::Encode(DefaultSavefileLines()), CodePageTextFile::Encode(rich)};

    for (int i = first; i <= last; ++i) {
        const quint32 caseSeed[2] = {seed, quint32(i)};
        QRandomGenerator random(caseSeed);
        const Stand stand = standFor(random);
        const QByteArray bytes = mutated(seeds[random.bounded(int(seeds.size()))], random);
        const QByteArray placed = place(stand, bytes);
        const QByteArray before = look(stand, placed);
        QString fault;
        bool wentThrough = false;
        tally.startedMs = nowMs();
        tally.current = i;
        ++tally.tried;
        try {
            LoadProgress();
            wentThrough = true;
        } catch (const GameError &error) {
            ++tally.refused;
            const QString report = ErrorReportText(error);
            if (error.kind().isEmpty() || error.message().isEmpty() || !report.contains(QStringLiteral("File: Savefile.txt"))
                || !report.contains(QStringLiteral("Folder searched: ") + QDir::currentPath()))
                fault = QStringLiteral("an unclear error: ") + report;
            QString reason = error.message();
            reason.replace(QRegularExpression(QStringLiteral("'.*'")), QStringLiteral("'...'"));
            countReason(tally, error.kind() + QStringLiteral(": ") + reason);
        } catch (...) {
            fault = QStringLiteral("an exception that is no game error");
        }
        tally.finished = i;
        if (wentThrough) {
            ++tally.loaded;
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
            ++tally.faults;
            std::printf("FAULT: case %d: %s\n", i, qPrintable(fault.trimmed()));
            std::fflush(stdout);
        }
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    clearName();
    return 0;
}

QString endOf(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("was killed by signal %1").arg(WTERMSIG(status));
    return QStringLiteral("ended with exit code %1").arg(WEXITSTATUS(status));
}

} // namespace

int main(int argc, char *argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 50000;
    const quint32 seed = argc > 2 ? quint32(std::strtoul(argv[2], nullptr, 10)) : QRandomGenerator::system()->generate();
    std::printf("load drill: %d cases, seed %u\n", count, seed);
    std::fflush(stdout);

    void *shared = ::mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    Tally &tally = *new (shared) Tally{};
    constexpr qint64 HangMs = 5000;
    int hangs = 0;
    int crashes = 0;
    const qint64 began = nowMs();
    for (int next = 1; next <= count;) {
        tally.current = tally.finished = next - 1;
        const pid_t game = ::fork();
        if (game < 0) {
            std::perror("fork");
            return 2;
        }
        // The game's exit runs the leak check of the sanitizers too.
        if (game == 0)
            std::exit(loadCases(argc, argv, next, count, seed, tally));
        int status = 0;
        bool hung = false;
        while (::waitpid(game, &status, WNOHANG) == 0) {
            if (tally.current > tally.finished && nowMs() - tally.startedMs > HangMs) {
                ::kill(game, SIGKILL);
                ::waitpid(game, &status, 0);
                hung = true;
                break;
            }
            ::usleep(20000);
        }
        const int at = tally.current;
        if (at < next && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            ++crashes;
            std::printf("CRASH: the game %s before its first case\n", qPrintable(endOf(status)));
            break;
        }
        if (hung) {
            ++hangs;
            std::printf("HANG: case %d took over five seconds; its file is in %s\n", at, tally.folder);
        } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0 && tally.finished == count && at == count) {
            ++crashes;
            std::printf("CRASH: the game %s after its last case\n", qPrintable(endOf(status)));
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++crashes;
            std::printf("CRASH: case %d: the game %s; its file is in %s\n", at, qPrintable(endOf(status)), tally.folder);
        } else if (tally.finished != count) {
            ++crashes;
            std::printf("CRASH: the game ended after case %d of %d\n", int(tally.finished), count);
        }
        std::fflush(stdout);
        // A game that ended after its last case with a sanitizer's report
        // (a leak) has no case left to go on with.
        next = std::max(at, int(tally.finished)) + 1;
    }

    std::printf("cases %d loaded %d refused %d faults %d hangs %d crashes %d in %.1f s\n", int(tally.tried),
                int(tally.loaded), int(tally.refused), int(tally.faults), hangs, crashes, (nowMs() - began) / 1000.0);
    for (const Tally::Reason &reason : tally.reasons)
        if (reason.text[0] != 0)
            std::printf("  %7d  %s\n", int(reason.count), reason.text);
    return tally.faults + hangs + crashes == 0 ? 0 : 1;
}
