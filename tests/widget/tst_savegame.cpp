#include "FileSizeLimit.h"
#include "GameSession.h"

#include "widgets/ToggleSwitch.h"
#include "widgets/TypingLineEdit.h"
#include "progress/Unit_Savegame.h"
#include "screens/Game.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <chrono>
#include <memory>

using LineChanges = QList<std::pair<Progress::Value, QString>>;

class TestSavegame : public QObject
{
    Q_OBJECT

private slots:
    // QTest knows this slot and cleanup by their names and runs them around each test, and around
    // each row of a test with a table.
    void init();
    void cleanup();

    void firstStartWritesAndShowsTheDefaults();
    void loadReadsEachLineByItsRule_data();
    void loadReadsEachLineByItsRule();
    void shortFileLoadsEmptyTexts();
    void invalidLevelStopsTheLoad_data();
    void invalidLevelStopsTheLoad();
    void saveWritesEveryProgressText();
    void failedSaveKeepsTheFileAndTheTexts();
    void folderInPlaceOfTheFileFailsTheSave();
    void slowDiskNeverHoldsTheNameField_data();
    void slowDiskNeverHoldsTheNameField();
    void failingNameSavesAreToldOnceAndTheKeysKept_data();
    void failingNameSavesAreToldOnceAndTheKeysKept();
    void nameWithControlCharactersSavesAFileThatLoads_data();
    void nameWithControlCharactersSavesAFileThatLoads();

private:
    // Owns the session of the running test; it is empty between cleanup and the next init.
    std::unique_ptr<GameSession> game;
};

void TestSavegame::init()
{
    game = std::make_unique<GameSession>();
}

void TestSavegame::cleanup()
{
    // Destroyed here rather than left for init to replace: assigning a new session there would
    // build it while the old one still lived, and the two would share the global forms.
    game.reset();
}

// A new player gets the default file, and the screens show what it holds.
void TestSavegame::firstStartWritesAndShowsTheDefaults()
{
    game->start();

    QCOMPARE(game->folder.savefileBytes(),
             QByteArray("\r\n0\r\n0\r\n//Types of aliens amount:\r\n0 owned\r\n0 owned\r\n0 owned\r\n"
                        "0 owned\r\nFALSE\r\n//Coins per tap, Tapping Power Level:\r\n1\r\n1\r\n"
                        "//Facebook Like, Twitter Follow:\r\nFALSE\r\nFALSE\r\n"));
    QCOMPARE(Form1->PlayerName->text(), QString());
    QCOMPARE(Form1->PlayerName->placeholderText(), QStringLiteral("Enter a Player Name"));
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("0"));
    QCOMPARE(Form1->TotalAliens->text(), QStringLiteral("0"));
    for (QLabel *owned : {Form5->StandardAlien, Form5->MutantStandardAlien, Form5->GiantAlien, Form5->MutantGiantAlien})
        QCOMPARE(owned->text(), QStringLiteral("0 owned"));
    QVERIFY(!Form1->Switch1->isChecked());
    QCOMPARE(Form3->Coins_per_tap->text(), QStringLiteral("1 coin per tap"));
    QCOMPARE(Form3->TappingPowerLevel->text(), QStringLiteral("Level 1"));
    // The cost shown is twice the level, so 2 at level 1; the rows of the next test have 8 at
    // level 4 and 24 at level 12.
    QCOMPARE(Form3->TappingPowerUpgradeCost->text(), QStringLiteral("2 coins"));
    QVERIFY(Form3->FacebookButton->isEnabled());
    QVERIFY(Form3->TwitterButton->isEnabled());
    // Both shop screens exist and are filled in as soon as the game starts, though neither is
    // shown yet.
    QVERIFY(!Form3->isVisible());
    QVERIFY(!Form5->isVisible());
}

