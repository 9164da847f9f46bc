#include "GameSession.h"
#include "GlyphsDrawn.h"
#include "RecordingSoundModule.h"

#include "windows/Handler.h"
#include "widgets/Announcer.h"
#include "widgets/OnScreenKeyboard.h"
#include "widgets/ToggleSwitch.h"
#include "widgets/TypingLineEdit.h"
#include "screens/GameFigures.h"
#include "screens/Look.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_Typing.h"
#include "sound/SoundPlayer.h"
#include "base/Random.h"
#include "progress/GameHistory.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

class TestTypingGame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeGameBanksItsCoins_data();
    void wholeGameBanksItsCoins();
    void entryMustMatchTheCaseExactly_data();
    void entryMustMatchTheCaseExactly();
    void editingBackToTheStringScores_data();
    void editingBackToTheStringScores();
    void failedSaveStillAnnouncesTheCoins();
    void leavingEarlyBanksNothing_data();
    void leavingEarlyBanksNothing();
    void badHomeTotalKeepsTheEndedGameShown();
    void helpTextLeavesTheClockRunning();
    void firstTickComesAFullSecondAfterTheStart();
    void anotherDifficultyOnlyRaisesTheScreen();
    void missingSoundScoresNothing_data();
    void missingSoundScoresNothing();
    void soundIsReadyBeforeTheFirstKey();
    void soundsOffPlayNothingAndScoreAsEver();
    void everyGameStartsWithTheKeysInTheEntry_data();
    void everyGameStartsWithTheKeysInTheEntry();
    void headerClicksLeaveTheKeysToTheEntry_data();
    void headerClicksLeaveTheKeysToTheEntry();
    void entryIsNamedAfterEachDealtString();
    void eachNextStringIsAnnouncedSpelt();
    void stringMarksItsNextLetterUnderIt();
    void stringNeverJoinsLetters_data();
    void stringNeverJoinsLetters();
    void keyboardLightsEachNextKeyOfTheGame();
    void keyboardLiesUnderTheRunningFigures();
    void keyboardSwitchHidesItFromTheNextGameAndKeepsTheChoice();
    void practiceDealsTheLettersMissedFromTheNextGame_data();
    void practiceDealsTheLettersMissedFromTheNextGame();

private:
    void startGame(const QString &difficulty, bool capitals = false);
    static void tick(int count = 1);
    static void typeTheString();
    static int coins();

    std::unique_ptr<RecordingSoundModule> m_sounds;
    std::unique_ptr<GameSession> m_session;
};

namespace {

const QString HomeTotal = QStringLiteral("1000");
const QString StartMessage = QStringLiteral("When you press [OK] the game will start! Good Luck!");
const QString HelpText = QStringLiteral(
    "Type the words in the shortest time possible! You have 90 seconds. "
    "Earn coins by typing correctly and use it to buy aliens.");

QString earnedMessage(int coins)
{
    return QStringLiteral("Congratulations! You earned %1 coins.").arg(coins);
}

QPushButton *difficultyButton(const QString &difficulty)
{
    for (QPushButton *button : {Form1->Button1, Form1->Button2, Form1->Button3}) {
        if (button->text() == difficulty)
            return button;
    }
    return nullptr;
}

// Keys typed on the typing window, as the window system delivers them: to
// whatever has the keyboard there.
void typeOnTheWindow(const QString &text)
{
    for (const QChar letter : text)
        QTest::keyClick(Form2->windowHandle(), letter.toLatin1());
}

// What the player leaves behind on the screen after a game has ended.
bool screenIsReset()
{
    return Form2->Time->text() == u"0" && Form2->Coins->text() == u"0" && Form2->WordLabel->text().isEmpty()
        && Form2->WordEdit->text().isEmpty();
}

} // namespace

void TestTypingGame::init()
{
    m_sounds = std::make_unique<RecordingSoundModule>();
    m_session = std::make_unique<GameSession>();
    m_session->folder.writeSavefileWith({{Progress::TotalCoins, HomeTotal}});
    m_session->start();
}

void TestTypingGame::cleanup()
{
    m_session.reset();
    m_sounds.reset();
}

void TestTypingGame::startGame(const QString &difficulty, bool capitals)
{
    Form1->Switch1->setChecked(capitals);
    QTest::mouseClick(difficultyButton(difficulty), Qt::LeftButton);
}

