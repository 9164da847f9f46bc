/*
 * Checks CodePageTextFile from three sides: the conversion between lines and bytes, reading and
 * writing on disk, and the clearing away of what cut-short saves leave. The conversion tests
 * compare Encode and Decode with literal bytes and touch no disk. The disk tests each work in a
 * QTemporaryDir of their own: they put something at a path, call the code, then look at the
 * contents or the kind of file left there. Where an operation must be refused, a GameError is
 * expected, and the larger tables check its kind and wording as well.
 */
#include "FileSizeLimit.h"
#include "FileSystemObjects.h"
#include "PermissionBits.h"

#include "base/CodePageTextFile.h"
#include "base/ReachablePath.h"
#include "base/GameError.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>


class TestCodePageTextFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared and finds a table by name: a slot ending in
    // _data fills the rows, and its namesake then runs once for each row. Renaming one of a pair
    // without the other breaks the link. The test that changes the process's working folder stands
    // last.
    void writesOneBytePerCharacterWithCrLf_data();
    void writesOneBytePerCharacterWithCrLf();
    void readsLinesByTheGameRules_data();
    void readsLinesByTheGameRules();
    void roundTripKeepsWhatTheCodePageHolds();
    void missingFileCannotBeRead();
    void failedWriteKeepsThePreviousFile();
    void existsOnlyForFiles();
    void refusingFolderStillSavesAWritableFile_data();
    void refusingFolderStillSavesAWritableFile();
    void readsOnlyARegularFileOfSaveFileSize_data();
    void readsOnlyARegularFileOfSaveFileSize();
    void replacesOnlyARegularFile_data();
    void replacesOnlyARegularFile();
    void leftoversOfCutSavesAreRemoved();
    void savesInAWorkingFolderWhoseNameIsNotText();
};

namespace {

// Everything in a folder: names, with the bytes of each regular file.
QMap<QString, QByteArray> contents(const QString &folder)
{
    // A map sorts by name, so two snapshots of a folder compare equal whatever order the file
    // system lists its entries in.
    QMap<QString, QByteArray> found;
    // Hidden and System are needed to see dot files, pipes, sockets and broken links; without them
    // a stray entry could go unnoticed.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(entry.absoluteFilePath());
        // isFile() comes before open(), so a pipe is not opened, which could block. It follows
        // links, so a link to a file is recorded with the bytes of its target. A file that cannot
        // be opened gets the same marker as a folder.
        found[entry.fileName()] = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not a file)");
    }
    return found;
}

} // namespace

// Each character is one byte of the Western code page; what it lacks is "?".
void TestCodePageTextFile::writesOneBytePerCharacterWithCrLf_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    // One empty line is still a line and gets its line break.
    QTest::newRow("empty line") << QStringList{QString()} << QByteArray("\r\n");
    QTest::newRow("plain") << QStringList{"Ann Lee", "0"} << QByteArray("Ann Lee\r\n0\r\n");
    QTest::newRow("latin-1 letters") << QStringList{u"Zoë"_qs} << QByteArray("Zo\xEB\r\n");
    // These three have code points above 0xFF but single bytes in the code page, so cutting each
    // character down to its low byte would fail here.
    QTest::newRow("euro and quotes") << QStringList{u"€“”"_qs} << QByteArray("\x80\x93\x94\r\n");
    QTest::newRow("outside the code page") << QStringList{u"日本"_qs} << QByteArray("??\r\n");
    QTest::newRow("outside the basic plane") << QStringList{u"a😀b"_qs} << QByteArray("a?b\r\n");
}

void TestCodePageTextFile::writesOneBytePerCharacterWithCrLf()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CodePageTextFile::Encode(lines), bytes);
}

// Lines end at CR LF or a lone LF, a lone CR is dropped, Ctrl-Z ends the file.
void TestCodePageTextFile::readsLinesByTheGameRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    // The lone CR does not split the line: "a" and "b" join into "ab", and the break comes at the
    // CR LF after them.
    QTest::newRow("lone cr dropped") << QByteArray("a\rb\r\nc") << QStringList{"ab", "c"};
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    // Two breaks in a row give two empty lines, while the break after "x" ends that line and does
    // not start a fourth.
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
    // and "c" is one. The "b" before Ctrl-Z has no break of its own but still counts as a line.
    QTest::newRow("ctrl-z ends") << QByteArray("a\r\nb\x1A" "c\r\nd\r\n") << QStringList{"a", "b"};
    // No bytes means no lines at all, unlike a file holding a single CR LF, which has one empty
    // line.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("code page") << QByteArray("\x80 \xE9\r\n") << QStringList{u"€ é"_qs};
}

