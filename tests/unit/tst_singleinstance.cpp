#include "system/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// The suite starts itself again as the other launches: "launch FOLDER" ends
// at once, telling by its exit code how the launch went and printing why it
// was refused; "hold FOLDER" keeps the folder until it is killed.
namespace {

constexpr int SecondCopyExit = 0;
constexpr int FirstCopyExit = 3;
constexpr int RefusedExit = 4;

int launchIn(const QByteArray &folder)
{
    SingleInstance instance;
    switch (instance.claim(folder)) {
    case SingleInstance::Launch::Play:
        return FirstCopyExit;
    case SingleInstance::Launch::StepAside:
        return SecondCopyExit;
    case SingleInstance::Launch::Refused:
        std::puts(qPrintable(instance.refusal()));
        return RefusedExit;
    }
    return -1;
}

int holdUntilKilled(const QByteArray &folder)
{
    SingleInstance instance;
    std::puts(instance.claim(folder) == SingleInstance::Launch::Play ? "holding" : "second");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

QByteArray bytesOf(const QString &path)
{
    return QFile::encodeName(path);
}

// A connection to the running copy, as a launch makes it: 0, or why it was
// not made (EAGAIN: the copy's queue is full).
int connectTo(const QString &serverName, std::vector<int> &keptOpen)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(serverName);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int launch = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (launch < 0)
        return errno;
    if (::connect(launch, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(launch);
        return error;
    }
    keptOpen.push_back(launch);
    return 0;
}

void closeAll(std::vector<int> &sockets)
{
    for (const int socket : sockets)
        ::close(socket);
    sockets.clear();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterLaunchMeetsTheRunningCopy_data();
    void laterLaunchMeetsTheRunningCopy();
    void killedCopyLeavesNothingInTheWay();
    void unreachableHolderIsNamedToThePlayer_data();
    void unreachableHolderIsNamedToThePlayer();
    void folderIsUntouchedAndFreeOnceTheGameEnds();
    void floodOfLaunchesAsksAtMostOnceASecond();
    void laterLaunchHandsOverItsActivationToken_data();
    void laterLaunchHandsOverItsActivationToken();

private:
    struct Launched
    {
        int exitCode = -1;
        QString said;
    };
    static Launched launch(const QString &folder,
                           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    static bool startHolding(QProcess &holder, const QString &folder,
                             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    static QStringList entriesOf(const QString &folder);
};

TestSingleInstance::Launched TestSingleInstance::launch(const QString &folder, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("launch"), folder});
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput().trimmed())};
}

bool TestSingleInstance::startHolding(QProcess &holder, const QString &folder, const QProcessEnvironment &environment)
{
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("hold"), folder});
    return holder.waitForReadyRead(10000) && holder.readLine().trimmed() == "holding";
}

QStringList TestSingleInstance::entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void TestSingleInstance::laterLaunchMeetsTheRunningCopy_data()
{
    QTest::addColumn<QByteArray>("gameIn");
    QTest::addColumn<QByteArray>("launchedIn");
    QTest::addColumn<bool>("secondCopy");

    QTest::newRow("same folder") << QByteArray("game") << QByteArray("game") << true;
    QTest::newRow("same folder through a link") << QByteArray("game") << QByteArray("link") << true;
    QTest::newRow("same folder, spelt the long way") << QByteArray("game") << QByteArray("game/../game/.") << true;
    QTest::newRow("another folder") << QByteArray("game") << QByteArray("other") << false;
    QTest::newRow("folder inside the game folder") << QByteArray("game") << QByteArray("game/inner") << false;
    // Names that are not valid text, and would read the same as text.
    QTest::newRow("same folder named by bytes") << QByteArray("bad\xff") << QByteArray("bad\xff") << true;
    QTest::newRow("another folder named by bytes") << QByteArray("bad\xff") << QByteArray("bad\xfe") << false;
}

