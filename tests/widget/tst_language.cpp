/*
 * Drives the game's forms through a GameSession and compares the words they show with one column
 * of a table that holds each text in English, German and French. The column is chosen once from
 * the environment, and the translations are installed at the same point, before a session starts.
 * Qt Test runs init and cleanup around each data row, so each row has a session of its own. A test
 * puts a save or history file it needs into the session's folder first, then calls start, then
 * clicks and reads the forms.
 */
#include "GameSession.h"
#include "RecordingSoundModule.h"

#include "progress/GameHistory.h"
#include "progress/Progress.h"
#include "screens/GameFigures.h"
#include "screens/StatisticsPage.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"
#include "system/Translations.h"
#include "widgets/ProgressChart.h"
#include "widgets/TypingLineEdit.h"
#include "windows/Handler.h"

#include <QFile>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

// Run once for each language the game speaks, with the desktop's locale in
// LANG and the language the screens must then speak in
// ZEPHYRAND_TEST_LANGUAGE (en, de or fr): the game's texts and Qt's
// follow the desktop, the progress texts and the save file do not.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screensSpeakTheDesktopsLanguage_data();
    void screensSpeakTheDesktopsLanguage();
    void boxButtonsSpeakTheDesktopsLanguage();
    void progressTextsAndSavesStayTheGames();
    void gameFiguresSpeakTheDesktopsLanguageButTheHistoryStaysTheGames();
    void chartCountsItsGamesInTheDesktopsLanguage_data();
    void chartCountsItsGamesInTheDesktopsLanguage();

private:
    // Index into each expected list: 0 for en, 1 for de, 2 for fr. Set once in initTestCase and
    // only read afterwards.
    int m_language = 0;
    std::unique_ptr<GameSession> m_session;
};

namespace {

using Shown = std::function<QString()>;

// The languages in the order of the table's columns.
const QStringList Languages{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};

} // namespace

// Lets QTest::addColumn take the function type as a column. The macro specialises a Qt template
// and so stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

void TestLanguage::initTestCase()
{
    // indexOf gives -1 when the variable is unset or holds another word. The check below then
    // fails and Qt Test runs none of the tests, which would otherwise index their lists with -1.
    m_language = int(Languages.indexOf(qEnvironmentVariable("ZEPHYRAND_TEST_LANGUAGE")));
    QVERIFY2(m_language >= 0, "ZEPHYRAND_TEST_LANGUAGE is en, de or fr");
    // As the game does at its start.
    InstallTranslations();
}

void TestLanguage::init()
{
    m_session = std::make_unique<GameSession>();
}

void TestLanguage::cleanup()
{
    m_session.reset();
}

