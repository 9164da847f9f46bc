#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

// Keeps one running game per game folder. The first launch in a folder holds
// a lock file there and listens for later launches; a later launch asks it to
// come to the front and steps aside without touching the folder. A lock left
// by a copy that was killed is taken over at once.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *LockFileName = ".zephyrand.lock";

    explicit SingleInstance(const QString &gameFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Another copy runs in this folder: it has been asked to come forward,
    // and this one must end.
    bool isSecondCopy() const { return m_secondCopy; }

    // Where launches in that folder find the copy running there.
    static QString serverNameFor(const QString &gameFolder);

signals:
    // A later launch in this folder asked for the running game.
    void activationRequested();

private:
    bool claimFolder();
    bool askRunningCopyToComeForward() const;
    void listen();
    void answerLaunch();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
    bool m_secondCopy = false;
};