// Ticks as the clock delivers them, errors going to the error box.
void TestTypingGame::tick(int count)
{
    for (int i = 0; i < count; ++i)
        RunHandler([] { Form2->Timer1Timer(); });
}

void TestTypingGame::typeTheString()
{
    QTest::keyClicks(Form2->WordEdit, Form2->WordLabel->text());
}

int TestTypingGame::coins()
{
    return Form2->Coins->text().toInt();
}

// A full game deals, scores and counts 90 seconds, then banks the coins into
// the home total, saves, announces them, resets, hides and saves again: the
// result is on disk while the player reads it.
void TestTypingGame::wholeGameBanksItsCoins_data()
{
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<int>("strings");
    QTest::addColumn<int>("earned");

    QTest::newRow("Easy, 20 strings") << "Easy" << false << 20 << 42;
    QTest::newRow("Medium, 3 strings") << "Medium" << false << 3 << 16;
    QTest::newRow("Hard, 1 string") << "Hard" << false << 1 << 12;
    QTest::newRow("Easy, capitals, nothing typed") << "Easy" << true << 0 << 102;
    QTest::newRow("Medium, capitals, nothing typed") << "Medium" << true << 0 << 104;
    QTest::newRow("Hard, capitals, nothing typed") << "Hard" << true << 0 << 106;
    QTest::newRow("Easy, capitals, 5 strings") << "Easy" << true << 5 << 112;
}

void TestTypingGame::wholeGameBanksItsCoins()
{
    QFETCH(QString, difficulty);
    QFETCH(bool, capitals);
    QFETCH(int, strings);
    QFETCH(int, earned);
    QString savedWhileAnnounced;
    m_session->dialogs.whileMessageOpen = [&](const QString &text) {
        if (text == earnedMessage(earned))
            savedWhileAnnounced = m_session->folder.savedLine(Progress::TotalCoins);
    };

    startGame(difficulty, capitals);
    QCOMPARE(Form2->isVisible(), true);
    QCOMPARE(m_session->dialogs.messages, QStringList({StartMessage}));
    for (int i = 0; i < strings; ++i) {
        typeTheString();
        tick(4);
    }
    tick(89 - 4 * strings);
    QCOMPARE(Form2->Time->text(), QStringLiteral("89"));
    QCOMPARE(Form2->isVisible(), true);
    QCOMPARE(Form2->Timer1->isActive(), true);

    tick();
    const QString total = QString::number(HomeTotal.toInt() + earned);
    QCOMPARE(m_session->dialogs.messages, QStringList({StartMessage, earnedMessage(earned)}));
    QCOMPARE(Form1->TotalCoins->text(), total);
    QCOMPARE(savedWhileAnnounced, total);
    QCOMPARE(m_session->folder.savedLine(Progress::TotalCoins), total);
    QCOMPARE(Form2->isVisible(), false);
    QCOMPARE(Form2->Timer1->isActive(), false);
    QVERIFY(screenIsReset());
    QCOMPARE(m_sounds->heard(QStringLiteral("play")).count(QStringLiteral("play 1 word_correct.wav")), strings);
    QCOMPARE(m_session->dialogs.errors, QStringList());
}

// Capitals must be typed as dealt: only the exact cases score.
void TestTypingGame::entryMustMatchTheCaseExactly_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("scores");

    QTest::newRow("all small") << "abc" << false;
    QTest::newRow("all capitals") << "ABC" << false;
    QTest::newRow("cases swapped") << "aBc" << false;
    QTest::newRow("last case wrong") << "Abc" << false;
    QTest::newRow("exact") << "AbC" << true;
}

void TestTypingGame::entryMustMatchTheCaseExactly()
{
    QFETCH(QString, entry);
    QFETCH(bool, scores);

    startGame(QStringLiteral("Easy"), true);
    Form2->WordLabel->setText(QStringLiteral("AbC"));
    QTest::keyClicks(Form2->WordEdit, entry);

    QCOMPARE(coins(), scores ? 104 : 102);
    QCOMPARE(Form2->WordEdit->text(), scores ? QString() : entry);
    QCOMPARE(Form2->WordLabel->text() == u"AbC", !scores);
}

