#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

// What a screen reader is told by an announcer: the news, as a notification
// appearing in a status line, nothing a sighted player sees. (That Orca
// speaks it is seen end to end, in e2e_orca.)
class TestAnnouncer : public QObject
{
    Q_OBJECT

private slots:
    void spellingCallsEachCapital_data();
    void spellingCallsEachCapital();
    void newsAppearsAsANotificationInAStatusLine();
};

namespace {

// What a screen reader finds where the announcer is: its role, and the role
// and name of the one thing in it.
struct Found
{
    QAccessible::Role role;
    QAccessible::Role inside;
    QString news;
    bool operator==(const Found &) const = default;
};

Found found(Announcer *announcer)
{
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(announcer);
    if (line->childCount() != 1)
        return {line->role(), QAccessible::NoRole, QString()};
    QAccessibleInterface *news = line->child(0);
    return {line->role(), news->role(), news->text(QAccessible::Name)};
}

} // namespace

void TestAnnouncer::spellingCallsEachCapital_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("mixed") << QStringLiteral("LUFu") << QStringLiteral("capital L, capital U, capital F, u");
    QTest::newRow("small only") << QStringLiteral("qzx") << QStringLiteral("q, z, x");
    QTest::newRow("one capital") << QStringLiteral("A") << QStringLiteral("capital A");
    QTest::newRow("nothing") << QString() << QString();
}

void TestAnnouncer::spellingCallsEachCapital()
{
    QFETCH(QString, letters);
    QFETCH(QString, spoken);
    QCOMPARE(SpeltOut(letters), spoken);
}

void TestAnnouncer::newsAppearsAsANotificationInAStatusLine()
{
    QWidget screen;
    screen.resize(200, 100);
    auto *announcer = new Announcer(&screen);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QCOMPARE(announcer->size(), QSize(0, 0));
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(screen.childAt(0, 0), nullptr);

    for (const QString &news : {QStringLiteral("Total Coins: 50, Total Aliens: 1"), QStringLiteral("q, z, x")}) {
        announcer->announce(news);
        QCOMPARE(found(announcer), (Found{QAccessible::StatusBar, QAccessible::Notification, news}));
    }
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
