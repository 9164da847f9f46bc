/*
 * Checks what the game makes of a session's environment: which platform PlatformForSession asks Qt
 * for, and what MissingDisplay tells the player when no display can be opened. The platform rows
 * compare variables with an answer and name displays that the fixture does not provide. The
 * missing-display rows are tried against real sockets, some answering and some silent, which are
 * opened once before the tests and closed after them. Their names and numbers are known only at
 * run time, so rows carry placeholders that are filled in both the variables and the expected
 * message.
 */
#include "system/DisplayServer.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Starts from an empty environment, so nothing of the session running the tests gets in. Each
// entry is split at its first "=", which leaves later ones in the value; "DISPLAY=" therefore
// gives a variable that is set but empty, unlike one left out.
QProcessEnvironment environmentOf(const QStringList &variables)
{
    QProcessEnvironment environment;
    for (const QString &variable : variables) {
        const qsizetype equals = variable.indexOf(u'=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

// A socket of this machine, by path or among the abstract names, that
// listens or, bound and closed, leaves only its file behind; -1 when the
// name is taken.
int localSocket(const QByteArray &path, bool abstract, bool listens)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte. The address is zeroed above, so copying the name
    // one place further on leaves that byte in front.
    const std::size_t offset = abstract ? 1 : 0;
    std::memcpy(address.sun_path + offset, path.constData(), std::size_t(path.size()));
    // For an abstract name every byte within the length belongs to the name, so it must be exact.
    // On Linux "/tmp/.X11-unix/X4100" gives 2 for the family, 1 for the zero byte and 20 for the
    // text, 23 in all; passing the whole structure would bind a different name.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + std::size_t(path.size()));
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), length) != 0
        || (listens && ::listen(socket, 4) != 0)) {
        ::close(socket);
        return -1;
    }
    // Closing frees an abstract name but leaves the file of a path name on disk, with nobody
    // behind it. The 0 returned then means success and is not a descriptor.
    if (!listens) {
        ::close(socket);
        return 0;
    }
    // The caller now owns the open descriptor and has to close it.
    return socket;
}

int localNetworkListener(int port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    // Bound to the loopback address, so the listener cannot be reached from other machines.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(socket, 4) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// The socket file shows that a display number is in use, even where its abstract name is free.
bool xSocketFileExists(int number)
{
    return QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
}

} // namespace

// Which display server the game asks Qt for, from the session's
// environment.
class TestDisplayServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void xServerOfAWaylandSessionIsChosen_data();
    void xServerOfAWaylandSessionIsChosen();
    void missingDisplayIsNamed_data();
    void missingDisplayIsNamed();

private:
    QString withPlaces(QString text) const;

    QTemporaryDir m_runtime;
    // For the three sockets -1 means not opened, which is what the searches in initTestCase and
    // the closing in cleanupTestCase go by.
    int m_compositor = -1;
    int m_xServer = -1;
    int m_xNumber = -1;
    int m_silentXNumber = -1;
    int m_networkXServer = -1;
    int m_networkXNumber = -1;
};

// A compositor that listens in the runtime folder, one that has gone and
// left its socket file, an X server of this machine listening as Xorg and
// Xvfb do, display numbers nobody listens on, and an X server reached by
// port, as through a shell's X forwarding.
void TestDisplayServer::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    m_compositor = localSocket(QFile::encodeName(m_runtime.filePath(QStringLiteral("wayland-answers"))), false, true);
    QVERIFY(m_compositor >= 0);
    // Leaves a socket file that refuses connections, as after a compositor that has gone.
    QCOMPARE(localSocket(QFile::encodeName(m_runtime.filePath(QStringLiteral("wayland-gone"))), false, false), 0);
    // Looks for two different free display numbers, starting far above those that desktops usually
    // take. If 4100 and 4101 are both free, the first gets the listening server and the second
    // becomes the silent one.
    for (int number = 4100; number < 4400 && (m_xServer < 0 || m_silentXNumber < 0); ++number) {
        if (xSocketFileExists(number))
            continue;
        const QByteArray name = "/tmp/.X11-unix/X" + QByteArray::number(number);
        if (m_xServer < 0) {
            m_xServer = localSocket(name, true, true);
            // Overwritten on each try, so after a success it holds the number that was bound.
            m_xNumber = number;
        } else if (localSocket(name, true, false) == 0) {
            // Binding the name shows that nobody else held it, and closing it again leaves nobody
            // listening there.
            m_silentXNumber = number;
        }
    }
    QVERIFY(m_xServer >= 0 && m_silentXNumber >= 0);
    for (int number = 4100; number < 4400 && m_networkXServer < 0; ++number) {
        // X display N is served on TCP port 6000 + N, so display 4100 is port 10100. Ports and
        // abstract names are separate, so this number may equal that of the local server.
        m_networkXServer = localNetworkListener(6000 + number);
        m_networkXNumber = number;
    }
    QVERIFY(m_networkXServer >= 0);
}