// Surplus letters never match; deleting them with Backspace or Delete is a
// typing event too, so the entry scores once it is back to the exact string.
void TestTypingGame::editingBackToTheStringScores_data()
{
    QTest::addColumn<QTestEventList>("keys");

    QTestEventList surplusAtTheEnd;
    surplusAtTheEnd.addKeyClicks(QStringLiteral("bcd"));
    surplusAtTheEnd.addKeyClick(Qt::Key_Home);
    surplusAtTheEnd.addKeyClick('a');
    surplusAtTheEnd.addKeyClick(Qt::Key_End);
    surplusAtTheEnd.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("abcd, Backspace") << surplusAtTheEnd;

    QTestEventList surplusAtTheStart;
    surplusAtTheStart.addKeyClicks(QStringLiteral("bc"));
    surplusAtTheStart.addKeyClick(Qt::Key_Home);
    surplusAtTheStart.addKeyClicks(QStringLiteral("xa"));
    surplusAtTheStart.addKeyClick(Qt::Key_Home);
    surplusAtTheStart.addKeyClick(Qt::Key_Delete);
    QTest::newRow("xabc, Delete") << surplusAtTheStart;

    QTestEventList wrongLetter;
    wrongLetter.addKeyClicks(QStringLiteral("abd"));
    wrongLetter.addKeyClick(Qt::Key_Backspace);
    wrongLetter.addKeyClick('c');
    QTest::newRow("abd, Backspace, c") << wrongLetter;
}

void TestTypingGame::editingBackToTheStringScores()
{
    QFETCH(QTestEventList, keys);

    startGame(QStringLiteral("Easy"));
    Form2->WordLabel->setText(QStringLiteral("abc"));
    keys.simulate(Form2->WordEdit);

    const QString typed = QStringLiteral("play 1 type.wav");
    const QString correct = QStringLiteral("play 1 word_correct.wav");
    QCOMPARE(m_sounds->heard(QStringLiteral("play")), QStringList({typed, typed, typed, typed, typed, correct}));
    QCOMPARE(coins(), 4);
    QCOMPARE(Form2->WordEdit->text(), QString());
}

// With a save file that cannot be written, the end of a game still announces
// the coins, resets and hides; the one error box comes from the save after
// the announcement, as at every save point.
void TestTypingGame::failedSaveStillAnnouncesTheCoins()
{
    m_session->breakSaves();
    startGame(QStringLiteral("Easy"));
    tick(90);

    QCOMPARE(m_session->dialogs.messages, QStringList({StartMessage, earnedMessage(2)}));
    QCOMPARE(m_session->dialogs.errors, QStringList({QStringLiteral("Cannot write Savefile.txt: Filename refers to a directory")}));
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("1002"));
    QCOMPARE(Form2->isVisible(), false);
    QVERIFY(screenIsReset());
}

// Leaving before the 90th second, by "<<" or by closing the window, stops the
// clock and banks and saves nothing; the next game starts afresh.
void TestTypingGame::leavingEarlyBanksNothing_data()
{
    QTest::addColumn<bool>("byCloseControl");

    QTest::newRow("<<") << false;
    QTest::newRow("close control") << true;
}

void TestTypingGame::leavingEarlyBanksNothing()
{
    QFETCH(bool, byCloseControl);
    const QByteArray saved = m_session->folder.savefileBytes();

    startGame(QStringLiteral("Easy"));
    typeTheString();
    typeTheString();
    tick(89);
    if (byCloseControl)
        Form2->windowHandle()->close();
    else
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);

    QCOMPARE(Form2->isVisible(), false);
    QCOMPARE(Form2->Timer1->isActive(), false);
    QCOMPARE(Form1->TotalCoins->text(), HomeTotal);
    QCOMPARE(m_session->folder.savefileBytes(), saved);
    QCOMPARE(m_session->dialogs.messages, QStringList({StartMessage}));

    startGame(QStringLiteral("Easy"));
    QCOMPARE(Form2->Time->text(), QStringLiteral("0"));
    QCOMPARE(coins(), 2);
    QCOMPARE(Form2->Timer1->isActive(), true);
}

// A home total that is no number stops the end of the game after the clock:
// nothing is banked, announced, reset or saved, and the screen stays at 90.
void TestTypingGame::badHomeTotalKeepsTheEndedGameShown()
{
    GameProgress->setText(Progress::TotalCoins, QStringLiteral("lots"));
    const QByteArray saved = m_session->folder.savefileBytes();

    startGame(QStringLiteral("Easy"));
    tick(90);

    QCOMPARE(m_session->dialogs.errors, QStringList({QStringLiteral("'lots' is not a valid integer value")}));
    QCOMPARE(m_session->dialogs.messages, QStringList({StartMessage}));
    QCOMPARE(Form2->isVisible(), true);
    QCOMPARE(Form2->Timer1->isActive(), false);
    QCOMPARE(Form2->Time->text(), QStringLiteral("90"));
    QCOMPARE(coins(), 2);
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("lots"));
    QCOMPARE(m_session->folder.savefileBytes(), saved);

    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(Form2->isVisible(), false);
}

