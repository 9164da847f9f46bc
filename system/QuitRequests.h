#pragma once

#include <QObject>

#include <csignal>

class QSessionManager;
class QSocketNotifier;

// Asks for the game to end whenever the world outside wants it to: SIGTERM,
// SIGINT or SIGHUP, the desktop session logging out, or, once
// takeApplicationQuit() is called, the application told to quit (as the
// session manager's "die" does). Every request arrives as quitRequested()
// from the event loop, never from inside a signal handler, so whatever ends
// the game runs as an ordinary handler would.
//
// A signal that was ignored when the game started stays ignored. One at a
// time: it takes the signals while it lives and gives them back as they were
// when it goes.
class QuitRequests : public QObject
{
    Q_OBJECT

public:
    explicit QuitRequests(QObject *parent = nullptr);
    ~QuitRequests() override;

    // The application's own quit would close every window, each running its
    // close hook: from now on it asks for the game's ending instead, so the
    // game must end its event loop with QCoreApplication::exit(), which
    // closes nothing.
    void takeApplicationQuit();

signals:
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void takeSignals();
    void giveSignalsBack();
    void readSignals();
    void commitSession(QSessionManager &manager);
    void keepOutOfRestoredSessions(QSessionManager &manager);
    void requestQuit();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previous[3] = {};
};
