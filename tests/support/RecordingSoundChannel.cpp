/*
 * Turns each call on a channel into one line of text and passes it to the module that made the
 * connection. Every line carries the channel's number, and the connection number goes along so the
 * module can drop lines of a lost connection.
 */
#include "RecordingSoundChannel.h"

#include "RecordingSoundModule.h"

#include <QFileInfo>

RecordingSoundChannel::RecordingSoundChannel(RecordingSoundModule &server, int connection, int number)
    : m_server(server)
    , m_connection(connection)
    , m_number(QString::number(number))
{
}

RecordingSoundChannel::~RecordingSoundChannel()
{
    m_server.write(m_connection, QStringLiteral("close ") + m_number);
}

void RecordingSoundChannel::play(const QString &name)
{
    m_server.write(m_connection, QStringLiteral("play %1 %2").arg(m_number, QFileInfo(name).fileName()));
}

void RecordingSoundChannel::stop()
{
    m_server.write(m_connection, QStringLiteral("stop ") + m_number);
}