void TestDisplayServer::cleanupTestCase()
{
    for (const int socket : {m_compositor, m_xServer, m_networkXServer}) {
        // A descriptor stays -1 when initTestCase stopped before opening it.
        if (socket >= 0)
            ::close(socket);
    }
}

// The table's rows name the fixture's places: {runtime}, {x} (listening),
// {silent-x}, {network-x}.
QString TestDisplayServer::withPlaces(QString text) const
{
    // Text without placeholders passes through unchanged, so an empty expected message stays
    // empty.
    return text.replace(QStringLiteral("{runtime}"), m_runtime.path())
        .replace(QStringLiteral("{x}"), QString::number(m_xNumber))
        .replace(QStringLiteral("{silent-x}"), QString::number(m_silentXNumber))
        .replace(QStringLiteral("{network-x}"), QString::number(m_networkXNumber));
}

void TestDisplayServer::xServerOfAWaylandSessionIsChosen_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QByteArray>("platform");

    // Qt tries the platforms in this order, so Wayland remains as the fallback when X cannot be
    // used.
    const QByteArray throughX = "xcb;wayland";
    const QByteArray toolkitsChoice;
    QTest::newRow("Wayland session with Xwayland") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}
                                                   << throughX;
    QTest::newRow("Wayland told only by the session type")
        << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"} << throughX;
    // A session type that is not Wayland does not outweigh a Wayland display that is set.
    QTest::newRow("Wayland socket given by its path")
        << QStringList{"WAYLAND_DISPLAY=/run/user/1000/wayland-1", "DISPLAY=:0", "XDG_SESSION_TYPE=tty"}
        << throughX;
    QTest::newRow("Wayland with no X server") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << toolkitsChoice;
    // An X display set to nothing counts as none offered.
    QTest::newRow("empty X display") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY="} << toolkitsChoice;
    QTest::newRow("X11 session") << QStringList{"XDG_SESSION_TYPE=x11", "DISPLAY=:0"} << toolkitsChoice;
    QTest::newRow("no display at all") << QStringList{} << toolkitsChoice;
    QTest::newRow("player chose Wayland")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << toolkitsChoice;
    QTest::newRow("player chose offscreen")
        << QStringList{"QT_QPA_PLATFORM=offscreen", "XDG_SESSION_TYPE=wayland", "DISPLAY=:0"} << toolkitsChoice;
    // An empty QT_QPA_PLATFORM counts as no choice by the player.
    QTest::newRow("player's choice left empty")
        << QStringList{"QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << throughX;
}

// The game goes through a Wayland session's X server, unless the player chose
// a platform or no X server is offered.
void TestDisplayServer::xServerOfAWaylandSessionIsChosen()
{
    QFETCH(QStringList, variables);
    QFETCH(QByteArray, platform);

    QCOMPARE(PlatformForSession(environmentOf(variables)), platform);
}

