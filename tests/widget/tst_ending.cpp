#include "GameEndings.h"
#include "GameFolder.h"
#include "RecordingDialogs.h"

#include "screens/Game.h"
#include "screens/RunGame.h"
#include "widgets/ClickablePicture.h"
#include "widgets/LabelNumber.h"
#include "widgets/TypingLineEdit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <csignal>

// Every way the game ends counts each coin exactly once, with the game run as
// the program runs it (RunGame): the home window closed with another screen
// open, a signal, or the application told to quit as a logout does. The save
// file is read after RunGame has returned.

namespace {

// What the player has open when the game is told to end.
enum class Open { Nothing, TappingVisit, AlienBought, TypingGame };
// How it is told.
// The Earth, tapped as the window system delivers clicks: each tap away from
// the last, so that none is taken for a double click.
void tapEarth(int taps)
{
    const QPoint centre = Form4->Image3->mapTo(Form4, Form4->Image3->rect().center());
    for (int tap = 0; tap < taps; ++tap)
        QTest::mouseClick(Form4->windowHandle(), Qt::LeftButton, {}, centre + QPoint(-50 + 25 * (tap % 5), 0));
}

void open(Open what)
{
    switch (what) {
    case Open::Nothing:
        break;
    case Open::TappingVisit:
        QTest::mouseClick(Form1->Button5, Qt::LeftButton);
        QTest::mouseClick(Form3->Button3, Qt::LeftButton);
        tapEarth(3);
        QCOMPARE(Form4->Coins->text(), QStringLiteral("3"));
        break;
    case Open::AlienBought:
        QTest::mouseClick(Form1->Button4, Qt::LeftButton);
        QTest::mouseClick(Form5->Button3, Qt::LeftButton);
        QCOMPARE(Form5->TotalAliens->text(), QStringLiteral("1"));
        break;
    case Open::TypingGame:
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QTest::keyClicks(Form2->WordEdit, Form2->WordLabel->text());
        QCOMPARE(Form2->Coins->text(), QStringLiteral("4"));
        break;
    }
}

// The screens on show, home first.
QList<QWidget *> shownScreens()
{
    QList<QWidget *> shown;
    for (QWidget *screen : std::initializer_list<QWidget *>{Form1, Form2, Form3, Form4, Form5}) {
        if (screen->isVisible())
            shown.append(screen);
    }
    return shown;
}

} // namespace

class TestEnding : public QObject
{
    Q_OBJECT

private slots:
    void everyEndingCountsEachCoinOnce_data();
    void everyEndingCountsEachCoinOnce();
};

void TestEnding::everyEndingCountsEachCoinOnce_data()
{
    QTest::addColumn<Open>("opened");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("coins");
    QTest::addColumn<QString>("aliens");
    QTest::addColumn<QString>("standardAliens");

    QTest::newRow("nothing open, home closed") << Open::Nothing << Ending::ClosingHome << "500" << "0" << "0 owned";
    QTest::newRow("tapping visit, home closed") << Open::TappingVisit << Ending::ClosingHome << "503" << "0" << "0 owned";
    QTest::newRow("alien bought, home closed") << Open::AlienBought << Ending::ClosingHome << "400" << "1" << "1 owned";
    QTest::newRow("typing game, home closed") << Open::TypingGame << Ending::ClosingHome << "500" << "0" << "0 owned";
    QTest::newRow("tapping visit, SIGTERM") << Open::TappingVisit << Ending::Sigterm << "503" << "0" << "0 owned";
    QTest::newRow("alien bought, SIGTERM") << Open::AlienBought << Ending::Sigterm << "400" << "1" << "1 owned";
    QTest::newRow("tapping visit, application quit")
        << Open::TappingVisit << Ending::ApplicationQuit << "503" << "0" << "0 owned";
    QTest::newRow("alien bought, application quit")
        << Open::AlienBought << Ending::ApplicationQuit << "400" << "1" << "1 owned";
}

void TestEnding::everyEndingCountsEachCoinOnce()
{
    QFETCH(Open, opened);
    QFETCH(Ending, ending);
    QFETCH(QString, coins);
    QFETCH(QString, aliens);
    QFETCH(QString, standardAliens);

    GameFolder folder;
    folder.writeSavefileWith({{Progress::TotalCoins, QStringLiteral("500")}});
    RecordingDialogs dialogs;

    // The player's part, once the game is on the screen. The game ends its
    // event loop closing nothing: no screen's own close hook runs behind the
    // ending's back.
    QList<QWidget *> shownBefore;
    QList<QWidget *> shownAtTheEnd;
    QTimer::singleShot(0, [&] {
        open(opened);
        shownBefore = shownScreens();
        EndGameAs(ending);
    });
    const QMetaObject::Connection loopEnds =
        connect(qApp, &QCoreApplication::aboutToQuit, [&] { shownAtTheEnd = shownScreens(); });
    constexpr int GameWentOn = -1;
    QTimer patience;
    patience.setSingleShot(true);
    connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(GameWentOn); });
    patience.start(5000);
    const int exitCode = RunGame(QFile::encodeName(folder.path()));
    patience.stop();
    disconnect(loopEnds);

    QCOMPARE(exitCode, 0);
    QCOMPARE(dialogs.errors, QStringList());
    QCOMPARE(dialogs.questions, QStringList());
    QVERIFY(!shownBefore.isEmpty());
    QCOMPARE(shownAtTheEnd, shownBefore);
    const QStringList lines = folder.savefileLines();
    QCOMPARE(lines.size(), 15);
    QCOMPARE(folder.savedLine(Progress::TotalCoins), coins);
    QCOMPARE(folder.savedLine(Progress::TotalAliens), aliens);
    QCOMPARE(folder.savedLine(Progress::StandardAlien), standardAliens);
}

QTEST_MAIN(TestEnding)
#include "tst_ending.moc"
