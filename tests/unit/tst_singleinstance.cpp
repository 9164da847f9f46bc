#include "system/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

// The suite starts itself again as the other launches: "launch FOLDER" ends
// at once, telling whether it was a second copy; "hold FOLDER" keeps the
// folder until it is killed.
namespace {

constexpr int SecondCopyExit = 0;
constexpr int FirstCopyExit = 3;

int launchIn(const QString &folder)
{
    SingleInstance instance;
    return instance.claim(folder) ? FirstCopyExit : SecondCopyExit;
}

int holdUntilKilled(const QString &folder)
{
    SingleInstance instance;
    std::puts(instance.claim(folder) ? "holding" : "second");
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterLaunchMeetsTheRunningCopy_data();
    void laterLaunchMeetsTheRunningCopy();
    void killedCopyLeavesNothingInTheWay();
    void unreachableRunningCopyStillKeepsTheFolder();
    void folderIsUntouchedAndFreeOnceTheGameEnds();
    void laterLaunchHandsOverItsActivationToken_data();
    void laterLaunchHandsOverItsActivationToken();

private:
    static int launch(const QString &folder, const QByteArray &activationToken = {});
    static QStringList entriesOf(const QString &folder);
};

int TestSingleInstance::launch(const QString &folder, const QByteArray &activationToken)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    if (!activationToken.isEmpty())
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(activationToken));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("launch"), folder});
    if (!process.waitForFinished(10000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList TestSingleInstance::entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void TestSingleInstance::laterLaunchMeetsTheRunningCopy_data()
{
    QTest::addColumn<QString>("launchedIn");
    QTest::addColumn<bool>("secondCopy");

    QTest::newRow("same folder") << "game" << true;
    QTest::newRow("same folder through a link") << "link" << true;
    QTest::newRow("same folder, spelt the long way") << "game/../game/." << true;
    QTest::newRow("another folder") << "other" << false;
    QTest::newRow("folder inside the game folder") << "game/inner" << false;
}

// A launch in the folder of a running game steps aside at once and the
// running game hears of it; a launch anywhere else runs side by side.
void TestSingleInstance::laterLaunchMeetsTheRunningCopy()
{
    QFETCH(QString, launchedIn);
    QFETCH(bool, secondCopy);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("game/inner")));
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("other")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("game")), root.filePath(QStringLiteral("link"))));
    const QString game = root.filePath(QStringLiteral("game"));

    SingleInstance running;
    QVERIFY(running.claim(game));
    QSignalSpy asked(&running, &SingleInstance::activationRequested);
    const QStringList before = entriesOf(game);

    QCOMPARE(launch(root.filePath(launchedIn)), secondCopy ? SecondCopyExit : FirstCopyExit);
    if (secondCopy)
        QTRY_COMPARE(asked.count(), 1);
    else
        QCOMPARE(asked.count(), 0);
    QCOMPARE(entriesOf(game), before);
}

// A copy killed outright leaves its socket behind; the next launch starts,
// and is itself found by the launch after it.
void TestSingleInstance::killedCopyLeavesNothingInTheWay()
{
    QTemporaryDir game;
    QProcess killed;
    killed.start(QCoreApplication::applicationFilePath(), {QStringLiteral("hold"), game.path()});
    QVERIFY(killed.waitForReadyRead(10000));
    QCOMPARE(killed.readLine().trimmed(), QByteArray("holding"));
    killed.kill();
    QVERIFY(killed.waitForFinished(10000));
    QVERIFY(QFile::exists(SingleInstance::serverNameFor(game.path())));

    SingleInstance next;
    QVERIFY(next.claim(game.path()));
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    QCOMPARE(launch(game.path()), SecondCopyExit);
    QTRY_COMPARE(asked.count(), 1);
}

// A running game that cannot be reached (its socket gone) still holds its
// folder: a later launch there steps aside all the same.
void TestSingleInstance::unreachableRunningCopyStillKeepsTheFolder()
{
    QTemporaryDir game;
    QProcess running;
    running.start(QCoreApplication::applicationFilePath(), {QStringLiteral("hold"), game.path()});
    QVERIFY(running.waitForReadyRead(10000));
    QCOMPARE(running.readLine().trimmed(), QByteArray("holding"));
    QVERIFY(QFile::remove(SingleInstance::serverNameFor(game.path())));

    QCOMPARE(launch(game.path()), SecondCopyExit);
    running.kill();
    QVERIFY(running.waitForFinished(10000));
}

// A game that runs and ends leaves the folder as it found it, not even its
// time changed, and gives it back for the next launch.
void TestSingleInstance::folderIsUntouchedAndFreeOnceTheGameEnds()
{
    QTemporaryDir game;
    const QDateTime changed = QFileInfo(game.path()).lastModified();
    {
        SingleInstance first;
        QVERIFY(first.claim(game.path()));
        QCOMPARE(entriesOf(game.path()), QStringList());
    }
    QCOMPARE(launch(game.path()), FirstCopyExit);
    QCOMPARE(entriesOf(game.path()), QStringList());
    QCOMPARE(QFileInfo(game.path()).lastModified(), changed);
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
    QVERIFY(running.claim(game.path()));
    QSignalSpy asked(&running, &SingleInstance::activationRequested);

    QCOMPARE(launch(game.path(), launchToken), SecondCopyExit);
    QTRY_COMPARE(asked.count(), 1);
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), heldAfter);
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("launch"))
        return launchIn(arguments.at(2));
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("hold"))
        return holdUntilKilled(arguments.at(2));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleinstance.moc"