// A launch in the folder of a running game steps aside at once and the
// running game hears of it; a launch anywhere else runs side by side.
void TestSingleInstance::laterLaunchMeetsTheRunningCopy()
{
    QFETCH(QByteArray, gameIn);
    QFETCH(QByteArray, launchedIn);
    QFETCH(bool, secondCopy);
    QTemporaryDir root;
    const QByteArray rootBytes = bytesOf(root.path()) + '/';
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("game/inner")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("other")));
    // The temporary folder cannot remove names it cannot read as text.
    const auto removeBadNames = qScopeGuard([rootBytes] {
        ::rmdir((rootBytes + "bad\xff").constData());
        ::rmdir((rootBytes + "bad\xfe").constData());
    });
    QCOMPARE(::mkdir((rootBytes + "bad\xff").constData(), 0700), 0);
    QCOMPARE(::mkdir((rootBytes + "bad\xfe").constData(), 0700), 0);
    QVERIFY(QFile::link(root.filePath(QStringLiteral("game")), root.filePath(QStringLiteral("link"))));
    const QByteArray game = rootBytes + gameIn;

    SingleInstance running;
    QCOMPARE(running.claim(game), SingleInstance::Launch::Play);
    QSignalSpy asked(&running, &SingleInstance::activationRequested);
    const QStringList before = entriesOf(root.filePath(QStringLiteral("game")));

    int exitCode = -1;
    const QString launchedAsText = QString::fromUtf8(launchedIn);
    if (launchedAsText.toUtf8() == launchedIn) {
        exitCode = launch(root.filePath(launchedAsText)).exitCode;
    } else {
        // Another process could be given these bytes only through its own
        // command line; a second claim from here locks the folder as apart
        // all the same.
        SingleInstance other;
        exitCode = other.claim(rootBytes + launchedIn) == SingleInstance::Launch::Play ? FirstCopyExit : SecondCopyExit;
    }
    QCOMPARE(exitCode, secondCopy ? SecondCopyExit : FirstCopyExit);
    if (secondCopy)
        QTRY_COMPARE(asked.count(), 1);
    else
        QCOMPARE(asked.count(), 0);
    QCOMPARE(entriesOf(root.filePath(QStringLiteral("game"))), before);
}

// A copy killed outright leaves its socket behind; the next launch starts,
// and is itself found by the launch after it.
void TestSingleInstance::killedCopyLeavesNothingInTheWay()
{
    QTemporaryDir game;
    QProcess killed;
    QVERIFY(startHolding(killed, game.path()));
    killed.kill();
    QVERIFY(killed.waitForFinished(10000));
    QVERIFY(QFile::exists(SingleInstance::serverNameFor(bytesOf(game.path()))));

    SingleInstance next;
    QCOMPARE(next.claim(bytesOf(game.path())), SingleInstance::Launch::Play);
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    QCOMPARE(launch(game.path()).exitCode, SecondCopyExit);
    QTRY_COMPARE(asked.count(), 1);
}

void TestSingleInstance::unreachableHolderIsNamedToThePlayer_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("told");

    const QString running = QStringLiteral("Zephyrand is already running in %1");
    QTest::newRow("game whose socket is gone") << "socket removed" << running;
    QTest::newRow("game with a file on its socket path") << "file on socket" << running;
    QTest::newRow("game in another runtime folder") << "other runtime" << running;
    QTest::newRow("game whose runtime path is too long") << "long runtime" << running;
    QTest::newRow("game whose queue is full") << "queue full" << running;
    QTest::newRow("another program") << "other program" << "%1 is locked by another program";
}

// A launch that finds the folder held but cannot reach the holder ends at
// once, refused, and tells whether a game or another program holds it.
void TestSingleInstance::unreachableHolderIsNamedToThePlayer()
{
    QFETCH(QString, holder);
    QFETCH(QString, told);
    QTemporaryDir root;
    const QString game = root.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(game));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("runtime"))));
    QProcessEnvironment launchEnvironment = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment holderEnvironment = launchEnvironment;
    const QString longRuntime = root.filePath(QString(120, u'r'));
    QVERIFY(QDir().mkpath(longRuntime));
    if (holder == QLatin1String("other runtime"))
        holderEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    if (holder == QLatin1String("long runtime")) {
        holderEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), longRuntime);
        launchEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), longRuntime);
    }

    QProcess running;
    std::vector<int> queue;
    const int otherProgram = ::open(QFile::encodeName(game).constData(), O_RDONLY | O_DIRECTORY);
    if (holder == QLatin1String("other program")) {
        QCOMPARE(::flock(otherProgram, LOCK_EX | LOCK_NB), 0);
    } else {
        QVERIFY(startHolding(running, game, holderEnvironment));
        const QString socket = SingleInstance::serverNameFor(bytesOf(game));
        if (holder == QLatin1String("socket removed") || holder == QLatin1String("file on socket"))
            QVERIFY(QFile::remove(socket));
        if (holder == QLatin1String("file on socket")) {
            QFile file(socket);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (holder == QLatin1String("queue full")) {
            // A game that has stopped answering while launches pile up.
            // The queue holds thousands: as many connections may be open here.
            rlimit files;
            QCOMPARE(::getrlimit(RLIMIT_NOFILE, &files), 0);
            files.rlim_cur = files.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &files);
            QCOMPARE(::kill(pid_t(running.processId()), SIGSTOP), 0);
            int refused;
            while ((refused = connectTo(socket, queue)) == 0) {
            }
            QCOMPARE(refused, EAGAIN);
        }
    }

    const Launched launched = launch(game, launchEnvironment);
    ::close(otherProgram);
    closeAll(queue);
    if (running.state() != QProcess::NotRunning) {
        ::kill(pid_t(running.processId()), SIGCONT);
        running.kill();
        QVERIFY(running.waitForFinished(10000));
    }
    QCOMPARE(launched.exitCode, RefusedExit);
    QCOMPARE(launched.said, told.arg(QDir(game).canonicalPath()));
}