// Only the exact texts count: "FALSE" for the switch, "TRUE" for a bonus.
void TestSavegame::loadReadsEachLineByItsRule_data()
{
    QTest::addColumn<LineChanges>("lines");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<bool>("facebookClaimed");
    QTest::addColumn<bool>("twitterClaimed");
    QTest::addColumn<QString>("coinsPerTap");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("cost");

    const QString one = QStringLiteral("1 coin per tap");
    QTest::newRow("defaults") << LineChanges{} << false << false << false << one << "Level 1" << "2 coins";
    QTest::newRow("switch TRUE") << LineChanges{{Progress::CapitalLetters, "TRUE"}} << true << false << false << one << "Level 1" << "2 coins";
    // The two rules lean opposite ways. The switch is off for "FALSE" alone, so "false" and "YES"
    // turn it on; a bonus is claimed for "TRUE" alone, so "true" leaves it unclaimed.
    QTest::newRow("switch false") << LineChanges{{Progress::CapitalLetters, "false"}} << true << false << false << one << "Level 1" << "2 coins";
    QTest::newRow("switch YES") << LineChanges{{Progress::CapitalLetters, "YES"}} << true << false << false << one << "Level 1" << "2 coins";
    QTest::newRow("facebook TRUE") << LineChanges{{Progress::FacebookBonusClaimed, "TRUE"}} << false << true << false << one << "Level 1" << "2 coins";
    QTest::newRow("facebook true") << LineChanges{{Progress::FacebookBonusClaimed, "true"}} << false << false << false << one << "Level 1" << "2 coins";
    QTest::newRow("twitter TRUE") << LineChanges{{Progress::TwitterBonusClaimed, "TRUE"}} << false << false << true << one << "Level 1" << "2 coins";
    // Coins per tap is shown as the text in the file, not as a number: "01" keeps its zero and
    // takes the plural, and an empty line leaves just the words with their leading space.
    QTest::newRow("tap 01") << LineChanges{{Progress::CoinsPerTap, "01"}} << false << false << false << "01 coins per tap" << "Level 1" << "2 coins";
    QTest::newRow("tap 12") << LineChanges{{Progress::CoinsPerTap, "12"}} << false << false << false << "12 coins per tap" << "Level 1" << "2 coins";
    QTest::newRow("tap empty") << LineChanges{{Progress::CoinsPerTap, ""}} << false << false << false << " coins per tap" << "Level 1" << "2 coins";
    QTest::newRow("level 4") << LineChanges{{Progress::TappingPowerLevel, "4"}} << false << false << false << one << "Level 4" << "8 coins";
    QTest::newRow("level 12") << LineChanges{{Progress::TappingPowerLevel, "12"}} << false << false << false << one << "Level 12" << "24 coins";
}

void TestSavegame::loadReadsEachLineByItsRule()
{
    QFETCH(LineChanges, lines);
    game->folder.writeSavefileWith(lines);
    game->start();

    QTEST(Form1->Switch1->isChecked(), "capitals");
    // A claimed bonus disables its button, hence the negation.
    QTEST(!Form3->FacebookButton->isEnabled(), "facebookClaimed");
    QTEST(!Form3->TwitterButton->isEnabled(), "twitterClaimed");
    QTEST(Form3->Coins_per_tap->text(), "coinsPerTap");
    QTEST(Form3->TappingPowerLevel->text(), "level");
    QTEST(Form3->TappingPowerUpgradeCost->text(), "cost");
    // Loading is not a change of the player's: the file is left as it was.
    QStringList expected = DefaultSavefileLines();
    // SavefileLineOf counts from 1 and the list from 0: the capital letters switch is on the ninth
    // line, so its text goes to index 8.
    for (const auto &[value, text] : lines)
        expected[SavefileLineOf(value) - 1] = text;
    QCOMPARE(game->folder.savefileLines(), expected);
}

// A file cut short shows empty texts from where it ends (here: no level at all
// would stop the start, so it ends just after the level).
void TestSavegame::shortFileLoadsEmptyTexts()
{
    // Twelve lines, with "x" where two headings belong, which shows that headings are not checked
    // on load. The two bonus lines are missing and read as empty, which is not "TRUE", so both
    // buttons stay enabled.
    game->folder.writeSavefile({"Ann", "", "7", "x", "2 owned", "", "", "", "FALSE", "x", "3", "3"});
    game->start();

    QCOMPARE(Form1->PlayerName->text(), QStringLiteral("Ann"));
    QCOMPARE(Form1->TotalCoins->text(), QString());
    QCOMPARE(Form1->TotalAliens->text(), QStringLiteral("7"));
    QCOMPARE(Form5->StandardAlien->text(), QStringLiteral("2 owned"));
    QCOMPARE(Form5->MutantStandardAlien->text(), QString());
    QCOMPARE(Form3->TappingPowerLevel->text(), QStringLiteral("Level 3"));
    QVERIFY(Form3->FacebookButton->isEnabled());
    QVERIFY(Form3->TwitterButton->isEnabled());
}

