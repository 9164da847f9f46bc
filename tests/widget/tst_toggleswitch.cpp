#include "widgets/ToggleSwitch.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

class TestToggleSwitch : public QObject
{
    Q_OBJECT

private slots:
    void clickComesAfterTheStateChanged_data();
    void clickComesAfterTheStateChanged();
    void stateFromCodeIsNoClick();
    void screenReadersSeeACheckableButton();
};

// A click by mouse, Space or Return flips the switch first, so the handler
// sees the new state.
void TestToggleSwitch::clickComesAfterTheStateChanged_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("mouse") << Qt::Key_unknown;
    QTest::newRow("space") << Qt::Key_Space;
    QTest::newRow("return") << Qt::Key_Return;
}

void TestToggleSwitch::clickComesAfterTheStateChanged()
{
    QFETCH(Qt::Key, key);
    ToggleSwitch toggle;
    toggle.resize(369, 32);
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    QList<bool> seen;
    connect(&toggle, &ToggleSwitch::clicked, &toggle, [&] { seen.append(toggle.isChecked()); });

    for (int i = 0; i < 2; ++i) {
        if (key == Qt::Key_unknown)
            QTest::mouseClick(&toggle, Qt::LeftButton);
        else
            QTest::keyClick(&toggle, key);
    }
    QCOMPARE(seen, (QList<bool>{true, false}));
}

// Setting the state from code (as the load does) is not a click.
void TestToggleSwitch::stateFromCodeIsNoClick()
{
    ToggleSwitch toggle;
    QSignalSpy clicked(&toggle, &ToggleSwitch::clicked);
    toggle.setChecked(true);
    toggle.setChecked(false);
    QCOMPARE(clicked.count(), 0);
}

// The switch tells assistive technology that it is a checkable button and
// whether it is on.
void TestToggleSwitch::screenReadersSeeACheckableButton()
{
    ToggleSwitch toggle;
    toggle.setAccessibleName(QStringLiteral("Capital letters"));
    toggle.setChecked(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&toggle);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Capital letters"));
    QVERIFY(accessible->state().checkable);
    QVERIFY(accessible->state().checked);
    toggle.setChecked(false);
    QVERIFY(!accessible->state().checked);
}

QTEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"