// A game that runs and ends leaves the folder as it found it, not even its
// time changed, and gives it back for the next launch.
void TestSingleInstance::folderIsUntouchedAndFreeOnceTheGameEnds()
{
    QTemporaryDir game;
    const QDateTime changed = QFileInfo(game.path()).lastModified();
    {
        SingleInstance first;
        QCOMPARE(first.claim(bytesOf(game.path())), SingleInstance::Launch::Play);
        QCOMPARE(entriesOf(game.path()), QStringList());
    }
    QCOMPARE(launch(game.path()).exitCode, FirstCopyExit);
    QCOMPARE(entriesOf(game.path()), QStringList());
    QCOMPARE(QFileInfo(game.path()).lastModified(), changed);
}

// However many launches ask, the running game is asked to come forward at
// most once a second, and the last launch is never left unanswered.
void TestSingleInstance::floodOfLaunchesAsksAtMostOnceASecond()
{
    QTemporaryDir game;
    SingleInstance running;
    QCOMPARE(running.claim(bytesOf(game.path())), SingleInstance::Launch::Play);
    QElapsedTimer clock;
    clock.start();
    QList<qint64> askedAt;
    connect(&running, &SingleInstance::activationRequested, this, [&] { askedAt.append(clock.elapsed()); });
    const QString socket = SingleInstance::serverNameFor(bytesOf(game.path()));

    // A burst at once, then a launch every tenth of a second for two and a
    // half seconds.
    std::vector<int> launches;
    for (int i = 0; i < 500; ++i)
        QCOMPARE(connectTo(socket, launches), 0);
    closeAll(launches);
    qint64 lastLaunch = 0;
    while (clock.elapsed() < 2500) {
        QTest::qWait(100);
        lastLaunch = clock.elapsed();
        QCOMPARE(connectTo(socket, launches), 0);
        closeAll(launches);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!askedAt.isEmpty() && askedAt.last() >= lastLaunch, 3000);
    QTest::qWait(1200);

    QVERIFY2(askedAt.size() >= 3, qPrintable(QString::number(askedAt.size())));
    for (qsizetype i = 1; i < askedAt.size(); ++i)
        QVERIFY2(askedAt.at(i) - askedAt.at(i - 1) >= SingleInstance::ComingForwardIntervalMs - 2,
                 qPrintable(QStringLiteral("asked at %1 ms and again at %2 ms")
                                .arg(askedAt.at(i - 1))
                                .arg(askedAt.at(i))));
    QVERIFY(askedAt.last() >= lastLaunch);
}

void TestSingleInstance::laterLaunchHandsOverItsActivationToken_data()
{
    QTest::addColumn<QByteArray>("heldBefore");
    QTest::addColumn<QByteArray>("launchToken");
    QTest::addColumn<QByteArray>("heldAfter");

    QTest::newRow("token given") << QByteArray() << QByteArray("kwin-4711_TIME1234") << QByteArray("kwin-4711_TIME1234");
    QTest::newRow("newer token") << QByteArray("used-one") << QByteArray("new-one") << QByteArray("new-one");
    QTest::newRow("launch with none") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("launch with none keeps the game's own") << QByteArray("own") << QByteArray() << QByteArray("own");
}

// On a Wayland desktop a program comes forward only with the desktop's leave:
// the token a later launch was given becomes the running game's own.
void TestSingleInstance::laterLaunchHandsOverItsActivationToken()
{
    QFETCH(QByteArray, heldBefore);
    QFETCH(QByteArray, launchToken);
    QFETCH(QByteArray, heldAfter);
    if (heldBefore.isEmpty())
        qunsetenv("XDG_ACTIVATION_TOKEN");
    else
        qputenv("XDG_ACTIVATION_TOKEN", heldBefore);
    QTemporaryDir game;
    SingleInstance running;
    QCOMPARE(running.claim(bytesOf(game.path())), SingleInstance::Launch::Play);
    QSignalSpy asked(&running, &SingleInstance::activationRequested);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    if (!launchToken.isEmpty())
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(launchToken));
    QCOMPARE(launch(game.path(), environment).exitCode, SecondCopyExit);
    QTRY_COMPARE(asked.count(), 1);
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), heldAfter);
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "launch") == 0)
        return launchIn(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0)
        return holdUntilKilled(argv[2]);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
