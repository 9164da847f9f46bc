#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The one kind of exception in the game: raised by the run-time pieces
// (number conversion, files, sounds) and caught in one place for every
// handler, which shows it in the error box.
class GameError
{
public:
    GameError(QString kind, QString message, QString whereToLook = {})
        : m_kind(std::move(kind)), m_message(std::move(message)), m_whereToLook(std::move(whereToLook)) {}

    const QString &kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    // The file and folder behind the error, when a file is: only the report of
    // a failed start-up shows it, since the in-game boxes keep their own texts.
    const QString &whereToLook() const { return m_whereToLook; }

private:
    QString m_kind;
    QString m_message;
    QString m_whereToLook;
};

namespace ErrorKind {
inline const QString Conversion = QStringLiteral("Conversion error");
inline const QString File = QStringLiteral("File error");
inline const QString Sound = QStringLiteral("Sound error");
}

// Names a file the game could not use and the folder it looked in for it.
inline QString FileWhereabouts(const QString &path)
{
    const QFileInfo file(path);
    return QStringLiteral("File: %1\nFolder searched: %2")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}
