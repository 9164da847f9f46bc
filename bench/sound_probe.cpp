#include "sound/SoundPlayer.h"
#include "sound/SoundThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// The sound module at work, for bench/sound_modules.sh, which runs it with
// one module and then another in place of the game's, in a folder holding the
// sounds and with a sound server of its own:
//   sound_probe first FILE        the first sound: module loaded, server reached, file handed over
//   sound_probe keys FILE N       N sounds, each waited for on the thread of sounds, then N at once
//   sound_probe hold FILE SECONDS a sound every 200 ms for that long, then the application's end
namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

QSet<QByteArray> loadedLibraries()
{
    QSet<QByteArray> libraries;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const QByteArray path = line.mid(line.indexOf('/'));
            if (line.contains('/') && path.contains(".so"))
                libraries.insert(path);
        }
    }
    return libraries;
}

void playFile(SoundPlayer &player, const QString &file)
{
    player.setFileName(file);
    player.play();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString mode = arguments.at(1);
    const QString file = arguments.at(2);
    SoundPlayer player;

    if (mode == u"first") {
        SoundThread::instance().waitForWork();
        const long before = residentKilobytes();
        const QSet<QByteArray> librariesBefore = loadedLibraries();
        QElapsedTimer clock;
        clock.start();
        playFile(player, file);
        SoundThread::instance().waitForWork();
        const double ms = clock.nsecsElapsed() / 1e6;
        const QSet<QByteArray> added = loadedLibraries() - librariesBefore;
        std::printf("first sound %.1f ms, resident +%ld kB, %lld libraries loaded\n", ms,
                    residentKilobytes() - before, static_cast<long long>(added.size()));
        for (const QByteArray &library : added)
            std::printf("  %s\n", library.constData());
        return 0;
    }
    if (mode == u"keys" && arguments.size() > 3) {
        playFile(player, file);
        SoundThread::instance().waitForWork();
        std::vector<qint64> times;
        for (int key = arguments.at(3).toInt(); key > 0; --key) {
            QElapsedTimer clock;
            clock.start();
            playFile(player, file);
            SoundThread::instance().waitForWork();
            times.push_back(clock.nsecsElapsed() / 1000);
        }
        std::sort(times.begin(), times.end());
        // Keys typed faster than the thread of sounds wakes: its own cost per sound.
        QElapsedTimer clock;
        clock.start();
        for (std::size_t key = 0; key < times.size(); ++key)
            playFile(player, file);
        SoundThread::instance().waitForWork();
        std::printf("a sound waited for: median %lld µs, 90%% %lld µs, longest %lld µs; in a burst: %lld µs each\n",
                    static_cast<long long>(times[times.size() / 2]),
                    static_cast<long long>(times[times.size() * 9 / 10]), static_cast<long long>(times.back()),
                    static_cast<long long>(clock.nsecsElapsed() / 1000 / qint64(times.size())));
        return 0;
    }
    if (mode == u"hold" && arguments.size() > 3) {
        QTimer keys;
        QObject::connect(&keys, &QTimer::timeout, &player, [&player, &file] { playFile(player, file); });
        keys.start(200);
        QTimer::singleShot(int(arguments.at(3).toDouble() * 1000), &app, &QCoreApplication::quit);
        return app.exec();
    }
    return 2;
}