void TestCodePageTextFile::readsLinesByTheGameRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(CodePageTextFile::Decode(bytes), lines);
}

// A name with blanks and foreign letters comes back as one line, as the code page allows.
void TestCodePageTextFile::roundTripKeepsWhatTheCodePageHolds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    CodePageTextFile::WriteLines(path, {u"  Zoë Ærø 日本 € "_qs, "next"});
    QCOMPARE(CodePageTextFile::ReadLines(path), (QStringList{u"  Zoë Ærø ?? € "_qs, "next"}));
}

// Reading a file that is not there is an error, not an empty file.
void TestCodePageTextFile::missingFileCannotBeRead()
{
    QTemporaryDir dir;
    QVERIFY_THROWS_EXCEPTION(GameError, CodePageTextFile::ReadLines(dir.filePath("none.txt")));
    // The temporary folder itself exists but is no file, so reading it must fail too.
    QVERIFY_THROWS_EXCEPTION(GameError, CodePageTextFile::ReadLines(dir.path()));
}

// A write that fails half-way (a full disk) leaves the previous file whole.
void TestCodePageTextFile::failedWriteKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    const QStringList previous{"previous", "content"};
    CodePageTextFile::WriteLines(path, previous);

    bool failed = false;
    try {
        // The limit is made after the previous save is complete and ends with the try block, so it
        // bears on this one write.
        FileSizeLimit fullDisk;
        // This encodes to 4098 bytes against the 19 of the previous content. Had the write gone
        // straight into the old file, the comparison below would find it changed.
        CodePageTextFile::WriteLines(path, {QString(4096, u'x')});
    } catch (const GameError &) {
        failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(CodePageTextFile::ReadLines(path), previous);
}

// A folder of the same name is not a file.
void TestCodePageTextFile::existsOnlyForFiles()
{
    QTemporaryDir dir;
    QVERIFY(!CodePageTextFile::Exists(dir.filePath("file.txt")));
    // The folder is there on disk, so a plain test for existence would wrongly answer yes.
    QVERIFY(!CodePageTextFile::Exists(dir.path()));
    CodePageTextFile::WriteLines(dir.filePath("file.txt"), {"x"});
    QVERIFY(CodePageTextFile::Exists(dir.filePath("file.txt")));
    // A link to a file counts as a file, since saves may be reached through one.
    QVERIFY(QFile::link(dir.filePath("file.txt"), dir.filePath("link.txt")));
    QVERIFY(CodePageTextFile::Exists(dir.filePath("link.txt")));
}

// A folder that refuses new files (so no temporary file can be made beside the
// save) still saves a file that is open to writing, by writing over it; every
// other failure leaves the previous file whole.
void TestCodePageTextFile::refusingFolderStillSavesAWritableFile_data()
{
    // An empty "previous" means that no file is made beforehand, and "saved" is the expected
    // outcome. When it is false, the folder must end up exactly as it was.
    QTest::addColumn<QStringList>("previous");
    QTest::addColumn<QFile::Permissions>("filePermissions");
    QTest::addColumn<QStringList>("next");
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<bool>("saved");

    const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner;
    const QStringList shortFile{"Ann", "5"};
    const QStringList longFile{"Ann Lee", "12345", "0 owned", "0 owned", "FALSE"};
    QTest::newRow("longer content") << shortFile << writable << longFile << false << true;
    // Writing over the file in place has to shorten it: the old content is 41 bytes and the new
    // one 8, so without truncation 33 old bytes would trail behind.
    QTest::newRow("shorter content") << longFile << writable << shortFile << false << true;
    QTest::newRow("read-only file") << shortFile << QFile::Permissions(QFile::ReadOwner) << longFile << false << false;
    // With no file to write over and no right to add one, there is nothing to fall back on. The
    // permissions in this row go unused.
    QTest::newRow("no file yet") << QStringList{} << writable << longFile << false << false;
    // Even when writing over the file is the one way left, running out of room must not cost the
    // previous content.
    QTest::newRow("full disk") << shortFile << writable << QStringList{QString(4096, u'x')} << true << false;
}