// A text of each screen, of each kind: captions, buttons, tabs, the prompt,
// the screens' names and the controls' names for screen readers.
void TestLanguage::screensSpeakTheDesktopsLanguage_data()
{
    // The text is fetched by a function, not stored as a string, because Qt Test builds the rows
    // before init has made a session. The lambdas are wrapped in Shown so that their type matches
    // the column's, which Qt Test checks.
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("home tab") << Shown([] { return Form1->TabControl1->tabText(0); })
                              << QStringList{"Home", "Start", "Accueil"};
    QTest::newRow("about tab") << Shown([] { return Form1->TabControl1->tabText(2); })
                               << QStringList{"About", "Info", "À propos"};
    QTest::newRow("statistics tab") << Shown([] { return Form1->TabControl1->tabText(3); })
                                    << QStringList{"Statistics", "Statistik", "Statistiques"};
    QTest::newRow("no games yet") << Shown([] {
        Form1->TabControl1->setCurrentIndex(3);
        return Form1->Statistics->Games->text();
    }) << QStringList{"No games played yet. Finish a 90-second game and your speed and accuracy show here.",
                      "Noch keine Spiele gespielt. Beende ein 90-Sekunden-Spiel, dann stehen hier dein Tempo und "
                      "deine Genauigkeit.",
                      "Aucune partie jouée pour l’instant. Termine une partie de 90 secondes et ta vitesse et ta "
                      "précision s’afficheront ici."};
    QTest::newRow("difficulty") << Shown([] { return Form1->Button2->text(); })
                                << QStringList{"Medium", "Mittel", "Moyen"};
    QTest::newRow("name prompt") << Shown([] { return Form1->PlayerName->placeholderText(); })
                                 << QStringList{"Enter a Player Name", "Gib einen Spielernamen ein",
                                                "Saisis un nom de joueur"};
    QTest::newRow("home's name") << Shown([] { return Form1->accessibleName(); })
                                 << QStringList{"Zephyrand – Home", "Zephyrand – Start", "Zephyrand – Accueil"};
    QTest::newRow("coin shop's name") << Shown([] { return Form3->accessibleName(); })
                                      << QStringList{"Zephyrand – Get More Coins", "Zephyrand – Mehr Münzen",
                                                     "Zephyrand – Plus de pièces"};
    QTest::newRow("upgrade button") << Shown([] { return Form3->Button7->text(); })
                                    << QStringList{"Upgrade", "Upgrade", "Améliorer"};
    QTest::newRow("back's name") << Shown([] { return Form3->Button1->accessibleName(); })
                                 << QStringList{"Back", "Zurück", "Retour"};
    // The French strings write the no-break space before a colon as an escape, because an ordinary
    // space would look the same in the source and fail the comparison.
    QTest::newRow("typing caption") << Shown([] { return Form2->Label1->text(); })
                                    << QStringList{"Typing Easy", "Tippen: Leicht", "Frappe\u00a0: Facile"};
    QTest::newRow("typing speed") << Shown([] { return Form2->Figures->Speed->text(); })
                                  << QStringList{"Speed: 0 characters a minute (0 words)",
                                                 "Tempo: 0 Zeichen pro Minute (0 Wörter)",
                                                 "Vitesse\u00a0: 0 caractères par minute (0 mots)"};
    // SlipNews takes the typed character first and the wanted one second. In the row below, a null
    // QChar as the wanted one means that the text had already ended, which gives the wording for
    // one too many.
    QTest::newRow("wrong letter's news") << Shown([] { return GameFigures::SlipNews(u's', u'A'); })
                                         << QStringList{"s for capital A", "s statt groß A", "s au lieu de A majuscule"};
    QTest::newRow("letter past the end") << Shown([] { return GameFigures::SlipNews(u' ', QChar()); })
                                         << QStringList{"space, one too many", "Leerzeichen, eins zu viel",
                                                        "espace, une de trop"};
    QTest::newRow("tapping's name") << Shown([] { return Form4->accessibleName(); })
                                    << QStringList{"Zephyrand – Tapping", "Zephyrand – Antippen",
                                                   "Zephyrand – Toucher la Terre"};
    // The price is the game's own text form, as the shop shows it.
    QTest::newRow("alien's buy button")
        << Shown([] { return Form5->Button3->accessibleName(); })
        << QStringList{"Buy Standard Alien, 100 coins", "Standard-Alien kaufen, 100 coins",
                       "Acheter\u00a0: Alien standard, 100 coins"};
}

void TestLanguage::screensSpeakTheDesktopsLanguage()
{
    QFETCH(Shown, shown);
    QFETCH(QStringList, expected);

    m_session->start();
    QCOMPARE(shown(), expected[m_language]);
}

// Qt's own texts come in the desktop's language too.
void TestLanguage::boxButtonsSpeakTheDesktopsLanguage()
{
    // The box is never shown: its standard buttons get their texts as it is built. The ampersands
    // in the expected texts mark the shortcut letters, which text() returns too.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zephyrand"), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    const QStringList yes{"&Yes", "&Ja", "&Oui"};
    const QStringList no{"&No", "&Nein", "&Non"};
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes[m_language]);
    QCOMPARE(box.button(QMessageBox::No)->text(), no[m_language]);
}

