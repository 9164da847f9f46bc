#include "GameSession.h"

#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

class TestButtonKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysPressEveryButtonOnce_data();
    void keysPressEveryButtonOnce();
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
    // The tab bar's own scroll arrows are the toolkit's, never shown here.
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

QTEST_MAIN(TestButtonKeys)
#include "tst_buttonkeys.moc"
