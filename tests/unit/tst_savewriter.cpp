#include "base/CodePageTextFile.h"
#include "base/GameError.h"
#include "progress/SaveWriter.h"

#include <QDir>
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
