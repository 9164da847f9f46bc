/*
 * Naming a file only checks that it exists and keeps its absolute path; its effect is created on
 * the first play() and reused after that.
 */
#include "platform/SoundPlayer.h"

#include "platform/GameError.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
}

void SoundPlayer::setFileName(const QString &fileName)
{
    if (m_current)
        m_current->stop();
    // Emptied before the check, so a throw cannot leave the previous sound playable.
    m_current = nullptr;
    m_fileName.clear();
    m_path.clear();

    const QFileInfo file(fileName);
    if (!file.exists() || file.isDir())
        throw GameError(ErrorKind::Sound, QStringLiteral("File not found"), FileWhereabouts(fileName));

    m_fileName = fileName;
    m_path = file.absoluteFilePath();
}

void SoundPlayer::play()
{
    if (m_path.isEmpty())
        return;
    // The audio system starts on the first sound, not while the game opens.
    m_current = effectFor(m_path);
    m_current->stop();
    m_current->play();
    emit played(m_fileName);
}

QSoundEffect *SoundPlayer::effectFor(const QString &absolutePath)
{
    // A new path enters the table as a null pointer, which the reference then fills in.
    QSoundEffect *&effect = m_effects[absolutePath];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(absolutePath));
    }
    return effect;
}
