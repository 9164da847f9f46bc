/*
 * Moves the process into a temporary folder and back, and lets a test plant or read the save file
 * there. The save file helpers all end in one read or one write, and each of these first waits for
 * pending saves.
 */
#include "GameFolder.h"

#include "base/CodePageTextFile.h"
#include "progress/Unit_Savegame.h"

#include <QDir>
#include <QFile>

GameFolder::GameFolder(Sounds sounds)
    : m_previous(QDir::currentPath())
{
    if (sounds == WithSounds) {
        for (const char *name : {"type.wav", "word_correct.wav", "buy.wav"})
            QFile::copy(soundSource(QString::fromLatin1(name)), filePath(QString::fromLatin1(name)));
    }
    QDir::setCurrent(path());
}

GameFolder::~GameFolder()
{
    // Members are destroyed after this body, so the process has left the temporary folder before
    // m_dir removes it.
    QDir::setCurrent(m_previous);
}

QString GameFolder::soundSource(const QString &name)
{
    return QStringLiteral(ZEPHYRAND_SOUNDS_DIR "/") + name;
}

void GameFolder::removeFile(const QString &name) const
{
    QFile::remove(filePath(name));
}

QByteArray GameFolder::savefileBytes() const
{
    WaitForSaves();
    QFile file(filePath(SavefileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList GameFolder::savefileLines() const
{
    return CodePageTextFile::Decode(savefileBytes());
}

void GameFolder::writeSavefile(const QStringList &lines) const
{
    WaitForSaves();
    CodePageTextFile::WriteLines(filePath(SavefileName), lines);
}

void GameFolder::writeSavefileWith(const QList<std::pair<Progress::Value, QString>> &changes) const
{
    QStringList lines = DefaultSavefileLines();
    for (const auto &[value, text] : changes)
        lines[SavefileLineOf(value) - 1] = text;
    writeSavefile(lines);
}

QString GameFolder::savedLine(Progress::Value value) const
{
    // A line past the end of the file gives an empty string.
    return savefileLines().value(SavefileLineOf(value) - 1);
}