// The help text does not pause the game: real ticks arrive while it is open,
// and the game can end with its own message before the help is dismissed.
void TestTypingGame::helpTextLeavesTheClockRunning()
{
    startGame(QStringLiteral("Easy"));
    bool tickedDuringHelp = false;
    m_session->dialogs.whileMessageOpen = [&](const QString &text) {
        if (text != HelpText)
            return;
        QSignalSpy ticks(Form2->Timer1, &QTimer::timeout);
        tickedDuringHelp = ticks.wait(3000) && Form2->Time->text() == u"1";
        tick(89);
    };
    QTest::mouseClick(Form2->Button2, Qt::LeftButton);

    QVERIFY(tickedDuringHelp);
    QCOMPARE(m_session->dialogs.messages, QStringList({StartMessage, HelpText, earnedMessage(2)}));
    QCOMPARE(Form2->isVisible(), false);
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("1002"));
}

// The clock waits through the start message and then gives a full first
// second, also when the game starts just after the last one was left.
void TestTypingGame::firstTickComesAFullSecondAfterTheStart()
{
    bool clockRanDuringAnnouncement = false;
    m_session->dialogs.whileMessageOpen = [&](const QString &text) {
        if (text == StartMessage)
            clockRanDuringAnnouncement |= Form2->Timer1->isActive();
    };
    startGame(QStringLiteral("Easy"));
    QTest::qWait(600);
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);

    QSignalSpy ticks(Form2->Timer1, &QTimer::timeout);
    QElapsedTimer sinceStart;
    sinceStart.start();
    startGame(QStringLiteral("Easy"));
    QVERIFY(ticks.wait(3000));

    QCOMPARE_GE(sinceStart.elapsed(), 1000);
    // A coarse timer fires up to 5 % early only now and then, too seldom for
    // one measured tick to show.
    QCOMPARE(Form2->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(Form2->Time->text(), QStringLiteral("1"));
    QCOMPARE(clockRanDuringAnnouncement, false);
}

// Picking another difficulty while a game runs starts no new game; the next
// strings and rewards follow the new difficulty.
void TestTypingGame::anotherDifficultyOnlyRaisesTheScreen()
{
    startGame(QStringLiteral("Easy"));
    tick(5);
    const QString dealt = Form2->WordLabel->text();

    QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    QCOMPARE(Form1->Difficulty, Difficulty::Hard);
    QCOMPARE(m_session->dialogs.messages, QStringList({StartMessage}));
    QCOMPARE(Form2->Time->text(), QStringLiteral("5"));
    QCOMPARE(Form2->WordLabel->text(), dealt);
    QCOMPARE(coins(), 2);

    typeTheString();
    QCOMPARE(coins(), 2 + 6);
    QVERIFY(Form2->WordLabel->text().size() >= 7);
    tick(85);
    QCOMPARE(m_session->dialogs.messages.last(), earnedMessage(8));
}

// Without its sound a typing event fails before anything is scored, also
// with the sounds switched off.
void TestTypingGame::missingSoundScoresNothing_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("soundsOn");
    QTest::addColumn<QStringList>("played");

    QTest::newRow("type.wav") << "type.wav" << 3 << true << QStringList();
    QTest::newRow("word_correct.wav") << "word_correct.wav" << 1 << true
                                      << QStringList(3, QStringLiteral("play 1 type.wav"));
    QTest::newRow("type.wav, sounds off") << "type.wav" << 3 << false << QStringList();
    QTest::newRow("word_correct.wav, sounds off") << "word_correct.wav" << 1 << false << QStringList();
}

