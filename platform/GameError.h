#pragma once

#include <QString>

// The one kind of exception in the game: raised by the run-time pieces
// (number conversion, files, sounds) and caught in one place for every
// handler, which shows it in the error box.
class GameError
{
public:
    GameError(QString kind, QString message)
        : m_kind(std::move(kind)), m_message(std::move(message)) {}

    const QString &kind() const { return m_kind; }
    const QString &message() const { return m_message; }

private:
    QString m_kind;
    QString m_message;
};

namespace ErrorKind {
inline const QString Conversion = QStringLiteral("Conversion error");
inline const QString File = QStringLiteral("File error");
inline const QString Sound = QStringLiteral("Sound error");
}
