#include "widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSignalSpy>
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
    void newsWaitsForTheScreensRepaint();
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
        QTRY_COMPARE(found(announcer), (Found{QAccessible::StatusBar, QAccessible::Notification, news}));
    }
}

// A keystroke's news (a wrong letter, the next string) is told once the
// keystroke's repaint is on the screen: making the notification is no part
// of the key's way to the screen.
void TestAnnouncer::newsWaitsForTheScreensRepaint()
{
    class CountedPaints : public QWidget
    {
    public:
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent *) override { ++paints; }
    } screen;
    screen.resize(200, 100);
    auto *announcer = new Announcer(&screen);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTRY_VERIFY(screen.paints > 0);

    int paintsWhenTold = -1;
    connect(announcer, &Announcer::announced, &screen, [&] { paintsWhenTold = screen.paints; });
    const int paintsBefore = screen.paints;
    screen.update();
    announcer->announce(QStringLiteral("wrong"));
    QCOMPARE(found(announcer).news, QString());
    QTRY_COMPARE(found(announcer).news, QStringLiteral("wrong"));
    QVERIFY(paintsWhenTold > paintsBefore);

    // An announcer gone before its news is told tells nothing.
    QSignalSpy told(announcer, &Announcer::announced);
    announcer->announce(QStringLiteral("too late"));
    delete announcer;
    QTest::qWait(50);
    QCOMPARE(told.count(), 0);
}

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
