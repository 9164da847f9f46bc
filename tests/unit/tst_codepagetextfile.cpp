#include "FileSizeLimit.h"

#include "platform/CodePageTextFile.h"
#include "platform/GameError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>


class TestCodePageTextFile : public QObject
{
    Q_OBJECT

private slots:
    void writesOneBytePerCharacterWithCrLf_data();
    void writesOneBytePerCharacterWithCrLf();
    void readsLinesByTheGameRules_data();
    void readsLinesByTheGameRules();
    void roundTripKeepsWhatTheCodePageHolds();
    void missingFileCannotBeRead();
    void failedWriteKeepsThePreviousFile();
    void existsOnlyForFiles();
};

// Each character is one byte of the Western code page; what it lacks is "?".
void TestCodePageTextFile::writesOneBytePerCharacterWithCrLf_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty line") << QStringList{QString()} << QByteArray("\r\n");
    QTest::newRow("plain") << QStringList{"Ann Lee", "0"} << QByteArray("Ann Lee\r\n0\r\n");
    QTest::newRow("latin-1 letters") << QStringList{u"Zoë"_qs} << QByteArray("Zo\xEB\r\n");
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
    QTest::newRow("lone cr dropped") << QByteArray("a\rb\r\nc") << QStringList{"ab", "c"};
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("ctrl-z ends") << QByteArray("a\r\nb\x1A" "c\r\nd\r\n") << QStringList{"a", "b"};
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
        FileSizeLimit fullDisk;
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
    QVERIFY(!CodePageTextFile::Exists(dir.path()));
    CodePageTextFile::WriteLines(dir.filePath("file.txt"), {"x"});
    QVERIFY(CodePageTextFile::Exists(dir.filePath("file.txt")));
    QVERIFY(QFile::link(dir.filePath("file.txt"), dir.filePath("link.txt")));
    QVERIFY(CodePageTextFile::Exists(dir.filePath("link.txt")));
}

QTEST_GUILESS_MAIN(TestCodePageTextFile)
#include "tst_codepagetextfile.moc"