void TestTypingGame::missingSoundScoresNothing()
{
    QFETCH(QString, sound);
    QFETCH(int, failures);
    QFETCH(bool, soundsOn);
    QFETCH(QStringList, played);

    SoundPlayer::setSoundsOn(soundsOn);
    startGame(QStringLiteral("Easy"));
    Form2->WordLabel->setText(QStringLiteral("abc"));
    m_session->folder.removeFile(sound);
    QTest::keyClicks(Form2->WordEdit, QStringLiteral("abc"));

    QCOMPARE(m_session->dialogs.errors, QStringList(failures, QStringLiteral("File not found")));
    QCOMPARE(coins(), 2);
    QCOMPARE(Form2->WordLabel->text(), QStringLiteral("abc"));
    QCOMPARE(Form2->WordEdit->text(), QStringLiteral("abc"));
    QCOMPARE(m_sounds->heard(QStringLiteral("play")), played);
}

// The typing screen hands its sound to the sound server as it first shows,
// so that the first key's sound waits for nothing.
void TestTypingGame::soundIsReadyBeforeTheFirstKey()
{
    QCOMPARE(m_sounds->heard(), QStringList());

    startGame(QStringLiteral("Easy"));
    QCOMPARE(m_sounds->heard(), QStringList({"connect", "load type.wav"}));

    QTest::keyClicks(Form2->WordEdit, QStringLiteral("a"));
    QCOMPARE(m_sounds->heard().mid(2), QStringList({"play 1 type.wav"}));
}

// With the sounds off, keystrokes and dealt strings play nothing, and the
// game scores as it does with them.
void TestTypingGame::soundsOffPlayNothingAndScoreAsEver()
{
    SoundPlayer::setSoundsOn(false);
    startGame(QStringLiteral("Easy"));

    typeTheString();
    typeTheString();

    QCOMPARE(m_sounds->heard(), QStringList());
    QCOMPARE(coins(), 2 + 2 + 2);
    QCOMPARE(m_session->dialogs.errors, QStringList());

    SoundPlayer::setSoundsOn(true);
    QTest::keyClick(Form2->WordEdit, 'x');
    QCOMPARE(m_sounds->heard(QStringLiteral("play")).size(), 1);
}

// Every game starts with the keyboard in the entry, wherever the player left
// it in the game before (the help button, "<<") and however that game ended.
void TestTypingGame::everyGameStartsWithTheKeysInTheEntry_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("playedToTheEnd");

    QTest::newRow("entry, to the end") << "entry" << true;
    QTest::newRow("help button, to the end") << "help button" << true;
    QTest::newRow("<<, to the end") << "<<" << true;
    QTest::newRow("help button, left") << "help button" << false;
    QTest::newRow("<<, left") << "<<" << false;
}

void TestTypingGame::everyGameStartsWithTheKeysInTheEntry()
{
    QFETCH(QString, element);
    QFETCH(bool, playedToTheEnd);

    startGame(QStringLiteral("Easy"));
    QWidget *focused = element == u"entry" ? static_cast<QWidget *>(Form2->WordEdit)
                       : element == u"<<"  ? static_cast<QWidget *>(Form2->Button1)
                                           : Form2->Button2;
    focused->setFocus();
    QCOMPARE(Form2->focusWidget(), focused);

    typeTheString();
    if (playedToTheEnd)
        tick(90);
    else
        QTest::keyClick(Form2->Button1, Qt::Key_Space);
    QCOMPARE(Form2->isVisible(), false);
    startGame(QStringLiteral("Easy"));
    QCOMPARE(Form2->isVisible(), true);
    QCOMPARE(Form2->focusWidget(), Form2->WordEdit);
    typeOnTheWindow(Form2->WordLabel->text());
    QCOMPARE(coins(), 2 * RewardOf(Difficulty::Easy));
}

// A game started with the mouse takes typed keys at once: the entry is the
// window's first focus, and clicking the header's buttons ("<<" and a new
// game, or help) leaves the keyboard in it.
void TestTypingGame::headerClicksLeaveTheKeysToTheEntry_data()
{
    QTest::addColumn<QString>("clicked");

    QTest::newRow("nothing") << "";
    QTest::newRow("<< and a new game") << "<<";
    QTest::newRow("help") << "help";
}

void TestTypingGame::headerClicksLeaveTheKeysToTheEntry()
{
    QFETCH(QString, clicked);

    startGame(QStringLiteral("Easy"));
    if (clicked == u"<<") {
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        startGame(QStringLiteral("Easy"));
    } else if (clicked == u"help") {
        QTest::mouseClick(Form2->Button2, Qt::LeftButton);
    }
    QCOMPARE(Form2->focusWidget(), Form2->WordEdit);

    typeOnTheWindow(Form2->WordLabel->text());
    QCOMPARE(coins(), 2 * RewardOf(Difficulty::Easy));
    QCOMPARE(Form2->WordEdit->text(), QString());
}

