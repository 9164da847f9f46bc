#include "base/GameError.h"
#include "system/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

const QStringList SoundNames{"buy.wav", "type.wav", "word_correct.wav"};
const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWorkingFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void installedSoundsLieBesideTheProgramFolder_data();
    void installedSoundsLieBesideTheProgramFolder();
    void playersGameFolderIsInTheUsersDataFolder_data();
    void playersGameFolderIsInTheUsersDataFolder();
    void enteringMakesTheFolderAndCopiesTheSounds();
    void enteringKeepsThePermissionsOfFoldersAlreadyThere();
    void aFolderNamedByBytesThatAreNotTextIsEnteredAsNamed();
    void enteringKeepsThePlayersOwnFiles();
    void enteringWithoutInstalledSoundsCopiesNothing();
    void aFolderThatCannotBeMadeIsAFileError();

private:
    QString inRoot(const QString &path) const { return m_root->filePath(path); }
    QString installedSounds() const { return inRoot(QStringLiteral("usr/share/games/zephyrand")); }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_previous;
    QByteArray m_home;
};

// Every case starts in a fresh tree: an installed game's sounds under usr/,
// and the working folder given back afterwards.
void TestWorkingFolder::init()
{
    m_previous = QDir::currentPath();
    m_home = qgetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(installedSounds()));
    QVERIFY(QDir().mkpath(inRoot(QStringLiteral("usr/games"))));
    for (const QString &name : SoundNames)
        writeFile(QDir(installedSounds()).filePath(name), "installed " + name.toLatin1());
}

void TestWorkingFolder::cleanup()
{
    QDir::setCurrent(m_previous);
    qputenv("HOME", m_home);
    qunsetenv("XDG_DATA_HOME");
    m_root.reset();
}

// The game counts as installed when its sounds are in the data folder that
// goes with its program folder; a build tree has none.
void TestWorkingFolder::installedSoundsLieBesideTheProgramFolder_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed in usr/games") << "usr/games" << true;
    QTest::newRow("a build tree") << "build/app" << false;
    QTest::newRow("a program outside games/") << "usr/share/games/zephyrand" << false;
}

void TestWorkingFolder::installedSoundsLieBesideTheProgramFolder()
{
    QFETCH(QString, programFolder);
    QFETCH(bool, installed);
    QVERIFY(QDir().mkpath(inRoot(programFolder)));

    const QString found = InstalledSoundsFolder(inRoot(programFolder));
    QCOMPARE(found, installed ? QDir(installedSounds()).canonicalPath() : QString());
}

void TestWorkingFolder::playersGameFolderIsInTheUsersDataFolder_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QByteArray>("gameFolder");

    const QByteArray unset = "(unset)";
    const passwd *user = ::getpwuid(::getuid());
    QVERIFY(user);
    const QByteArray usersHome = user->pw_dir;
    const QByteArray ann = "/home/ann";
    const QByteArray annsFolder = ann + "/.local/share/zephyrand";
    const QByteArray notText = "/home/\xff";
    QTest::newRow("home") << ann << unset << annsFolder;
    QTest::newRow("data home") << ann << QByteArray("/data") << QByteArray("/data/zephyrand");
    QTest::newRow("empty data home") << ann << QByteArray("") << annsFolder;
    QTest::newRow("relative data home") << ann << QByteArray("data") << annsFolder;
    QTest::newRow("home unset") << unset << unset << usersHome + "/.local/share/zephyrand";
    QTest::newRow("home empty") << QByteArray("") << unset << usersHome + "/.local/share/zephyrand";
    QTest::newRow("names that are not text") << notText << QByteArray("/d\xe9") << QByteArray("/d\xe9/zephyrand");
    QTest::newRow("home not text") << notText << unset << notText + "/.local/share/zephyrand";
}

// The player's game folder is "zephyrand" in the user's data folder, which an
// absolute XDG_DATA_HOME moves; without HOME the user database tells the home
// folder. Every name is kept as its bytes.
void TestWorkingFolder::playersGameFolderIsInTheUsersDataFolder()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, gameFolder);
    const QByteArray unset = "(unset)";
    if (home == unset)
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    if (dataHome != unset)
        qputenv("XDG_DATA_HOME", dataHome);

    QCOMPARE(PlayersGameFolder(), gameFolder);
}