void TestCodePageTextFile::refusingFolderStillSavesAWritableFile()
{
    QFETCH(QStringList, previous);
    QFETCH(QFile::Permissions, filePermissions);
    QFETCH(QStringList, next);
    QFETCH(bool, fullDisk);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    if (!previous.isEmpty()) {
        // The file has to be made before the folder is closed to writing, and its own permissions
        // are set after its content is in.
        CodePageTextFile::WriteLines(path, previous);
        QVERIFY(QFile::setPermissions(path, filePermissions));
    }
    // Without the write bit no name can be added to or removed from the folder, while the execute
    // bit still lets paths through it be opened.
    const QFile::Permissions readAndEnter = QFile::ReadOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(dir.path(), readAndEnter));
    const auto before = contents(dir.path());

    bool failed = false;
    {
        PermissionBits asAPlayer;
        QFile newFile(dir.filePath("new.txt"));
        // Proves that the folder really refuses new files. Permission bits do not hold back a
        // privileged user, and then the rows would pass or fail for the wrong reason.
        QVERIFY2(!newFile.open(QIODevice::WriteOnly), "the folder takes new files");
        // An optional lets the limit apply to one row yet last through WriteLines; a plain local
        // inside the if would end at once.
        std::optional<FileSizeLimit> limit;
        if (fullDisk)
            limit.emplace();
        try {
            CodePageTextFile::WriteLines(path, next);
        } catch (const GameError &error) {
            QCOMPARE(error.kind(), ErrorKind::File);
            failed = true;
        }
    }
    // The write bit has to come back before QTemporaryDir goes out of scope, or it could not
    // remove the file inside.
    QVERIFY(QFile::setPermissions(dir.path(), readAndEnter | QFile::WriteOwner));

    QCOMPARE(!failed, saved);
    auto after = before;
    // Starting from the earlier snapshot and changing one entry means that a temporary file left
    // behind fails the comparison just as wrong content does.
    if (saved)
        after[QStringLiteral("file.txt")] = CodePageTextFile::Encode(next);
    QCOMPARE(contents(dir.path()), after);
}

// Only a regular file, or a link to one, is read, and only up to 1 MiB: a
// pipe, a device, a socket or a folder is refused at once, never waited on
// or read without end.
void TestCodePageTextFile::readsOnlyARegularFileOfSaveFileSize_data()
{
    // "kind" selects what is put at the path, and "reason" is the end of the expected message; an
    // empty reason means the read must succeed.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("file") << "file" << "";
    QTest::newRow("link to a file") << "link to a file" << "";
    QTest::newRow("file of 1 MiB") << "file of 1 MiB" << "";
    QTest::newRow("larger file") << "larger file" << "it is larger than 1 MiB";
    QTest::newRow("missing") << "missing" << "No such file or directory";
    QTest::newRow("folder") << "folder" << "it is a folder";
    QTest::newRow("named pipe") << "named pipe" << "it is not a regular file";
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << "it is not a regular file";
    // Reading /dev/null would end at once and look like an empty file, so it is the kind of file
    // that must be refused, not just endless input.
    QTest::newRow("link to /dev/null") << "link to /dev/null" << "it is not a regular file";
    QTest::newRow("socket") << "socket" << "it is not a regular file";
}