// The entry is named after the string to type, spelt letter by letter, so a
// screen reader tells how to type it whenever it reads the entry (the first
// string of a game is heard so, as the entry gets the keyboard back from the
// start box); between games it says what it is for.
void TestTypingGame::entryIsNamedAfterEachDealtString()
{
    QCOMPARE(Form2->WordEdit->accessibleName(), QStringLiteral("Word to type"));
    startGame(QStringLiteral("Medium"), true);
    for (int word = 0; word < 3; ++word) {
        QCOMPARE(Form2->WordEdit->accessibleName(), SpeltOut(Form2->WordLabel->text()));
        typeTheString();
    }
    tick(90);
    QCOMPARE(Form2->WordEdit->accessibleName(), QStringLiteral("Word to type"));
}

// What the typing screen last told a screen reader: the notification in its
// status line (see tst_announcer).
QString lastAnnounced()
{
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(Form2->findChild<Announcer *>());
    return line->childCount() == 1 ? line->child(0)->text(QAccessible::Name) : QString();
}

// Each string dealt while the player types is announced, spelt; the first
// one of a game is not, as the entry tells it.
void TestTypingGame::eachNextStringIsAnnouncedSpelt()
{
    startGame(QStringLiteral("Easy"), true);
    QCOMPARE(lastAnnounced(), QString());
    for (int word = 0; word < 3; ++word) {
        typeTheString();
        QTRY_COMPARE(lastAnnounced(), SpeltOut(Form2->WordLabel->text()));
    }
}

namespace {

// What the keyboard should light for the next letter: its key, and for a
// capital the other hand's Shift.
QList<QByteArray> keysFor(QChar letter)
{
    const KeyboardLayout &keys = Form2->Keyboard->keys();
    const KeyboardLayout::Stroke stroke = keys.strokeOf(letter);
    QList<QByteArray> lit{keys.keys()[stroke.key].name};
    if (stroke.shift)
        lit.append(keys.keys()[keys.shiftFor(stroke.key)].name);
    return lit;
}

} // namespace

// The string shows which of its letters is next with a bar under that
// letter, drawn in the string's colour; the string's text and place stay.
void TestTypingGame::stringMarksItsNextLetterUnderIt()
{
    startGame(QStringLiteral("Hard"));
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    NextLetterLabel *label = Form2->WordLabel;
    const QString word = label->text();
    const QColor ink = label->palette().color(label->foregroundRole());
    const auto marked = [label, &ink](qsizetype index) {
        const QImage drawn = label->grab().toImage();
        const QRect mark = label->markRect(index);
        for (int y = mark.top(); y <= mark.bottom(); ++y) {
            for (int x = mark.left(); x <= mark.right(); ++x) {
                if (drawn.pixelColor(x, y).rgb() != ink.rgb())
                    return false;
            }
        }
        return true;
    };
    const QRect bar = label->parentWidget()->rect();
    QCOMPARE(label->geometry().center().y(), bar.center().y());

    QCOMPARE(label->nextLetter(), 0);
    QVERIFY(marked(0));
    QVERIFY(!marked(1));
    QTest::keyClicks(Form2->WordEdit, word.left(1));
    QCOMPARE(label->nextLetter(), 1);
    QVERIFY(marked(1));
    QVERIFY(!marked(0));
    // The mark lies under the letter, left to right in the string's order.
    QVERIFY(label->markRect(1).left() >= label->markRect(0).right());
    QCOMPARE(label->text(), word);
}

// The string and the entry draw every letter as its own glyph: "fl" is two
// letters to see, not one ligature. The entry is tried in the face the game
// gives it, the string in the typing face's plain weight (its bold joins no
// letters here, but a desktop's Palatino may), given as the game gives it one.
void TestTypingGame::stringNeverJoinsLetters_data()
{
    QTest::addColumn<bool>("entry");
    QTest::newRow("the string") << false;
    QTest::newRow("the entry") << true;
}

