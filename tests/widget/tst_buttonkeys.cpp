#include "GameSession.h"

#include "widgets/GameButton.h"
#include "widgets/ToggleSwitch.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <memory>

class TestButtonKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysPressEveryButtonOnce_data();
    void keysPressEveryButtonOnce();
    void unmarkedRepeatsOfEnterPressNoMore_data();
    void unmarkedRepeatsOfEnterPressNoMore();
};

namespace {

QWidget *screenCalled(const QString &name)
{
    const QList<QWidget *> screens{Form1, Form2, Form3, Form4, Form5};
    const QStringList names{QStringLiteral("home"), QStringLiteral("typing"), QStringLiteral("coin shop"),
                            QStringLiteral("tapping"), QStringLiteral("alien shop")};
    return screens.value(names.indexOf(name));
}

// A key as the window system delivers it: pressed, perhaps repeated while
// held, and let go.
void press(QWidget *widget, Qt::Key key, bool repeated)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QTest::simulateEvent(widget, true, key, Qt::NoModifier, text, repeated);
    QTest::simulateEvent(widget, false, key, Qt::NoModifier, text, repeated);
}

} // namespace

// Space, Return and Enter on the keypad press any button of any screen
// (the capital-letters switch too) once per press; a key held down, which
// repeats, presses it no more.
void TestButtonKeys::keysPressEveryButtonOnce_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Qt::Key>("key");

    for (const char *screen : {"home", "typing", "coin shop", "tapping", "alien shop"}) {
        QTest::addRow("%s, Space", screen) << QString::fromLatin1(screen) << Qt::Key_Space;
        QTest::addRow("%s, Return", screen) << QString::fromLatin1(screen) << Qt::Key_Return;
        QTest::addRow("%s, Enter", screen) << QString::fromLatin1(screen) << Qt::Key_Enter;
    }
}

void TestButtonKeys::keysPressEveryButtonOnce()
{
    QFETCH(QString, screen);
    QFETCH(Qt::Key, key);

    GameSession session;
    session.start();
    QList<QAbstractButton *> buttons = screenCalled(screen)->findChildren<QAbstractButton *>();
    // The tab bar's own scroll arrows are Qt's, never shown here.
    buttons.removeIf([](const QAbstractButton *button) { return qobject_cast<QTabBar *>(button->parent()); });
    QVERIFY(!buttons.isEmpty());
    for (QAbstractButton *button : std::as_const(buttons)) {
        // Only the press is looked at here: what each button does is tested
        // with its screen.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        const QString which = button->accessibleName().isEmpty() ? button->text() : button->accessibleName();

        press(button, key, false);
        QVERIFY2(clicked.count() == 1, qPrintable(which));
        press(button, key, true);
        press(button, key, true);
        QVERIFY2(clicked.count() == 1, qPrintable(which));
        press(button, key, false);
        QVERIFY2(clicked.count() == 2, qPrintable(which));
    }
}

// On X11 a held key repeats as a release and a press at the same moment,
// which Qt does not always mark as repeated: such a press of Enter
// is no press of the button.
void TestButtonKeys::unmarkedRepeatsOfEnterPressNoMore_data()
{
    QTest::addColumn<bool>("isSwitch");

    QTest::newRow("button") << false;
    QTest::newRow("switch") << true;
}

void TestButtonKeys::unmarkedRepeatsOfEnterPressNoMore()
{
    QFETCH(bool, isSwitch);

    std::unique_ptr<QAbstractButton> button;
    if (isSwitch)
        button = std::make_unique<ToggleSwitch>();
    else
        button = std::make_unique<GameButton>(QStringLiteral("Buy"));
    QSignalSpy clicked(button.get(), &QAbstractButton::clicked);
    const auto send = [&button](QEvent::Type type, quint64 moment) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        key.setTimestamp(moment);
        QCoreApplication::sendEvent(button.get(), &key);
    };

    send(QEvent::KeyPress, 1000);
    send(QEvent::KeyRelease, 1500);
    send(QEvent::KeyPress, 1500);
    send(QEvent::KeyRelease, 1540);
    send(QEvent::KeyPress, 1540);
    QCOMPARE(clicked.count(), 1);

    send(QEvent::KeyRelease, 1580);
    send(QEvent::KeyPress, 1700);
    QCOMPARE(clicked.count(), 2);
}

QTEST_MAIN(TestButtonKeys)
#include "tst_buttonkeys.moc"