// A level that is not a number, or below 1, stops the start with the
// conversion error, and the start-up report names the file.
void TestSavegame::invalidLevelStopsTheLoad_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");

    QStringList badLevel = DefaultSavefileLines();
    badLevel[SavefileLineOf(Progress::TappingPowerLevel) - 1] = QStringLiteral("lots");
    QTest::newRow("words") << badLevel << "'lots' is not a valid integer value";
    // The level's line is missing here, so its text is empty and fails the conversion just as a
    // word does.
    QTest::newRow("file cut short") << QStringList{"Ann", "5"} << "'' is not a valid integer value";
    // A level below 1 would make the next upgrade free or pay the player.
    for (const char *level : {"0", "-1", "$FFFFFFFF", "-2147483648"}) {
        // A fresh copy for each row, so that the level is the one bad line in it. These texts get
        // through the conversion and are refused for their value, which is why the message differs
        // from the one above.
        QStringList lowLevel = DefaultSavefileLines();
        lowLevel[SavefileLineOf(Progress::TappingPowerLevel) - 1] = QString::fromLatin1(level);
        // The message quotes the text as it stands in the file, so "$FFFFFFFF" is not turned into
        // a number there.
        QTest::addRow("level %s", level) << lowLevel << QStringLiteral("'%1' is not a valid tapping power level").arg(level);
    }
}

void TestSavegame::invalidLevelStopsTheLoad()
{
    QFETCH(QStringList, lines);
    game->folder.writeSavefile(lines);
    // Taken before the start, to show at the end that a refused file is neither replaced by the
    // defaults nor rewritten.
    const QByteArray before = game->folder.savefileBytes();
    try {
        game->start();
        // Reached only when the start returns without throwing.
        QFAIL("the start went on");
    } catch (const GameError &error) {
        QTEST(error.message(), "message");
        QCOMPARE(error.whereToLook(), QStringLiteral("File: Savefile.txt\nFolder searched: ") + game->folder.path());
    }
    QCOMPARE(game->folder.savefileBytes(), before);
}

// A save writes all fifteen lines from the texts as they stand.
void TestSavegame::saveWritesEveryProgressText()
{
    game->start();
    Form1->PlayerName->setText(QStringLiteral("Ann Lee"));
    GameProgress->setText(Progress::TotalCoins, QStringLiteral("1234"));
    GameProgress->setText(Progress::TotalAliens, QStringLiteral("3"));
    GameProgress->setText(Progress::StandardAlien, QStringLiteral("1 owned"));
    GameProgress->setText(Progress::MutantStandardAlien, QStringLiteral("0 owned"));
    GameProgress->setText(Progress::GiantAlien, QStringLiteral("2 owned"));
    // An alien count is saved as the text it is, without being read as a number.
    GameProgress->setText(Progress::MutantGiantAlien, QStringLiteral("not a number"));
    Form1->Switch1->setChecked(true);
    // The words around a number are dropped on saving: "12 coins per tap" and "Level 12" each
    // become "12".
    GameProgress->setText(Progress::CoinsPerTap, QStringLiteral("12 coins per tap"));
    GameProgress->setText(Progress::TappingPowerLevel, QStringLiteral("Level 12"));
    // Only one of the two bonuses is set, so a save that swapped their lines would show.
    GameProgress->setOn(Progress::TwitterBonusClaimed, true);

    SaveProgress();

    QCOMPARE(game->folder.savefileLines(),
             (QStringList{"Ann Lee", "1234", "3", "//Types of aliens amount:", "1 owned", "0 owned", "2 owned",
                          "not a number", "TRUE", "//Coins per tap, Tapping Power Level:", "12", "12",
                          "//Facebook Like, Twitter Follow:", "FALSE", "TRUE"}));
}

