#include "system/DisplayServer.h"

#include <QProcessEnvironment>
#include <QTest>

// Which display server the game asks Qt for, from the session's
// environment.
class TestDisplayServer : public QObject
{
    Q_OBJECT

private slots:
    void xServerOfAWaylandSessionIsChosen_data();
    void xServerOfAWaylandSessionIsChosen();
};

void TestDisplayServer::xServerOfAWaylandSessionIsChosen_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QByteArray>("platform");

    const QByteArray throughX = "xcb;wayland";
    const QByteArray toolkitsChoice;
    QTest::newRow("Wayland session with Xwayland") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                                   << throughX;
    QTest::newRow("Wayland told only by the session type")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << throughX;
    QTest::newRow("Wayland socket given by its path")
        << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1", "DISPLAY=:0", "XDG_SESSION_TYPE=tty"}
        << throughX;
    QTest::newRow("Wayland with no X server") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << toolkitsChoice;
    QTest::newRow("empty X display") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << toolkitsChoice;
    QTest::newRow("X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << toolkitsChoice;
    QTest::newRow("no display at all") << QStringList{} << toolkitsChoice;
    QTest::newRow("player chose Wayland")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << toolkitsChoice;
    QTest::newRow("player chose offscreen")
        << QStringList{"QT_QPA_PLATFORM=offscreen", "XDG_SESSION_TYPE=wayland", "DISPLAY=:0"} << toolkitsChoice;
    QTest::newRow("player's choice left empty")
        << QStringList{"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << throughX;
}

// The game goes through a Wayland session's X server, unless the player chose
// a platform or no X server is offered.
void TestDisplayServer::xServerOfAWaylandSessionIsChosen()
{
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, platform);

    QProcessEnvironment environment;
    for (const QString &variable : variables) {
        const qsizetype equals = variable.indexOf(u'=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(PlatformForSession(environment), platform);
}

QTEST_GUILESS_MAIN(TestDisplayServer)
#include "tst_displayserver.moc"
