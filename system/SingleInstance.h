#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// Keeps one running game per game folder. The first launch in a folder locks
// the folder itself, adding nothing to it, and listens for later launches; the
// system lets go of the lock when that game ends, however it ends. A later
// launch asks the running game to come to the front and steps aside without
// touching the folder; when it cannot reach the game that holds the folder,
// it says who holds it instead.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Launch {
        // The folder is this launch's: the game starts.
        Play,
        // Another copy runs there and has been asked to come forward.
        StepAside,
        // The folder is held by a game or program this launch cannot reach;
        // refusal() says which.
        Refused,
    };

    // The least time between two requests passed on to the running game.
    static constexpr int ComingForwardIntervalMs = 1000;

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the game folder, named by its bytes, for this launch.
    Launch claim(const QByteArray &gameFolder);

    // Why the launch was refused, for the player: "Zephyrand is already
    // running in FOLDER" or "FOLDER is locked by another program".
    QString refusal() const { return m_refusal; }

    // Where launches in that folder find the copy running there.
    static QString serverNameFor(const QByteArray &gameFolder);

signals:
    // Later launches in this folder asked for the running game: at most once
    // a second, however many ask. The desktop's activation token for the last
    // launch, if it gave one, is now this game's (XDG_ACTIVATION_TOKEN), for
    // Qt to use when a window asks to be activated.
    void activationRequested();

private:
    enum class Claim { Held, HeldElsewhere, Unguarded };

    Claim lockFolder(const QByteArray &gameFolder);
    bool askRunningCopyToComeForward(QDeadlineTimer patience) const;
    bool runningGameHolds(const QByteArray &gameFolder) const;
    void listen();
    void answerLaunches();
    void passOnRequest();
    void askToComeForward();
    void takeActivationToken(int launch, QDeadlineTimer patience);

    QString m_serverName;
    QString m_refusal;
    int m_folderHandle = -1;
    // A plain local socket: Qt's network module would bring a dozen
    // libraries to the start of the game for this one small job.
    int m_listener = -1;
    QSocketNotifier *m_launches = nullptr;
    QElapsedTimer m_sinceAsked;
    QTimer m_nextAsk;
};