// A save that cannot be written is shown; the old file and the new texts stay.
void TestSavegame::failedSaveKeepsTheFileAndTheTexts()
{
    game->start();
    const QByteArray before = game->folder.savefileBytes();
    {
        // The limit lasts to the end of this block: the save set off by the key falls inside it
        // and fails, while the one after the block can succeed.
        FileSizeLimit fullDisk;
        QTest::keyClicks(Form1->PlayerName, QStringLiteral("A"));
    }
    QCOMPARE(game->dialogs.errors.size(), 1);
    QVERIFY(game->dialogs.errors[0].startsWith(QStringLiteral("Cannot write")));
    QCOMPARE(Form1->PlayerName->text(), QStringLiteral("A"));
    QCOMPARE(game->folder.savefileBytes(), before);

    // The next save point tries again.
    QTest::keyClicks(Form1->PlayerName, QStringLiteral("n"));
    // A save writes the whole name as it stands, so the "A" whose own save failed reaches the file
    // along with the "n".
    QCOMPARE(game->folder.savedLine(Progress::PlayerName), QStringLiteral("An"));
}

// A folder where the file should be makes every save fail, as root too.
void TestSavegame::folderInPlaceOfTheFileFailsTheSave()
{
    game->start();
    // The file has to go first, since a folder cannot be made under a name already taken.
    QVERIFY(QFile::remove(game->folder.filePath(SavefileName)));
    QVERIFY(QDir(game->folder.path()).mkdir(SavefileName));
    // Called directly, so the GameError reaches the test itself instead of ending up among the
    // session's recorded dialogs.
    QVERIFY_THROWS_EXCEPTION(GameError, SaveProgress());
}

// With the disk slow to answer, keys in the name field and clicks on the
// switch are taken at once, and their saves waiting together are written
// once, with the newest name and state; should that write fail, its error
// box comes after it, once.
void TestSavegame::slowDiskNeverHoldsTheNameField_data()
{
    QTest::addColumn<bool>("savesFail");
    QTest::newRow("saved") << false;
    QTest::newRow("save fails") << true;
}

