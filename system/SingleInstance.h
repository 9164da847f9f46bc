#pragma once

#include <QObject>

class QSocketNotifier;

// Keeps one running game per game folder. The first launch in a folder locks
// the folder itself, adding nothing to it, and listens for later launches; the
// system lets go of the lock when that game ends, however it ends. A later
// launch asks the running game to come to the front and steps aside without
// touching the folder.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Claims the game folder for this launch. False when another copy runs
    // there: that one has been asked to come forward, and this one must end.
    bool claim(const QString &gameFolder);

    // Where launches in that folder find the copy running there.
    static QString serverNameFor(const QString &gameFolder);

signals:
    // A later launch in this folder asked for the running game. The desktop's
    // activation token for that launch, if it gave one, is now this game's
    // (XDG_ACTIVATION_TOKEN), for the toolkit to use when a window asks to be
    // activated.
    void activationRequested();

private:
    enum class Claim { Held, HeldElsewhere, Unguarded };

    Claim lockFolder(const QString &gameFolder);
    bool askRunningCopyToComeForward() const;
    bool askRunningCopyPatiently() const;
    void listen();
    void answerLaunches();
    void takeActivationToken(int launch);

    QString m_serverName;
    int m_folderHandle = -1;
    // A plain local socket: the toolkit's network module would bring a dozen
    // libraries to the start of the game for this one small job.
    int m_listener = -1;
    QSocketNotifier *m_launches = nullptr;
};
