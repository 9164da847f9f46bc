#include "GameSession.h"
#include "PicturePlugins.h"

#include "windows/GameWindow.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

#include <QPushButton>
#include <QTest>

// The help buttons' icon, the game's own drawing, and a start of
// the game that loads none of Qt's picture decoders for it.
class TestHelpIcon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void helpIconIsTheDrawing_data();
    void helpIconIsTheDrawing();
    void disabledHelpIconLooksDisabled();
    void screensLoadNoPictureDecoders();

private:
    GameSession *m_game = nullptr;
};

namespace {

QPushButton *helpButtonOf(GameWindow *screen)
{
    for (QPushButton *button : screen->findChildren<QPushButton *>()) {
        if (button->accessibleName() == u"Help")
            return button;
    }
    return nullptr;
}

// How many of the image's pixels are fully opaque, and how many fully clear.
QPair<int, int> opaqueAndClear(const QImage &image)
{
    QPair<int, int> counts;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const int alpha = qAlpha(pixels.pixel(x, y));
            counts.first += alpha == 255;
            counts.second += alpha == 0;
        }
    }
    return counts;
}

} // namespace

void TestHelpIcon::init()
{
    m_game = new GameSession;
    m_game->start();
}

void TestHelpIcon::cleanup()
{
    delete m_game;
    m_game = nullptr;
}

void TestHelpIcon::helpIconIsTheDrawing_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("as the buttons show it") << 45;
    QTest::newRow("small") << 16;
    QTest::newRow("twice as large") << 90;
}

// A round disc: opaque in the middle, clear in the corners, at every size.
void TestHelpIcon::helpIconIsTheDrawing()
{
    QFETCH(int, size);
    for (GameWindow *screen : std::initializer_list<GameWindow *>{Form2, Form3, Form4, Form5}) {
        QPushButton *help = helpButtonOf(screen);
        QVERIFY(help);
        const QImage icon = help->icon().pixmap(QSize(size, size)).toImage();
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        const auto [opaque, clear] = opaqueAndClear(icon);
        // A disc fills about three quarters of its square.
        QVERIFY2(opaque > size * size / 2 && clear > size * size / 20,
                 qPrintable(QStringLiteral("%1 opaque, %2 clear").arg(opaque).arg(clear)));
    }
}

void TestHelpIcon::disabledHelpIconLooksDisabled()
{
    const QIcon icon = helpButtonOf(Form2)->icon();
    const QImage normal = icon.pixmap(QSize(45, 45)).toImage();
    const QImage disabled = icon.pixmap(QSize(45, 45), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
    QCOMPARE(qAlpha(disabled.pixel(22, 22)), 255);
}

// Every screen shown with its help button painted: the process has loaded no
// image or icon plugin of Qt.
void TestHelpIcon::screensLoadNoPictureDecoders()
{
    for (GameWindow *screen : std::initializer_list<GameWindow *>{Form2, Form3, Form4, Form5}) {
        screen->Open();
        QVERIFY(!screen->grab().isNull());
        screen->hide();
    }
    QCOMPARE(LoadedPicturePlugins(), QStringList());
}

QTEST_MAIN(TestHelpIcon)
#include "tst_helpicon.moc"
