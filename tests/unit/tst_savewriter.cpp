#include "FileSizeLimit.h"

#include "base/CodePageTextFile.h"
#include "base/GameError.h"
#include "progress/SaveWriter.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// The writer of the save file, with no window: the order of its writes,
// saves that wait together written once, failures told once, and its end
// waiting for the lines still to be written.

class TestSaveWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void linesWaitingTogetherAreWrittenOnceAsTheNewest_data();
    void linesWaitingTogetherAreWrittenOnceAsTheNewest();
    void failedWriteIsToldOnceOrThrownToWhoWaits();
    void faultIsToldOnceUntilAWriteSucceeds_data();
    void faultIsToldOnceUntilAWriteSucceeds();
    void endWritesTheLinesStillWaiting();

private:
    QString path() const { return m_folder->filePath(QStringLiteral("Savefile.txt")); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestSaveWriter::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// Lines handed over while the disk is busy (held here) replace one another:
// the file passes through none of them but the newest, which a save that
// waits for its write is, whatever came before it.
void TestSaveWriter::linesWaitingTogetherAreWrittenOnceAsTheNewest_data()
{
    QTest::addColumn<bool>("lastWaitsForItsWrite");
    QTest::newRow("all in the background") << false;
    QTest::newRow("the last waits for its write") << true;
}

void TestSaveWriter::linesWaitingTogetherAreWrittenOnceAsTheNewest()
{
    QFETCH(bool, lastWaitsForItsWrite);
    SaveWriter writer(path());
    writer.writeLater({QStringLiteral("before")});
    writer.waitForWrites();
    QCOMPARE(writer.writesMade(), 1);

    // The save that waits is let through by the hold's patience.
    writer.hold(lastWaitsForItsWrite ? 100ms : 10s);
    writer.writeLater({QStringLiteral("A")});
    writer.writeLater({QStringLiteral("An")});
    if (lastWaitsForItsWrite) {
        writer.write({QStringLiteral("Ann"), QStringLiteral("35")});
    } else {
        writer.writeLater({QStringLiteral("Ann"), QStringLiteral("35")});
        QCOMPARE(CodePageTextFile::ReadLines(path()), QStringList{"before"});
        writer.release();
        writer.waitForWrites();
    }

    QCOMPARE(CodePageTextFile::ReadLines(path()), (QStringList{"Ann", "35"}));
    QCOMPARE(writer.writesMade(), 2);
}

// A write in the background that fails is told by failed() and taken once;
// one that is waited for throws to the one waiting and is told nowhere else.
void TestSaveWriter::failedWriteIsToldOnceOrThrownToWhoWaits()
{
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Savefile.txt")));
    const QString message = QStringLiteral("Cannot write %1: Filename refers to a directory").arg(path());
    SaveWriter writer(path());
    QSignalSpy failed(&writer, &SaveWriter::failed);

    writer.writeLater({QStringLiteral("Ann")});
    writer.waitForWrites();
    QCOMPARE(failed.count(), 1);
    const std::optional<GameError> failure = writer.takeFailure();
    QVERIFY(failure);
    QCOMPARE(failure->kind(), ErrorKind::File);
    QCOMPARE(failure->message(), message);
    QVERIFY(!writer.takeFailure());

    try {
        writer.write({QStringLiteral("Ann")});
        QFAIL("the failed write went unnoticed");
    } catch (const GameError &error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(failed.count(), 1);
    QVERIFY(!writer.takeFailure());

    // The next write tries again.
    QVERIFY(QDir(m_folder->path()).rmdir(QStringLiteral("Savefile.txt")));
    writer.write({QStringLiteral("Ann")});
    QCOMPARE(CodePageTextFile::ReadLines(path()), QStringList{"Ann"});
}

// Writes in the background that keep failing the same way are told once;
// a write that succeeds, or a fault of another kind, makes the next fault
// told again. Steps: "folder" (a folder where the file should be), "full"
// (a full disk), "ok" (nothing in the way).
void TestSaveWriter::faultIsToldOnceUntilAWriteSucceeds_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("told");

    const QString folder = QStringLiteral("Filename refers to a directory");
    const QString full = QStringLiteral("not everything could be written");
    QTest::newRow("the same fault five times") << QStringList{"folder", "folder", "folder", "folder", "folder"}
                                               << QStringList{folder};
    QTest::newRow("a full disk three times") << QStringList{"full", "full", "full"} << QStringList{full};
    QTest::newRow("a save between") << QStringList{"folder", "folder", "ok", "folder"} << QStringList{folder, folder};
    QTest::newRow("another fault between") << QStringList{"folder", "full", "full", "folder"}
                                           << QStringList{folder, full, folder};
    QTest::newRow("no fault") << QStringList{"ok", "ok"} << QStringList{};
}

void TestSaveWriter::faultIsToldOnceUntilAWriteSucceeds()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);
    SaveWriter writer(path());
    QSignalSpy failed(&writer, &SaveWriter::failed);
    QStringList taken;
    for (int step = 0; step < steps.size(); ++step) {
        const QStringList lines{QStringLiteral("Ann %1").arg(step)};
        if (steps[step] == u"full") {
            FileSizeLimit fullDisk(4);
            writer.writeLater(lines);
            writer.waitForWrites();
        } else {
            if (steps[step] == u"folder") {
                QFile::remove(path());
                QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Savefile.txt")));
            }
            writer.writeLater(lines);
            writer.waitForWrites();
            QDir(m_folder->path()).rmdir(QStringLiteral("Savefile.txt"));
        }
        if (const std::optional<GameError> failure = writer.takeFailure())
            taken << failure->message().section(QStringLiteral(": "), -1);
        if (steps[step] == u"ok")
            QCOMPARE(CodePageTextFile::ReadLines(path()), lines);
    }
    QCOMPARE(taken, told);
    QCOMPARE(failed.count(), told.size());
}

// The writer's end is the game's: it waits for the lines still to be written.
void TestSaveWriter::endWritesTheLinesStillWaiting()
{
    {
        SaveWriter writer(path());
        writer.hold(100ms);
        writer.writeLater({QStringLiteral("Ann"), QStringLiteral("35")});
    }
    QCOMPARE(CodePageTextFile::ReadLines(path()), (QStringList{"Ann", "35"}));
}

QTEST_GUILESS_MAIN(TestSaveWriter)
#include "tst_savewriter.moc"
