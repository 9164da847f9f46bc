#pragma once

#include <QObject>
#include <QSet>
#include <QString>

// Plays one named sound file from the working directory. Naming a file
// checks it at once, cutting off whatever the player held; a missing file
// raises "File not found" and leaves the player empty. play() starts the
// sound from its beginning and returns at once; an empty player plays nothing.
//
// The sounds play from the thread of sounds (SoundThread). A player that
// belongs to a screen gets its sound ready there when the screen is first
// shown, well before the player can press a key; any other player does at its
// first sound.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    void play();

    // Whether the game's sounds are heard, the player's choice. While they are
    // not, no player sends anything to the sound server; a name given is
    // still checked. The choice is first asked of `choice` when it is first
    // needed, so the start of the game never waits for it.
    static void askWhetherSoundsOn(bool (*choice)());
    static void setSoundsOn(bool on);
    static bool soundsOn();

private:
    // Opens the channel and has the sound read, as the player's screen first shows.
    void getReady();
    // Has the thread of sounds read the named file, once.
    void prepare();
    int channel();

    QString m_fileName;
    QString m_path;
    int m_channel = 0;
    // Whether a sound of this player may still be playing.
    bool m_sounding = false;
    QSet<QString> m_prepared;
};
