/*
 * Builds WAVE files byte by byte in memory and checks what the sound reader makes of them. Small
 * helpers nest into one another: little-endian numbers go into chunks, chunks into a RIFF
 * container, and the finished bytes straight to WaveFile::parse. The other path, WaveFile::read,
 * is tried on the game's own sounds and on things in a temporary folder that are no ordinary sound
 * file. A refused input must give an invalid sound that holds no samples.
 */
#include "GameFolder.h"

#include "sound/WaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using Encoding = WaveFile::Encoding;

namespace {

// WAVE stores its numbers low byte first, whatever the machine's own order: 22 becomes the bytes
// 16 00 in hex.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The id must be four characters, hence the space in "fmt ". The size field counts the body alone,
// not the padding byte that brings an odd body to an even length: "abc" is stored with size 3 but
// takes 8 + 3 + 1 = 12 bytes.
QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    QByteArray bytes = id + le32(body.size()) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray format(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Bytes in one frame, a sample for every channel: 16-bit stereo gives 2 * 16 / 8 = 4, so 44100
    // Hz makes 176400 bytes a second. The division rounds down, so 4-bit mono gives 0.
    const quint16 frame = channels * bits / 8;
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * frame) + le16(frame) + le16(bits));
}

// The 40-byte form whose sub-format names the encoding.
QByteArray extensibleFormat(quint16 subFormat, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 frame = channels * bits / 8;
    const QByteArray guidTail = QByteArray::fromHex("000000001000800000aa00389b71");
    // The 22 is the length of what follows the extension's size field: 2 bytes of valid bits, 4 of
    // channel mask, 2 of sub-format and 14 of GUID tail. With the 16 plain bytes and the size
    // field itself that makes 40.
    return chunk("fmt ", le16(0xFFFE) + le16(channels) + le32(rate) + le32(rate * frame) + le16(frame)
                             + le16(bits) + le16(22) + le16(bits) + le32(0) + le16(subFormat) + guidTail);
}

QByteArray riff(const QByteArray &chunks)
{
    // The size counts "WAVE" and the chunks, but not the eight bytes before them.
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

// Eight bytes make whole frames in several layouts: four of 16-bit mono, two of 16-bit stereo or
// two of 32-bit mono. Written as hex because a plain string would end at the first zero byte.
const QByteArray Samples = QByteArray::fromHex("0100020003000400");

} // namespace

// Qt Test runs a slot once for each row its _data twin adds. QFETCH finds a value by column name,
// so name and type must agree in both.
class TestWaveFile : public QObject
{
    Q_OBJECT

private slots:
    void readsTheGamesSounds_data();
    void readsTheGamesSounds();
    void readsPlainAndFloatingPointSamples_data();
    void readsPlainAndFloatingPointSamples();
    void refusesWhatIsNoPlayableSound_data();
    void refusesWhatIsNoPlayableSound();
    void readsOnlyARegularFileOfSensibleSize_data();
    void readsOnlyARegularFileOfSensibleSize();
};

// The sounds the game ships are read as what make_sounds.py writes: 16-bit
// mono at 22050 Hz, every sample of them.
void TestWaveFile::readsTheGamesSounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frames");

    // At 22050 Hz, 882 frames last 0.04 seconds.
    QTest::newRow("type") << "type.wav" << 882;
    QTest::newRow("word correct") << "word_correct.wav" << 5512;
    QTest::newRow("buy") << "buy.wav" << 6615;
}

void TestWaveFile::readsTheGamesSounds()
{
    QFETCH(QString, name);
    QFETCH(int, frames);

    const WaveFile sound = WaveFile::read(GameFolder::soundSource(name));

    QVERIFY(sound.isValid());
    QCOMPARE(sound.encoding, Encoding::Signed16);
    QCOMPARE(sound.sampleRate, 22050);
    QCOMPARE(sound.channels, 1);
    // Mono 16-bit frames take two bytes each, so 882 frames are 1764 bytes.
    QCOMPARE(sound.samples.size(), frames * 2);
}