void TestSavegame::slowDiskNeverHoldsTheNameField()
{
    using namespace std::chrono_literals;
    QFETCH(bool, savesFail);
    game->start();
    Form1->TabControl1->setCurrentIndex(1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    if (savesFail)
        game->breakSaves();
    SaveWriter &writer = *GameSaves();
    // Writes are counted from here, so that any made during the start do not matter.
    const int writesBefore = writer.writesMade();

    // A save point that waited for its write would wait out this patience
    // and find the write made.
    writer.hold(5s);
    // Three keys and one click make four changes to save, yet the count after the release goes up
    // by one.
    QTest::keyClicks(Form1->PlayerName, QStringLiteral("Ann"));
    QTest::mouseClick(Form1->Switch1, Qt::LeftButton);
    QCOMPARE(Form1->PlayerName->text(), QStringLiteral("Ann"));
    QVERIFY(Form1->Switch1->isChecked());
    QCOMPARE(writer.writesMade(), writesBefore);
    // Even with saves broken there is no error yet, because the failing write has not been made.
    QCOMPARE(game->dialogs.errors, QStringList());

    writer.release();
    // The hold is lifted before this wait so that the write can go ahead; the count is compared
    // only once it is done.
    writer.waitForWrites();
    // A write that fails counts as made too, so both rows expect the same number.
    QCOMPARE(writer.writesMade(), writesBefore + 1);
    if (savesFail) {
        // The error box may come a little after the write, so this keeps trying while events run.
        // Comparing the whole list also catches a second box.
        QTRY_COMPARE(game->dialogs.errors,
                     QStringList{QStringLiteral("Cannot write Savefile.txt: Filename refers to a directory")});
        game->mendSaves();
        // Backspace turns "Ann" into "An", a new change whose save can succeed now that saves are
        // mended.
        QTest::keyClick(Form1->PlayerName, Qt::Key_Backspace);
        QCOMPARE(game->folder.savedLine(Progress::PlayerName), QStringLiteral("An"));
    } else {
        QCOMPARE(game->folder.savedLine(Progress::PlayerName), QStringLiteral("Ann"));
        QCOMPARE(game->folder.savedLine(Progress::CapitalLetters), QStringLiteral("TRUE"));
        QCOMPARE(game->dialogs.errors, QStringList());
    }
}

// Keys typed in the name field while its saves fail, in one go or at a
// player's pace, all stay in the name; the fault is told once, aside, and the
// whole name is saved at the first key once the fault is gone.
void TestSavegame::failingNameSavesAreToldOnceAndTheKeysKept_data()
{
    QTest::addColumn<bool>("waitForEachSave");
    QTest::newRow("20 fast keys") << false;
    QTest::newRow("20 keys at a player's pace") << true;
}

void TestSavegame::failingNameSavesAreToldOnceAndTheKeysKept()
{
    QFETCH(bool, waitForEachSave);
    game->start();
    Form1->TabControl1->setCurrentIndex(1);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->PlayerName->setFocus();
    game->breakSaves();

    const QString typed = QStringLiteral("AnnLeeWithTwentyKeys");
    QCOMPARE(typed.size(), 20);
    for (const QChar key : typed) {
        QTest::keyClick(Form1->windowHandle(), key.toLatin1());
        if (waitForEachSave) {
            WaitForSaves();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
    }
    WaitForSaves();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    const QString fault = QStringLiteral("Cannot write Savefile.txt: Filename refers to a directory");
    QCOMPARE(game->dialogs.errors, QStringList{fault});
    QCOMPARE(game->dialogs.errorsAside, QStringList{fault});
    QCOMPARE(Form1->PlayerName->text(), typed);

    game->mendSaves();
    QTest::keyClick(Form1->windowHandle(), '!');
    QCOMPARE(game->folder.savedLine(Progress::PlayerName), typed + u'!');
    QCOMPARE(game->dialogs.errors.size(), 1);
}

// Control characters in a name, pasted or arriving with a typed key, never
// reach the file: Ctrl-Z there would end the file when it is read back.
void TestSavegame::nameWithControlCharactersSavesAFileThatLoads_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("pasted") << true;
    QTest::newRow("typed") << false;
}

void TestSavegame::nameWithControlCharactersSavesAFileThatLoads()
{
    QFETCH(bool, pasted);
    // Nine characters, three of them control characters: one in the middle and two at the end.
    // "AnnLee" must be left, so the letters after the first control character have to survive.
    const QString name = QStringLiteral("Ann\x1A" "Lee\x7F\x01");
    // The coins stand on the line after the name, so a file ended early by the name would lose
    // them on the second start.
    game->folder.writeSavefileWith({{Progress::TotalCoins, "40"}});
    game->start();
    if (pasted) {
        QApplication::clipboard()->setText(name);
        // Reading the text back shows whether the clipboard works at all; if not, only the pasted
        // row is skipped.
        if (QApplication::clipboard()->text() != name)
            QSKIP("this platform has no clipboard");
        QTest::keyClick(Form1->PlayerName, Qt::Key_V, Qt::ControlModifier);
    } else {
        // The event carries the whole name as its text, which a simulated key click of a single
        // character could not do.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, name);
        QApplication::sendEvent(Form1->PlayerName, &press);
    }
    QCOMPARE(game->folder.savedLine(Progress::PlayerName), QStringLiteral("AnnLee"));

    // The screens go but the session and its folder stay, so the second start reads the file just
    // saved. Form1 must be looked up anew afterwards, as the old window is gone.
    DestroyScreens();
    game->start();
    QCOMPARE(Form1->PlayerName->text(), QStringLiteral("AnnLee"));
    QCOMPARE(Form1->TotalCoins->text(), QStringLiteral("40"));
    // The file still has its fifteen lines, so nothing in the name added or cut one.
    QCOMPARE(game->folder.savefileLines().size(), 15);
}

// Makes the application that widgets need and runs the slots. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestSavegame)
#include "tst_savegame.moc"
