/*
 * Checks a sound file's name at once and hands reading and playing to the thread of sounds, under
 * a channel number taken when first needed. The path found by setFileName() is what play() and
 * prepare() send on. One on/off choice, shared by the players, is consulted before anything but a
 * channel's closing is sent.
 */
#include "sound/SoundPlayer.h"

#include "base/GameError.h"
#include "base/ReachablePath.h"
#include "sound/SoundThread.h"
#include "widgets/WhenFirstShown.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

bool (*askSoundsOn)() = nullptr;
std::optional<bool> soundsOnChoice;

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
    if (auto *screen = qobject_cast<QWidget *>(parent)) {
        // The player may be gone before its screen is first shown.
        WhenFirstShown(screen, [player = QPointer<SoundPlayer>(this)] {
            if (player)
                player->getReady();
        });
    }
}

SoundPlayer::~SoundPlayer()
{
    // Uses running(), as instance() would start a thread just to close a channel.
    if (SoundThread *sounds = SoundThread::running(); sounds && m_channel)
        sounds->closeChannel(m_channel);
}

void SoundPlayer::setFileName(const QString &fileName)
{
    if (m_sounding && soundsOn())
        SoundThread::instance().stop(channel());
    m_sounding = false;
    // Emptied before the check, so a throw leaves no old sound to play.
    m_fileName.clear();
    m_path.clear();

    const QFileInfo file(ReachablePath(fileName));
    if (!file.exists() || file.isDir())
        throw GameError(ErrorKind::Sound, QStringLiteral("File not found"), FileWhereabouts(fileName));

    m_fileName = fileName;
    m_path = file.absoluteFilePath();
    if (m_channel)
        prepare();
}

void SoundPlayer::play()
{
    if (m_path.isEmpty() || !soundsOn())
        return;
    SoundThread::instance().play(channel(), m_path);
    // Playing also loads the file, so prepare() need not ask again.
    m_prepared.insert(m_path);
    m_sounding = true;
}

void SoundPlayer::askWhetherSoundsOn(bool (*choice)())
{
    askSoundsOn = choice;
    soundsOnChoice.reset();
}

void SoundPlayer::setSoundsOn(bool on)
{
    soundsOnChoice = on;
}

bool SoundPlayer::soundsOn()
{
    // Without a function to ask, sounds are on.
    if (!soundsOnChoice)
        soundsOnChoice = !askSoundsOn || askSoundsOn();
    return *soundsOnChoice;
}

void SoundPlayer::getReady()
{
    if (!soundsOn())
        return;
    channel();
    if (!m_path.isEmpty())
        prepare();
}

void SoundPlayer::prepare()
{
    if (!soundsOn() || m_prepared.contains(m_path))
        return;
    m_prepared.insert(m_path);
    SoundThread::instance().load(m_path);
}

int SoundPlayer::channel()
{
    // Numbers given start at 1, so 0 means none yet.
    if (!m_channel)
        m_channel = SoundThread::instance().openChannel();
    return m_channel;
}