// Every encoding the sound server plays as it is, with the chunks a writer
// may put before the samples (and their padding) stepped over.
void TestWaveFile::readsPlainAndFloatingPointSamples_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<QByteArray>("samples");

    QTest::newRow("16-bit stereo") << riff(format(1, 2, 44100, 16) + chunk("data", Samples))
                                   << Encoding::Signed16 << 2 << 44100 << Samples;
    // Three bytes of samples are padded to four in the file; the padding must not come back as a
    // sample.
    QTest::newRow("8-bit") << riff(format(1, 1, 8000, 8) + chunk("data", "\x80\x81\x7f"))
                           << Encoding::Unsigned8 << 1 << 8000 << QByteArray("\x80\x81\x7f");
    QTest::newRow("24-bit") << riff(format(1, 1, 48000, 24) + chunk("data", Samples.left(6)))
                            << Encoding::Signed24 << 1 << 48000 << Samples.left(6);
    QTest::newRow("32-bit float") << riff(format(3, 1, 48000, 32) + chunk("data", Samples))
                                  << Encoding::Float32 << 1 << 48000 << Samples;
    QTest::newRow("extensible PCM") << riff(extensibleFormat(1, 2, 22050, 16) + chunk("data", Samples))
                                    << Encoding::Signed16 << 2 << 22050 << Samples;
    // A reader that stepped over only the three bytes of "abc" would land on the padding and miss
    // the data chunk.
    QTest::newRow("odd chunk before the samples")
        << riff(format(1, 1, 22050, 16) + chunk("LIST", "abc") + chunk("data", Samples))
        << Encoding::Signed16 << 1 << 22050 << Samples;
    // The chunk promises 64 bytes but 9 follow. Stereo 16-bit frames take 4 bytes, so two whole
    // frames are kept and the last byte is dropped.
    QTest::newRow("cut short mid-frame") << riff(format(1, 2, 22050, 16) + "data" + le32(64) + Samples + "\x05")
                                         << Encoding::Signed16 << 2 << 22050 << Samples;
}

void TestWaveFile::readsPlainAndFloatingPointSamples()
{
    QFETCH(QByteArray, file);
    QFETCH(Encoding, encoding);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(QByteArray, samples);

    const WaveFile sound = WaveFile::parse(file);

    QCOMPARE(sound.encoding, encoding);
    QCOMPARE(sound.channels, channels);
    QCOMPARE(sound.sampleRate, sampleRate);
    QCOMPARE(sound.samples, samples);
}

// Files that are not plain WAVE sounds are no sound at all, never a crash
// or noise.
void TestWaveFile::refusesWhatIsNoPlayableSound_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("empty") << QByteArray();
    // 44 bytes in all, so the file is not refused merely for being shorter than a usual header.
    QTest::newRow("not RIFF") << QByteArray("OggS") + QByteArray(40, '\0');
    QTest::newRow("RIFF but not WAVE") << "RIFF" + le32(4) + "AVI ";
    QTest::newRow("compressed") << riff(format(2, 1, 22050, 4) + chunk("data", Samples));
    QTest::newRow("12-bit") << riff(format(1, 1, 22050, 12) + chunk("data", Samples));
    QTest::newRow("samples before their format") << riff(chunk("data", Samples) + format(1, 1, 22050, 16));
    QTest::newRow("no samples") << riff(format(1, 1, 22050, 16));
    QTest::newRow("no channels") << riff(format(1, 0, 22050, 16) + chunk("data", Samples));
    // The chunk claims 16 bytes, yet only the tag and the channel count are there.
    QTest::newRow("format cut short") << riff("fmt " + le32(16) + le16(1) + le16(1));
}

void TestWaveFile::refusesWhatIsNoPlayableSound()
{
    QFETCH(QByteArray, file);

    const WaveFile sound = WaveFile::parse(file);

    QVERIFY(!sound.isValid());
    QVERIFY(sound.samples.isEmpty());
}

// What a player may leave where a sound should be: each is no sound, and none
// keeps the reader waiting or reading for ever.
void TestWaveFile::readsOnlyARegularFileOfSensibleSize_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("a folder") << "folder";
    QTest::newRow("a named pipe with nobody writing") << "pipe";
    QTest::newRow("a link to /dev/zero") << "endless";
    QTest::newRow("a sound file larger than any sound of the game") << "huge";
}

void TestWaveFile::readsOnlyARegularFileOfSensibleSize()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("type.wav"));
    if (kind == u"folder") {
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("type.wav")));
    } else if (kind == u"pipe") {
        // A plain blocking open of a pipe for reading waits until somebody opens it for writing,
        // which nobody does here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"endless") {
        // Reading /dev/zero never reaches an end, so reading until the file ends would not return.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        // A valid header before the bulk: only the size tells it apart.
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(riff(format(1, 1, 22050, 16) + "data" + le32(0xFFFFFFF0)));
        // One byte over the limit is the smallest size that must be refused. The file closes at
        // the end of this block, before it is read.
        QVERIFY(huge.resize(WaveFile::LargestFile + 1));
    }

    const WaveFile sound = WaveFile::read(path);

    QVERIFY(!sound.isValid());
    QVERIFY(sound.samples.isEmpty());
}

QTEST_GUILESS_MAIN(TestWaveFile)
#include "tst_wavefile.moc"
