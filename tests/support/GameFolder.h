#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "progress/Progress.h"

// A fresh game folder made the working directory for as long as it lives,
// holding the three sounds unless told otherwise.
class GameFolder
{
public:
    enum Sounds { WithSounds, WithoutSounds };

    explicit GameFolder(Sounds sounds = WithSounds);
    ~GameFolder();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    void removeFile(const QString &name) const;
    // The save file as it stands once the game's saves asked for so far are
    // written; a file written here comes after them.
    QByteArray savefileBytes() const;
    QStringList savefileLines() const;
    void writeSavefile(const QStringList &lines) const;
    // The default file with the lines of some values changed.
    void writeSavefileWith(const QList<std::pair<Progress::Value, QString>> &changes) const;
    // The line of the save file that keeps a value, as it stands in the folder.
    QString savedLine(Progress::Value value) const;

    static QString soundSource(const QString &name);

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