void TestCodePageTextFile::readsOnlyARegularFileOfSaveFileSize()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    const QByteArray name = QFile::encodeName(path);
    QStringList lines{"x"};
    // The "missing" row matches none of these branches, so nothing is made at the path.
    if (kind == "file") {
        CodePageTextFile::WriteLines(path, lines);
    } else if (kind == "link to a file") {
        CodePageTextFile::WriteLines(dir.filePath("real.txt"), lines);
        QVERIFY(QFile::link(dir.filePath("real.txt"), path));
    } else if (kind == "file of 1 MiB" || kind == "larger file") {
        // The two bytes taken off are the CR LF that WriteLines adds: 1048574 letters make exactly
        // 1048576 bytes, the largest size still read. For "larger file" the comparison adds 1,
        // giving 1048577 bytes.
        lines = {QString(1024 * 1024 - 2 + (kind == "larger file"), u'x')};
        CodePageTextFile::WriteLines(path, lines);
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("file.txt"));
    } else if (kind == "named pipe") {
        // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
        // that did not check first would hang the test.
        QVERIFY(MakeNamedPipe(path));
    } else if (kind.startsWith("link to /dev/")) {
        // Dropping the 8 characters of "link to " leaves the device's path, such as "/dev/zero".
        QVERIFY(QFile::link(kind.mid(8), path));
    } else if (kind == "socket") {
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        // Binding is what creates the socket's file at the path.
        QCOMPARE(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listening, 1), 0);
    }

    if (reason.isEmpty()) {
        QCOMPARE(CodePageTextFile::ReadLines(path), lines);
        return;
    }
    try {
        CodePageTextFile::ReadLines(path);
        QFAIL("it was read");
    } catch (const GameError &error) {
        QCOMPARE(error.kind(), ErrorKind::File);
        QCOMPARE(error.message(), QStringLiteral("Cannot read %1: %2").arg(path, reason));
        // The hint gives the file's bare name and its folder separately, while the message above
        // carries the full path.
        QCOMPARE(error.whereToLook(), QStringLiteral("File: file.txt\nFolder searched: %1").arg(dir.path()));
    }
}

// Only a regular file is replaced by a write, or the regular file a link
// leads to (a link to none yet makes it); anything else in its place, or at
// the end of its link, is refused with a message naming it and left as it was.
void TestCodePageTextFile::replacesOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("file") << "file" << "";
    QTest::newRow("link to a file") << "link to a file" << "";
    // The link dangles at first; writing through it must create the file it names.
    QTest::newRow("link to nothing yet") << "link to nothing yet" << "";
    // A folder has its own wording here, different both from the other rows and from the one used
    // when reading.
    QTest::newRow("folder") << "folder" << "Filename refers to a directory";
    QTest::newRow("named pipe") << "named pipe" << "it is not a regular file";
    QTest::newRow("link to a named pipe") << "link to a named pipe" << "it is not a regular file";
    QTest::newRow("device") << "device" << "it is not a regular file";
    QTest::newRow("link to a device") << "link to a device" << "it is not a regular file";
    QTest::newRow("socket") << "socket" << "it is not a regular file";
}

void TestCodePageTextFile::replacesOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    // Used in the link rows alone; in the others nothing is made under this name.
    const QString target = dir.filePath("target");
    const bool link = kind.startsWith(u"link");
    const QByteArray name = QFile::encodeName(link ? target : path);
    // "link to nothing yet" matches no branch, so its target stays missing until the write.
    if (kind == u"file" || kind == u"link to a file") {
        CodePageTextFile::WriteLines(link ? target : path, {"before"});
    } else if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir("file.txt"));
    } else if (kind.endsWith(u"named pipe")) {
        // endsWith covers the plain row and the link row together; the link flag decides which of
        // the two paths gets the pipe.
        QVERIFY(MakeNamedPipe(link ? target : path));
    } else if (kind.endsWith(u"device")) {
        QVERIFY(MakeDevice(link ? target : path));
    } else if (kind == u"socket") {
        QVERIFY(MakeSocketFile(path));
    }
    if (link)
        QVERIFY(QFile::link(target, path));
    // Both kinds are noted before the write, so a refused one can be shown to have replaced
    // neither the entry nor what its link leads to.
    const mode_t before = KindOnDisk(path);
    const mode_t targetBefore = KindOnDisk(target);

    if (reason.isEmpty()) {
        CodePageTextFile::WriteLines(path, {"after"});
        QCOMPARE(CodePageTextFile::ReadLines(path), QStringList{"after"});
        // Reading back cannot tell whether the link survived: a new regular file put in its place
        // would also read "after". The kind on disk shows that the target was written and the link
        // kept.
        QCOMPARE(KindOnDisk(path), link ? mode_t(S_IFLNK) : mode_t(S_IFREG));
        return;
    }
    try {
        CodePageTextFile::WriteLines(path, {"after"});
        QFAIL("it was written");
    } catch (const GameError &error) {
        QCOMPARE(error.kind(), ErrorKind::File);
        QCOMPARE(error.message(), QStringLiteral("Cannot write %1: %2").arg(path, reason));
    }
    QCOMPARE(KindOnDisk(path), before);
    QCOMPARE(KindOnDisk(target), targetBefore);
}

