#include "base/GameError.h"
#include "system/WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QStringList SoundNames{"buy.wav", "type.wav", "word_correct.wav"};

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
    void playersGameFolderIsInTheUsersDataFolder();
    void enteringMakesTheFolderAndCopiesTheSounds();
    void enteringKeepsThePlayersOwnFiles();
    void enteringWithoutInstalledSoundsCopiesNothing();
    void aFolderThatCannotBeMadeIsAFileError();

private:
    QString inRoot(const QString &path) const { return m_root->filePath(path); }
    QString installedSounds() const { return inRoot(QStringLiteral("usr/share/games/zephyrand")); }

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_previous;
};

// Every case starts in a fresh tree: an installed game's sounds under usr/,
// and the working folder given back afterwards.
void TestWorkingFolder::init()
{
    m_previous = QDir::currentPath();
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

// The player's game folder is "zephyrand" in the user's data folder, which
// XDG_DATA_HOME moves.
void TestWorkingFolder::playersGameFolderIsInTheUsersDataFolder()
{
    QCOMPARE(PlayersGameFolder(), QDir::homePath() + QStringLiteral("/.local/share/zephyrand"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(inRoot(QStringLiteral("data"))));
    QCOMPARE(PlayersGameFolder(), inRoot(QStringLiteral("data/zephyrand")));
}

// A folder that is not there yet is made, with its parents, gets the
// installed sounds and becomes the working folder.
void TestWorkingFolder::enteringMakesTheFolderAndCopiesTheSounds()
{
    const QString folder = inRoot(QStringLiteral("home/.local/share/zephyrand"));
    EnterGameFolder(folder, installedSounds());

    QCOMPARE(QDir::currentPath(), QDir(folder).canonicalPath());
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), SoundNames);
    for (const QString &name : SoundNames)
        QCOMPARE(readFile(QDir(folder).filePath(name)), "installed " + name.toLatin1());
}

// Only missing sounds are copied: a sound the player replaced and the save
// file stay as they are.
void TestWorkingFolder::enteringKeepsThePlayersOwnFiles()
{
    const QString folder = inRoot(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(folder));
    writeFile(QDir(folder).filePath(QStringLiteral("type.wav")), "the player's own");
    writeFile(QDir(folder).filePath(QStringLiteral("Savefile.txt")), "Ann\r\n");

    EnterGameFolder(folder, installedSounds());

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
    EnterGameFolder(folder, QString());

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
        EnterGameFolder(folder, installedSounds());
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