void TestTypingGame::stringNeverJoinsLetters()
{
    QFETCH(bool, entry);
    startGame(QStringLiteral("Easy"));
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    if (!entry)
        Look::SetTypingFont(Form2->WordLabel, 22);
    const QFont font = entry ? Form2->WordEdit->font() : Form2->WordLabel->font();
    QFont joining = font;
    joining.setStyleStrategy(QFont::PreferDefault);
    // Of the pairs Latin faces join, those the face joins when left to itself.
    QStringList joined;
    for (const QString letters : {"fl", "fi", "ff", "ffi", "ffl", "ft", "st"}) {
        if (GlyphsDrawn(letters, joining) < letters.size())
            joined << letters;
    }
    QVERIFY2(!joined.isEmpty(), qPrintable(QFontInfo(font).family() + QStringLiteral(" joins no letters")));
    for (const QString &letters : joined)
        QCOMPARE(GlyphsDrawn(letters, font), letters.size());
}

// Through a game with capitals, the keyboard lights the key of each next
// letter, Shift with each capital; after a wrong letter it lights
// Backspace, and the string's letter again once the mistake is gone.
void TestTypingGame::keyboardLightsEachNextKeyOfTheGame()
{
    startGame(QStringLiteral("Hard"), true);
    QVERIFY(Form2->Keyboard->isVisible());
    bool sawCapital = false;
    for (int string = 0; string < 3; ++string) {
        const QString word = Form2->WordLabel->text();
        for (const QChar letter : word) {
            QCOMPARE(Form2->Keyboard->litKeys(), keysFor(letter));
            QCOMPARE(Form2->Keyboard->litKeys().size(), letter.isUpper() ? 2 : 1);
            sawCapital = sawCapital || letter.isUpper();
            if (string == 1) {
                QTest::keyClicks(Form2->WordEdit, QStringLiteral("1"));
                QCOMPARE(Form2->Keyboard->litKeys(), QList<QByteArray>{"BKSP"});
                QTest::keyClick(Form2->WordEdit, Qt::Key_Backspace);
                QCOMPARE(Form2->Keyboard->litKeys(), keysFor(letter));
            }
            QTest::keyClicks(Form2->WordEdit, QString(letter));
        }
    }
    QCOMPARE(coins(), CapitalLettersBonus + 4 * RewardOf(Difficulty::Hard));
    // Twenty-four letters, half of them capitals as a rule.
    QVERIFY(sawCapital);
}

// The keyboard takes the room under the speed and accuracy, above the foot
// where the result shows; a click on it leaves the keys to the entry.
void TestTypingGame::keyboardLiesUnderTheRunningFigures()
{
    startGame(QStringLiteral("Easy"));
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const QRect keyboard(Form2->Keyboard->mapTo(Form2, QPoint()), Form2->Keyboard->size());
    const QRect accuracy(Form2->Figures->Accuracy->mapTo(Form2, QPoint()), Form2->Figures->Accuracy->size());
    const QRect result(Form2->Figures->Result->mapTo(Form2, QPoint()), Form2->Figures->Result->size());
    QVERIFY(keyboard.top() > accuracy.bottom());
    QVERIFY(keyboard.bottom() < result.top());
    QVERIFY(keyboard.width() >= Form2->width() - 20);
    QVERIFY(Form2->rect().contains(keyboard));

    QTest::mouseClick(Form2->Keyboard, Qt::LeftButton, {}, Form2->Keyboard->keyRect("AC01").center());
    QCOMPARE(Form2->focusWidget(), Form2->WordEdit);
    typeOnTheWindow(Form2->WordLabel->text());
    QCOMPARE(coins(), 2 * RewardOf(Difficulty::Easy));
}

