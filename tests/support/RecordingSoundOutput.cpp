/*
 * Represents one connection and reports its loads to the module under that connection's number. It
 * hands the same number to each channel it creates, so a stopped server silences the output and
 * its channels together.
 */
#include "RecordingSoundOutput.h"

#include "RecordingSoundChannel.h"
#include "RecordingSoundModule.h"

#include "sound/WaveFile.h"

#include <QFileInfo>

RecordingSoundOutput::RecordingSoundOutput(RecordingSoundModule &server, int connection)
    : m_server(server)
    , m_connection(connection)
{
}

void RecordingSoundOutput::load(const QString &name, const WaveFile &sound)
{
    const QString line = QStringLiteral("load ") + QFileInfo(name).fileName();
    m_server.write(m_connection, sound.isValid() ? line : line + QStringLiteral(": no sound"));
}

std::unique_ptr<SoundChannel> RecordingSoundOutput::createChannel()
{
    // Counts up from 1 and does not reuse the number of a closed channel.
    return std::make_unique<RecordingSoundChannel>(m_server, m_connection, ++m_lastChannel);
}

bool RecordingSoundOutput::isLost() const
{
    return m_server.isLost(m_connection);
}