// Only the temporary files a cut-short save leaves beside the file go: regular
// files named after it with a dot and six letters, nothing else.
void TestCodePageTextFile::leftoversOfCutSavesAreRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Savefile.txt");
    // Each name misses the pattern in one way: the save itself, three letters, a digit, seven
    // letters, no dot, a dot among the letters, another file's name, and a different case.
    const QStringList kept{"Savefile.txt", "Savefile.txt.abc", "Savefile.txt.AbCdE1", "Savefile.txt.AbCdEfG",
                           "Savefile.txtXAbCdEf", "Savefile.txt.AbC.Ef", "Other.txt.AbCdEf", "savefile.txt.AbCdEf"};
    for (const QString &name : kept + QStringList{"Savefile.txt.AbCdEf", "Savefile.txt.qwerty"})
        CodePageTextFile::WriteLines(dir.filePath(name), {name});
    // "Folder", "LinkTo" and "PipeIn" are six letters each, so these names fit the pattern and
    // only their kind keeps them from being removed.
    QVERIFY(QDir(dir.path()).mkdir("Savefile.txt.Folder"));
    QVERIFY(QFile::link(dir.filePath("Savefile.txt.abc"), dir.filePath("Savefile.txt.LinkTo")));
    QVERIFY(MakeNamedPipe(dir.filePath("Savefile.txt.PipeIn")));

    // The two are the regular files ending in "AbCdEf" and "qwerty".
    QCOMPARE(CodePageTextFile::RemoveLeftovers(path), 2);

    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QStringList expected = kept + QStringList{"Savefile.txt.Folder", "Savefile.txt.LinkTo", "Savefile.txt.PipeIn"};
    // Plain string order puts capitals before small letters, as the listing by QDir::Name does, so
    // "savefile.txt.AbCdEf" comes last in both.
    expected.sort();
    QCOMPARE(left, expected);
    QCOMPARE(CodePageTextFile::ReadLines(dir.filePath("Savefile.txt.LinkTo")), QStringList{"Savefile.txt.abc"});
}

// A game folder named by bytes that are not valid text is where the save
// goes, and where its leftovers are cleared away, as in any other folder.
void TestCodePageTextFile::savesInAWorkingFolderWhoseNameIsNotText()
{
    QTemporaryDir dir;
    // The byte E9 on its own is not valid UTF-8, so the folder's name is kept as bytes and not
    // passed through a QString.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xe9";
    const QString previous = QDir::currentPath();
    // Runs even when a QCOMPARE returns early. It leaves the folder before removing it, and as it
    // is declared after dir, it does so before the temporary folder is cleared.
    const auto cleanUp = qScopeGuard([&] {
        QDir::setCurrent(previous);
        std::filesystem::remove_all(folder.toStdString());
    });
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    // The system call takes the name as raw bytes, which a QString might not carry unchanged.
    QCOMPARE(::chdir(folder.constData()), 0);
    // As the game entering its folder gives it, on Linux.
    ReachWorkingFolderThrough(QStringLiteral("/proc/self/cwd"));
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(folder.toStdString() + "/Savefile.txt.AbCdEf") << "cut short";

    CodePageTextFile::WriteLines(QStringLiteral("Savefile.txt"), {QStringLiteral("Ann")});
    QCOMPARE(CodePageTextFile::ReadLines(QStringLiteral("Savefile.txt")), QStringList{QStringLiteral("Ann")});
    QCOMPARE(CodePageTextFile::RemoveLeftovers(QStringLiteral("Savefile.txt")), 1);

    // Reads through the folder's byte name and not through the code under test, which proves that
    // the relative path led into this folder.
    std::ifstream saved(folder.toStdString() + "/Savefile.txt", std::ios::binary);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(saved), {}), std::string("Ann\r\n"));
    QVERIFY(!std::filesystem::exists(folder.toStdString() + "/Savefile.txt.AbCdEf"));
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestCodePageTextFile)
#include "tst_codepagetextfile.moc"