// A folder that is not there yet is made, with its parents, each for the
// user alone, gets the installed sounds and becomes the working folder.
void TestWorkingFolder::enteringMakesTheFolderAndCopiesTheSounds()
{
    const QString folder = inRoot(QStringLiteral("home/.local/share/zephyrand"));
    EnterGameFolder(QFile::encodeName(folder), installedSounds());

    QCOMPARE(QDir::currentPath(), QDir(folder).canonicalPath());
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), SoundNames);
    for (const QString &name : SoundNames)
        QCOMPARE(readFile(QDir(folder).filePath(name)), "installed " + name.toLatin1());
    for (const QString made : {"home", "home/.local", "home/.local/share", "home/.local/share/zephyrand"})
        QCOMPARE(QFileInfo(inRoot(made)).permissions(), OwnerOnly);
}

// Only the folders the game makes are made the user's alone: one that was
// there keeps what its owner gave it.
void TestWorkingFolder::enteringKeepsThePermissionsOfFoldersAlreadyThere()
{
    const QString shared = inRoot(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    const QFileDevice::Permissions open = OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(shared, open));

    EnterGameFolder(QFile::encodeName(shared + QStringLiteral("/zephyrand")), installedSounds());
    QCOMPARE(QFileInfo(shared).permissions(), open);
    QCOMPARE(QFileInfo(shared + QStringLiteral("/zephyrand")).permissions(), OwnerOnly);

    EnterGameFolder(QFile::encodeName(shared), installedSounds());
    QCOMPARE(QFileInfo(shared).permissions(), open);
}

// A folder whose name is not valid text is the folder the game plays in, not
// one named with a replacement character in its place.
void TestWorkingFolder::aFolderNamedByBytesThatAreNotTextIsEnteredAsNamed()
{
    const QByteArray folder = QFile::encodeName(m_root->path()) + "/caf\xe9/zephyrand";
    const auto removeIt = qScopeGuard([this] {
        std::filesystem::remove_all(QFile::encodeName(m_root->path()).toStdString() + "/caf\xe9");
    });
    EnterGameFolder(folder, installedSounds());

    char here[4096];
    QVERIFY(::getcwd(here, sizeof here));
    QCOMPARE(QByteArray(here), folder);
    QCOMPARE(QDir(QStringLiteral(".")).entryList(QDir::Files, QDir::Name), SoundNames);
    QList<QByteArray> named;
    for (const auto &entry : std::filesystem::directory_iterator(QFile::encodeName(m_root->path()).toStdString())) {
        if (entry.path().filename().native().starts_with("caf"))
            named.append(QByteArray::fromStdString(entry.path().filename().native()));
    }
    QCOMPARE(named, QList<QByteArray>{"caf\xe9"});
}

// Only missing sounds are copied: a sound the player replaced and the save
// file stay as they are.
void TestWorkingFolder::enteringKeepsThePlayersOwnFiles()
{
    const QString folder = inRoot(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(folder));
    writeFile(QDir(folder).filePath(QStringLiteral("type.wav")), "the player's own");
    writeFile(QDir(folder).filePath(QStringLiteral("Savefile.txt")), "Ann\r\n");

    EnterGameFolder(QFile::encodeName(folder), installedSounds());

    QCOMPARE(readFile(QDir(folder).filePath(QStringLiteral("type.wav"))), QByteArray("the player's own"));
    QCOMPARE(readFile(QDir(folder).filePath(QStringLiteral("Savefile.txt"))), QByteArray("Ann\r\n"));
    QCOMPARE(readFile(QDir(folder).filePath(QStringLiteral("buy.wav"))), QByteArray("installed buy.wav"));
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);
}

// Started from a build tree with a folder asked for, the game plays there
// with whatever is in it.
void TestWorkingFolder::enteringWithoutInstalledSoundsCopiesNothing()
{
    const QString folder = inRoot(QStringLiteral("asked"));
    EnterGameFolder(QFile::encodeName(folder), QString());

    QCOMPARE(QDir::currentPath(), QDir(folder).canonicalPath());
    QVERIFY(QDir(folder).isEmpty());
}

// A file where a folder should be stops the start with a file error that
// names the folder; the working folder stays where it was.
void TestWorkingFolder::aFolderThatCannotBeMadeIsAFileError()
{
    writeFile(inRoot(QStringLiteral("blocker")), "a file");
    const QString folder = inRoot(QStringLiteral("blocker/zephyrand"));
    const QString before = QDir::currentPath();
    try {
        EnterGameFolder(QFile::encodeName(folder), installedSounds());
        QFAIL("the folder was entered");
    } catch (const GameError &error) {
        QCOMPARE(error.kind(), ErrorKind::File);
        QVERIFY2(error.message().startsWith(QStringLiteral("Cannot create folder ") + folder + u':'),
                 qPrintable(error.message()));
    }
    QCOMPARE(QDir::currentPath(), before);
}

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "tst_workingfolder.moc"