// The progress texts are the game's data: the shops read the level and the
// counts back from them, and the save file holds them as the game wrote them,
// whatever the desktop's language.
void TestLanguage::progressTextsAndSavesStayTheGames()
{
    // The 102 coins are spent to the last one: the alien costs 100, which leaves 2 for the first
    // upgrade, and the saved total ends at 0. The file is written before start so that the game
    // opens with these coins.
    m_session->folder.writeSavefileWith({{Progress::TotalCoins, QStringLiteral("102")}});
    m_session->start();
    Form1->Button5Click();
    QTest::mouseClick(Form3->Button7, Qt::LeftButton);
    // One upgrade brings level 2, 2 coins per tap and a next price of 4 coins. These strings are
    // not looked up by m_language, so the same English must appear in all three languages.
    QCOMPARE(Form3->TappingPowerLevel->text(), QStringLiteral("Level 2"));
    QCOMPARE(Form3->TappingPowerUpgradeCost->text(), QStringLiteral("4 coins"));
    QCOMPARE(Form3->Coins_per_tap->text(), QStringLiteral("2 coins per tap"));
    QTest::mouseClick(Form3->Button1, Qt::LeftButton);

    Form1->Button4Click();
    QTest::mouseClick(Form5->Button3, Qt::LeftButton);
    QCOMPARE(Form5->StandardAlien->text(), QStringLiteral("1 owned"));
    QCOMPARE(m_session->dialogs.messages, QStringList());
    QTest::mouseClick(Form5->Button1, Qt::LeftButton);

    // The file keeps the level and the coins per tap as bare numbers, where the labels say "Level
    // 2" and "2 coins per tap", but the alien's line is the label's text as it stands.
    QCOMPARE(m_session->folder.savedLine(Progress::TotalCoins), QStringLiteral("0"));
    QCOMPARE(m_session->folder.savedLine(Progress::TappingPowerLevel), QStringLiteral("2"));
    QCOMPARE(m_session->folder.savedLine(Progress::CoinsPerTap), QStringLiteral("2"));
    QCOMPARE(m_session->folder.savedLine(Progress::StandardAlien), QStringLiteral("1 owned"));
    QCOMPARE(m_session->folder.savedLine(Progress::CapitalLetters), QStringLiteral("FALSE"));
}

