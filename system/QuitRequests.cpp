#include "system/QuitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> QuitSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe from the signal handler to the event loop; -1 when nobody listens.
int signalPipe[2] = {-1, -1};

// Runs inside the signal: only a write, which is safe there, and errno kept
// for the code the signal interrupted.
void noteSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitRequests::QuitRequests(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT_X(signalPipe[0] == -1, "QuitRequests", "only one may take the signals at a time");
    takeSignals();

    // Qt's own answer to a commit request is to do nothing: it asks for the
    // game's own ending instead.
    if (auto *application = qGuiApp) {
        connect(application, &QGuiApplication::commitDataRequest, this, &QuitRequests::commitSession,
                Qt::DirectConnection);
        connect(application, &QGuiApplication::saveStateRequest, this,
                &QuitRequests::keepOutOfRestoredSessions, Qt::DirectConnection);
    }
}

QuitRequests::~QuitRequests()
{
    giveSignalsBack();
}

void QuitRequests::takeApplicationQuit()
{
    if (auto *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void QuitRequests::takeSignals()
{
    // pipe2() is Linux's and the BSDs'; a port without it would make the pipe
    // with pipe() and set its flags with fcntl().
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitRequests::readSignals);

    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < QuitSignals.size(); ++index) {
        // A signal ignored from the start stays ignored, as whoever started
        // the game asked: nohup's hang-up, a background job's interrupt.
        ::sigaction(QuitSignals[index], nullptr, &m_previous[index]);
        if (m_previous[index].sa_handler != SIG_IGN)
            ::sigaction(QuitSignals[index], &action, nullptr);
    }
}

void QuitRequests::giveSignalsBack()
{
    if (signalPipe[0] == -1)
        return;
    for (std::size_t index = 0; index < QuitSignals.size(); ++index)
        ::sigaction(QuitSignals[index], &m_previous[index], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

// Signals that come in a burst ask for one ending.
void QuitRequests::readSignals()
{
    char bytes[64];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    emit quitRequested();
}

bool QuitRequests::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        requestQuit();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// From the event loop, never from inside whatever asked.
void QuitRequests::requestQuit()
{
    QMetaObject::invokeMethod(this, &QuitRequests::quitRequested, Qt::QueuedConnection);
}

// The session is ending: the game ends as soon as the session manager has its
// answer, from the event loop like any other request.
void QuitRequests::commitSession(QSessionManager &manager)
{
    keepOutOfRestoredSessions(manager);
    requestQuit();
}

// A restored session would start the game in whatever folder the session
// manager chose, away from the player's progress: it is left to the player.
void QuitRequests::keepOutOfRestoredSessions(QSessionManager &manager)
{
    manager.setRestartHint(QSessionManager::RestartNever);
}
