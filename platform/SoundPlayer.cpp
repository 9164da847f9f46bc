#include "platform/SoundPlayer.h"

#include "platform/GameError.h"
#include "platform/SoundThread.h"

#include <QEvent>
#include <QFileInfo>
#include <QWidget>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
    if (auto *screen = qobject_cast<QWidget *>(parent))
        screen->installEventFilter(this);
}

SoundPlayer::~SoundPlayer()
{
    if (SoundThread *sounds = SoundThread::running(); sounds && m_output)
        sounds->closeOutput(m_output);
}

void SoundPlayer::setFileName(const QString &fileName)
{
    if (m_sounding)
        SoundThread::instance().stop(output());
    m_sounding = false;
    m_fileName.clear();
    m_path.clear();

    const QFileInfo file(fileName);
    if (!file.exists() || file.isDir())
        throw GameError(ErrorKind::Sound, QStringLiteral("File not found"));

    m_fileName = fileName;
    m_path = file.absoluteFilePath();
    if (m_output)
        prepare();
}

void SoundPlayer::play()
{
    if (m_path.isEmpty())
        return;
    prepare();
    SoundThread::instance().play(output(), m_path);
    m_sounding = true;
    emit played(m_fileName);
}

bool SoundPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        if (!m_path.isEmpty())
            prepare();
    }
    return false;
}

void SoundPlayer::prepare()
{
    if (m_prepared.contains(m_path))
        return;
    m_prepared.insert(m_path);
    SoundThread::instance().load(output(), m_path);
}

int SoundPlayer::output()
{
    if (!m_output)
        m_output = SoundThread::instance().openOutput();
    return m_output;
}