// A game played to its end tells its result and the best on the Statistics
// tab in the player's language, while the history file keeps the game's own
// words, so a history reads the same whatever the language it was played in.
void TestLanguage::gameFiguresSpeakTheDesktopsLanguageButTheHistoryStaysTheGames()
{
    RecordingSoundModule sounds;
    m_session->start();
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    // Calls the timer's handler once for each second of the 90-second game, so that the test need
    // not wait for the clock. No key is pressed, which is why the best speed below is 0.
    for (int second = 0; second < 90; ++second)
        RunHandler([] { Form2->Timer1Timer(); });

    const QStringList firstGame{"Your first game on Easy: the best to beat.",
                                "Dein erstes Spiel (Leicht): die Bestleistung, die es zu schlagen gilt.",
                                "Ta première partie (Facile)\u00a0: le record à battre."};
    QCOMPARE(Form2->Figures->Comparison->text(), firstGame[m_language]);
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    Form1->TabControl1->setCurrentIndex(3);
    const QStringList bestSpeed{"Best speed on Easy: 0 a minute", "Bestes Tempo (Leicht): 0 pro Minute",
                                "Meilleure vitesse (Facile)\u00a0: 0 par minute"};
    QCOMPARE(Form1->Statistics->BestSpeed[0]->accessibleName(), bestSpeed[m_language]);

    GameHistory kept(m_session->folder.filePath(HistoryFileName));
    // On a mismatch QCOMPARE leaves the test, so front() below is not called on an empty list.
    QCOMPARE(kept.games().size(), 1u);
    QFile file(m_session->folder.filePath(HistoryFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are compared with the line made from the record just read. The match covers
    // the whole file, so it holds one line, ended by CR LF, and nothing else.
    QCOMPARE(QString::fromLatin1(file.readAll()),
             GameHistoryFormat::LineOf(kept.games().front()) + QStringLiteral("\r\n"));
    // LineOf makes the expected line above as well, so that comparison alone could pass with a
    // translated word; this one pins the difficulty to the English "Easy".
    QVERIFY(GameHistoryFormat::LineOf(kept.games().front()).contains(QStringLiteral(" Easy ")));
}

// The Statistics tab counts the chart's games with the plural of the
// desktop's language, one game as one, and dates them the language's way.
void TestLanguage::chartCountsItsGamesInTheDesktopsLanguage_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<QStringList>("caption");
    QTest::addColumn<QStringList>("missed");

    QTest::newRow("one game") << 1
        << QStringList{"Your last game:", "Dein letztes Spiel:", "Ta dernière partie\u00a0:"}
        << QStringList{"Missed most in your last game: e.", "In deinem letzten Spiel am häufigsten verfehlt: e.",
                       "Lettres les plus ratées sur ta dernière partie\u00a0: e."};
    QTest::newRow("two games") << 2
        << QStringList{"Your last 2 games, the newest on the right:", "Deine letzten 2 Spiele, das neueste rechts:",
                       "Tes 2 dernières parties, la plus récente à droite\u00a0:"}
        << QStringList{"Missed most in your last 2 games: e.", "In deinen letzten 2 Spielen am häufigsten verfehlt: e.",
                       "Lettres les plus ratées sur tes 2 dernières parties\u00a0: e."};
    QTest::newRow("fifty games") << 50
        << QStringList{"Your last 50 games, the newest on the right:", "Deine letzten 50 Spiele, das neueste rechts:",
                       "Tes 50 dernières parties, la plus récente à droite\u00a0:"}
        << QStringList{"Missed most in your last 50 games: e.", "In deinen letzten 50 Spielen am häufigsten verfehlt: e.",
                       "Lettres les plus ratées sur tes 50 dernières parties\u00a0: e."};
}

void TestLanguage::chartCountsItsGamesInTheDesktopsLanguage()
{
    QFETCH(int, games);
    QFETCH(QStringList, caption);
    QFETCH(QStringList, missed);

    QFile history(m_session->folder.filePath(HistoryFileName));
    QVERIFY(history.open(QIODevice::WriteOnly));
    for (int game = 0; game < games; ++game) {
        GameRecord record;
        // Noon of 3 January 2027, UTC: the same day in the tests' time zones.
        record.endedAt = 1798977600;
        // Ten letter keys with nine right leave one miss, given to e. It is the only letter
        // missed, so it is the whole answer whether 1, 2 or 50 games are added up.
        record.figures.seconds = 90;
        record.figures.letterKeys = 10;
        record.figures.rightKeys = 9;
        ++record.figures.misses[TypingFigures::LetterIndex(u'e')];
        history.write((GameHistoryFormat::LineOf(record) + QStringLiteral("\r\n")).toLatin1());
    }
    // Closing flushes the buffered lines to the file before the game opens it.
    history.close();
    m_session->start();
    Form1->TabControl1->setCurrentIndex(3);
    // Runs events until the pointer is set, since the lines below go through it.
    QTRY_VERIFY(Form1->Statistics);

    QCOMPARE(Form1->Statistics->ChartCaption->text(), caption[m_language]);
    QCOMPARE(Form1->Statistics->MissedMost->text(), missed[m_language]);
    // DayText is given the date directly, so this checks the format alone: English names the
    // month, German and French number it, and all put the day first.
    const QStringList day{"3 Jan", "3.1.", "3/1"};
    QCOMPARE(ProgressChart::DayText(QDate(2027, 1, 3)), day[m_language]);
}

// Makes the QApplication that the widgets need, then runs the slots. The moc file is included
// below because a class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