// The keyboard shows unless the player turns it off on the Profile tab; the
// choice holds from the next game on and is kept for the next run in the
// game's settings file, and a game without it plays as ever.
void TestTypingGame::keyboardSwitchHidesItFromTheNextGameAndKeepsTheChoice()
{
    Form1->TabControl1->setCurrentIndex(1);
    QTRY_VERIFY(Form1->KeyboardSwitch->isVisible());
    QVERIFY(Form1->KeyboardSwitch->isChecked());
    QCOMPARE(Form1->KeyboardSwitch->accessibleName(), QStringLiteral("Keyboard"));
    QTest::mouseClick(Form1->KeyboardSwitch, Qt::LeftButton);
    QVERIFY(!Form1->KeyboardSwitch->isChecked());
    QFile settings(m_session->folder.filePath(QStringLiteral("Settings.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray kept = settings.readAll();
    QCOMPARE(kept, QByteArray("[General]\r\nSounds=true\r\nKeyboard=false\r\nPracticeWeakLetters=false\r\n"));

    startGame(QStringLiteral("Easy"));
    QVERIFY(Form2->isVisible());
    QVERIFY(!Form2->Keyboard->isVisible());
    typeTheString();
    QCOMPARE(coins(), 2 * RewardOf(Difficulty::Easy));
    Form2->Button1Click();

    // The next run starts with the choice kept.
    m_session.reset();
    m_session = std::make_unique<GameSession>();
    QFile next(m_session->folder.filePath(QStringLiteral("Settings.ini")));
    QVERIFY(next.open(QIODevice::WriteOnly));
    next.write(kept);
    next.close();
    m_session->start();
    Form1->TabControl1->setCurrentIndex(1);
    QTRY_VERIFY(Form1->KeyboardSwitch->isVisible());
    QVERIFY(!Form1->KeyboardSwitch->isChecked());
    startGame(QStringLiteral("Easy"));
    QVERIFY(!Form2->Keyboard->isVisible());
    Form2->Button1Click();
    Form1->TabControl1->setCurrentIndex(1);
    QTest::mouseClick(Form1->KeyboardSwitch, Qt::LeftButton);
    startGame(QStringLiteral("Easy"));
    QVERIFY(Form2->Keyboard->isVisible());
}

void TestTypingGame::practiceDealsTheLettersMissedFromTheNextGame_data()
{
    QTest::addColumn<bool>("practice");
    QTest::newRow("off: the strings of the game without it") << false;
    QTest::newRow("on: the letter missed most comes far more often") << true;
}

// With practice of weak letters off, a seeded game deals exactly the strings
// it deals without a history; with it on (the Profile tab's switch, kept in
// the settings file), the letter missed most in the recent games comes far
// more often, in strings of the difficulty's lengths, and the history says
// the game was one of practice.
void TestTypingGame::practiceDealsTheLettersMissedFromTheNextGame()
{
    QFETCH(bool, practice);
    QFile file(m_session->folder.filePath(HistoryFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int i = 0; i < 50; ++i) {
        GameRecord missed;
        missed.endedAt = 1798000000 + i;
        missed.difficulty = Difficulty::Hard;
        missed.figures.seconds = 90;
        missed.figures.letterKeys = 1000;
        missed.figures.rightKeys = 600;
        missed.figures.misses[TypingFigures::LetterIndex(u'q')] = 300;
        missed.figures.misses[TypingFigures::LetterIndex(u'e')] = 20;
        file.write((GameHistoryFormat::LineOf(missed) + QStringLiteral("\r\n")).toLatin1());
    }
    file.close();

    Form1->TabControl1->setCurrentIndex(1);
    QTRY_VERIFY(Form1->PracticeSwitch->isVisible());
    QVERIFY(!Form1->PracticeSwitch->isChecked());
    QCOMPARE(Form1->PracticeSwitch->accessibleName(), QStringLiteral("Practice weak letters"));
    if (practice) {
        QTest::mouseClick(Form1->PracticeSwitch, Qt::LeftButton);
        QFile settings(m_session->folder.filePath(QStringLiteral("Settings.ini")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(settings.readAll().contains("\r\nPracticeWeakLetters=true\r\n"));
    }

    constexpr quint32 Seed = 4711;
    RandSeed(Seed);
    startGame(QStringLiteral("Hard"));
    QVERIFY(Form2->isVisible());
    QStringList dealt;
    for (int i = 0; i < 60; ++i) {
        dealt << Form2->WordLabel->text();
        typeTheString();
    }
    RandSeed(Seed);
    QStringList plain;
    for (int i = 0; i < 60; ++i)
        plain << RandomLetters(Difficulty::Hard, false);

    int qs = 0;
    int letters = 0;
    for (const QString &word : dealt) {
        QVERIFY2(word.size() == 7 || word.size() == 8, qPrintable(word));
        qs += int(word.count(u'q'));
        letters += int(word.size());
    }
    if (practice) {
        QVERIFY(dealt != plain);
        QVERIFY2(qs >= 1.5 * letters / 26, qPrintable(QString::number(qs)));
    } else {
        QCOMPARE(dealt, plain);
    }
    tick(GameSeconds);
    QTRY_VERIFY(!Form2->isVisible());
    QCOMPARE(TypingHistory->games().back().practice, practice);
    QCOMPARE(coins(), 0);
}

QTEST_MAIN(TestTypingGame)
#include "tst_typinggame.moc"
