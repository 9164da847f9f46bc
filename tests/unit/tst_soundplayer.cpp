#include "GameFolder.h"
#include "RecordingSoundModule.h"

#include "sound/SoundPlayer.h"
#include "sound/SoundThread.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestSoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void eachPlayerPlaysOnItsOwnChannel();
    void keystrokesRestartTheSoundLoadedOnce();
    void soundsComeBackAfterTheServerRestarts();
    void serverAwayIsTriedAgainOnlyAfterAPause_data();
    void serverAwayIsTriedAgainOnlyAfterAPause();
    void frozenServerNeverHoldsAKeystroke();
    void withoutASoundServerTheGameIsSilent();
};

namespace {

// A keystroke's sound, as the screens play it.
void playFile(SoundPlayer &player, const QString &fileName)
{
    player.setFileName(fileName);
    player.play();
}

} // namespace

// A player cuts off only its own sound: a new file on one player stops what
// that player plays, not the other's, and a player that goes ends its channel.
void TestSoundPlayer::eachPlayerPlaysOnItsOwnChannel()
{
    GameFolder folder;
    RecordingSoundModule server;
    SoundPlayer typing;
    auto shop = std::make_unique<SoundPlayer>();

    playFile(typing, QStringLiteral("type.wav"));
    playFile(*shop, QStringLiteral("buy.wav"));
    playFile(typing, QStringLiteral("word_correct.wav"));
    shop.reset();

    QCOMPARE(server.heard(), QStringList({"connect", "load type.wav", "play 1 type.wav", "load buy.wav",
                                          "play 2 buy.wav", "stop 1", "load word_correct.wav",
                                          "play 1 word_correct.wav", "close 2"}));
}

// Each keystroke cuts off the sound of the one before and starts it afresh;
// the file reaches the server once.
void TestSoundPlayer::keystrokesRestartTheSoundLoadedOnce()
{
    GameFolder folder;
    RecordingSoundModule server;
    SoundPlayer typing;

    for (int key = 0; key < 3; ++key)
        playFile(typing, QStringLiteral("type.wav"));

    QCOMPARE(server.heard(), QStringList({"connect", "load type.wav", "play 1 type.wav", "stop 1",
                                          "play 1 type.wav", "stop 1", "play 1 type.wav"}));
}

// A restarted sound server has forgotten the game: the next sound connects
// again, hands over every sound loaded so far and plays.
void TestSoundPlayer::soundsComeBackAfterTheServerRestarts()
{
    GameFolder folder;
    RecordingSoundModule server;
    SoundPlayer typing;
    SoundPlayer shop;
    playFile(typing, QStringLiteral("type.wav"));
    playFile(shop, QStringLiteral("buy.wav"));
    const qsizetype before = server.heard().size();

    server.restartServer();
    playFile(typing, QStringLiteral("type.wav"));
    playFile(shop, QStringLiteral("buy.wav"));

    QCOMPARE(server.heard().mid(before), QStringList({"connect", "load type.wav", "load buy.wav", "stop 1",
                                                      "play 1 type.wav", "stop 2", "play 2 buy.wav"}));
}

// Without a server each try to reach one costs the thread of sounds, so it
// is not made at every keystroke; once the pause is over, the next sound
// connects, hands over the sounds loaded so far and plays.
void TestSoundPlayer::serverAwayIsTriedAgainOnlyAfterAPause_data()
{
    QTest::addColumn<bool>("connectedBefore");

    QTest::newRow("no server at the first sound") << false;
    QTest::newRow("server gone while the game played") << true;
}

void TestSoundPlayer::serverAwayIsTriedAgainOnlyAfterAPause()
{
    QFETCH(bool, connectedBefore);
    GameFolder folder;
    RecordingSoundModule server;
    SoundPlayer typing;
    if (connectedBefore)
        playFile(typing, QStringLiteral("type.wav"));
    const qsizetype before = server.heard().size();

    server.stopServer();
    playFile(typing, QStringLiteral("word_correct.wav"));
    playFile(typing, QStringLiteral("type.wav"));
    QCOMPARE(server.heard().mid(before), QStringList({"no server"}));
    server.startServer();
    playFile(typing, QStringLiteral("type.wav"));
    QCOMPARE(server.heard().mid(before), QStringList({"no server"}));

    QTest::qWait(std::chrono::milliseconds(SoundThread::ReconnectPause).count());
    playFile(typing, QStringLiteral("word_correct.wav"));
    const QStringList loaded = connectedBefore ? QStringList({"load type.wav", "load word_correct.wav"})
                                               : QStringList({"load word_correct.wav", "load type.wav"});
    QCOMPARE(server.heard().mid(before + 1),
             QStringList({"connect"}) + loaded + QStringList({"stop 1", "play 1 word_correct.wav"}));
}

// The screens' thread only writes down what is to be played: a server that
// stops answering holds the thread of sounds, never a keystroke, and what
// was typed meanwhile plays once it answers again.
void TestSoundPlayer::frozenServerNeverHoldsAKeystroke()
{
    GameFolder folder;
    RecordingSoundModule server;
    SoundPlayer typing;
    playFile(typing, QStringLiteral("type.wav"));
    QCOMPARE(server.heard(QStringLiteral("play")).size(), 1);

    server.freezeServer();
    for (int key = 0; key < 50; ++key)
        playFile(typing, QStringLiteral("type.wav"));
    server.thawServer();

    QCOMPARE(server.heard(QStringLiteral("play")).size(), 51);
}

// The sound module beside the program, with no sound server to reach: it
// says so once, and the player goes on silently.
void TestSoundPlayer::withoutASoundServerTheGameIsSilent()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/zephyrand-test/native");
    GameFolder folder;
    SoundPlayer typing;

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sounds: .+")));
    playFile(typing, QStringLiteral("type.wav"));
    playFile(typing, QStringLiteral("type.wav"));
    SoundThread::instance().waitForWork();

    QCOMPARE(typing.fileName(), QStringLiteral("type.wav"));
}

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
