#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSoundEffect;

// Plays one named sound file from the working directory. Naming a file
// loads it at once, cutting off whatever the player held; a missing file
// raises "File not found" and leaves the player empty. play() starts the
// sound from its beginning and returns at once; an empty player plays nothing.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);

    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    void play();

signals:
    void played(const QString &fileName);

private:
    QSoundEffect *effectFor(const QString &absolutePath);

    QString m_fileName;
    QString m_path;
    QSoundEffect *m_current = nullptr;
    // Sounds once decoded are kept, so a keystroke never waits for a reload.
    QHash<QString, QSoundEffect *> m_effects;
};
