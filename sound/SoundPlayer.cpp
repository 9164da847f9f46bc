/*
 * Turns file names into requests to the thread of sounds. setFileName() resolves and checks a
 * name, and play() asks for its start; the channel number is taken when first needed and given
 * back by the destructor. One on/off choice, shared by all players, gates every request except
 * that closing.
 */
#include "sound/SoundPlayer.h"

#include "base/GameError.h"
#include "base/ReachablePath.h"
#include "sound/SoundThread.h"
#include "widgets/WhenFirstShown.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <sys/stat.h>

#include <optional>

namespace {

bool (*askSoundsOn)() = nullptr;
std::optional<bool> soundsOnChoice;

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
    if (auto *screen = qobject_cast<QWidget *>(parent)) {
        // The QPointer turns null if the player is deleted before its screen first shows.
        WhenFirstShown(screen, [player = QPointer<SoundPlayer>(this)] {
            if (player)
                player->getReady();
        });
    }
}

SoundPlayer::~SoundPlayer()
{
    // running() rather than instance(): the end of a player must not start the thread.
    if (SoundThread *sounds = SoundThread::running(); sounds && m_channel)
        sounds->closeChannel(m_channel);
}

void SoundPlayer::setFileName(const QString &fileName)
{
    if (m_sounding && soundsOn())
        SoundThread::instance().stop(channel());
    m_sounding = false;
    m_fileName.clear();
    m_path.clear();

    // A name is placed in the working directory once: the game never leaves
    // it, and a keystroke need only ask the system whether the file is still
    // there (one call, without the toolkit's file machinery: 15 µs less on a
    // keystroke that comes after a pause).
    if (fileName != m_lastName) {
        m_lastName = fileName;
        m_lastPath = QFileInfo(ReachablePath(fileName)).absoluteFilePath();
        m_lastSystemPath = QFile::encodeName(m_lastPath);
    }
    struct stat file;
    // stat() succeeds for a directory too, hence the second test.
    if (::stat(m_lastSystemPath.constData(), &file) != 0 || S_ISDIR(file.st_mode))
        throw GameError(ErrorKind::Sound, QStringLiteral("File not found"), FileWhereabouts(fileName));

    m_fileName = fileName;
    m_path = m_lastPath;
    if (m_channel)
        prepare();
}

void SoundPlayer::play()
{
    if (m_path.isEmpty() || !soundsOn())
        return;
    SoundThread::instance().play(channel(), m_path);
    // The thread loads a sound it lacks before playing it, so prepare() need not ask for this one
    // again.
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
    // With no function set to ask, sounds are on.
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
    // 0 stands for no channel yet; openChannel() counts from 1.
    if (!m_channel)
        m_channel = SoundThread::instance().openChannel();
    return m_channel;
}