void TestDisplayServer::missingDisplayIsNamed_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("told");

    // No message: a display answers, or none needs to be asked.
    const QString shown;
    const QString noDisplay = QStringLiteral("Zephyrand needs a graphical desktop: no display could be opened (%1)");
    QTest::newRow("no display at all") << QStringList{}
                                       << noDisplay.arg("neither DISPLAY nor WAYLAND_DISPLAY is set");
    QTest::newRow("both set empty") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="}
                                    << noDisplay.arg("neither DISPLAY nor WAYLAND_DISPLAY is set");
    QTest::newRow("X server gone")
        << QStringList{"DISPLAY=:{silent-x}"}
        << noDisplay.arg("DISPLAY=:{silent-x} does not answer; WAYLAND_DISPLAY is not set");
    // The host "unix" and the screen ".0" are understood when connecting, yet the message repeats
    // the value as it was given.
    QTest::newRow("X server gone, screen given")
        << QStringList{"DISPLAY=unix:{silent-x}.0"}
        << noDisplay.arg("DISPLAY=unix:{silent-x}.0 does not answer; WAYLAND_DISPLAY is not set");
    QTest::newRow("X server answers") << QStringList{"DISPLAY=:{x}"} << shown;
    QTest::newRow("X server answers, screen given") << QStringList{"DISPLAY=:{x}.0"} << shown;
    QTest::newRow("X server by its port") << QStringList{"DISPLAY=localhost:{network-x}.0"} << shown;
    QTest::newRow("compositor by name") << QStringList{"WAYLAND_DISPLAY=wayland-answers", "XDG_RUNTIME_DIR={runtime}"}
                                        << shown;
    QTest::newRow("compositor by path") << QStringList{"WAYLAND_DISPLAY={runtime}/wayland-answers"} << shown;
    // With no WAYLAND_DISPLAY, a session of type Wayland is taken to mean "wayland-0"; the fixture
    // makes no such socket, and the message gives the full path tried.
    QTest::newRow("Wayland session's first compositor")
        << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR={runtime}"}
        << noDisplay.arg("DISPLAY is not set; WAYLAND_DISPLAY=wayland-0 does not answer ({runtime}/wayland-0)");
    // The socket file is there, so its existence alone must not pass for an answer.
    QTest::newRow("compositor gone, its socket left")
        << QStringList{"WAYLAND_DISPLAY=wayland-gone", "XDG_RUNTIME_DIR={runtime}"}
        << noDisplay.arg("DISPLAY is not set; WAYLAND_DISPLAY=wayland-gone does not answer ({runtime}/wayland-gone)");
    // A value that is a path already says where it leads, so no place is added in brackets.
    QTest::newRow("compositor path with nothing there")
        << QStringList{"WAYLAND_DISPLAY={runtime}/nothing", "DISPLAY=:{silent-x}"}
        << noDisplay.arg("DISPLAY=:{silent-x} does not answer; WAYLAND_DISPLAY={runtime}/nothing does not answer");
    // A bare name needs the runtime folder to become a path, and the message says that this is
    // what is lacking.
    QTest::newRow("compositor name with no runtime folder")
        << QStringList{"WAYLAND_DISPLAY=wayland-answers"}
        << noDisplay.arg(
               "DISPLAY is not set; WAYLAND_DISPLAY=wayland-answers does not answer (XDG_RUNTIME_DIR is not set)");
    // One display that answers is enough, whatever the other does.
    QTest::newRow("X server gone, compositor answers")
        << QStringList{"DISPLAY=:{silent-x}", "WAYLAND_DISPLAY={runtime}/wayland-answers"} << shown;
    QTest::newRow("player chose offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << shown;
    // The chosen platform decides which variables matter: the compositor answers, but X cannot use
    // it, and the message leaves Wayland out.
    QTest::newRow("player chose X with only a compositor")
        << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY={runtime}/wayland-answers"}
        << noDisplay.arg("DISPLAY is not set");
    // "wayland-egl" has to be recognised as Wayland, not just the plain name.
    QTest::newRow("player chose Wayland with only an X server")
        << QStringList{"QT_QPA_PLATFORM=wayland-egl", "DISPLAY=:{x}"} << noDisplay.arg("WAYLAND_DISPLAY is not set");
    // One platform in the list that needs no display is enough, though xcb stands before it.
    QTest::newRow("player's list ends offscreen") << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << shown;
    // The variable holds the number of a connection already open, so there is no address to try
    // and no complaint.
    QTest::newRow("socket handed over") << QStringList{"WAYLAND_SOCKET=3"} << shown;
    // Nothing listens there, yet no message comes: a form the check does not read is left to Qt to
    // judge.
    QTest::newRow("display form the toolkit knows") << QStringList{"DISPLAY=/private/tmp/launch/server:0"} << shown;
}

// The game tells which variables it read and what was there, unless a
// display answers or the player chose a platform that needs none.
void TestDisplayServer::missingDisplayIsNamed()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, told);

    // Placeholders are filled here and not in the table, so the row still passes to the message
    // check below with the same numbers on both sides.
    for (QString &variable : variables)
        variable = withPlaces(variable);
    QCOMPARE(MissingDisplay(environmentOf(variables)), withPlaces(told));
}

QTEST_GUILESS_MAIN(TestDisplayServer)
#include "tst_displayserver.moc"
