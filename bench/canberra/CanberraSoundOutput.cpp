#include "CanberraSoundOutput.h"

#include "CanberraSoundChannel.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

CanberraSoundOutput::CanberraSoundOutput()
{
    if (ca_context_create(&m_context) != CA_SUCCESS)
        return;
    ca_context_set_driver(m_context, "pulse");
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, qPrintable(QCoreApplication::applicationName()),
                            CA_PROP_MEDIA_ROLE, "game", nullptr);
    const int opened = ca_context_open(m_context);
    if (opened != CA_SUCCESS) {
        qWarning("No sounds: %s", ca_strerror(opened));
        return;
    }
    m_lost = false;
}

CanberraSoundOutput::~CanberraSoundOutput()
{
    if (m_context)
        ca_context_destroy(m_context);
}

// libcanberra reads the file itself. The samples are named as the game's own
// module names them, so that the same count finds them.
void CanberraSoundOutput::load(const QString &name, const WaveFile &)
{
    if (m_lost || m_samples.contains(name))
        return;
    const QByteArray id = "zephyrand-" + QByteArray::number(getpid()) + '-' + QByteArray::number(m_samples.size() + 1);
    const int cached = ca_context_cache(m_context, CA_PROP_EVENT_ID, id.constData(), CA_PROP_MEDIA_FILENAME,
                                        QFile::encodeName(name).constData(), nullptr);
    check(cached);
    if (cached == CA_SUCCESS)
        m_samples.insert(name, id);
}

std::unique_ptr<SoundChannel> CanberraSoundOutput::createChannel()
{
    return std::make_unique<CanberraSoundChannel>(*this, ++m_lastChannel);
}

void CanberraSoundOutput::play(uint32_t channel, const QString &name)
{
    const auto sample = m_samples.constFind(name);
    if (m_lost || sample == m_samples.cend())
        return;
    ca_context_cancel(m_context, channel);
    // Without a cache control libcanberra never looks in the cache; with one
    // it waits for the server's answer, and uploads the file again when the
    // server has lost it.
    check(ca_context_play(m_context, channel, CA_PROP_EVENT_ID, sample->constData(), CA_PROP_MEDIA_FILENAME,
                          QFile::encodeName(name).constData(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                          CA_PROP_MEDIA_ROLE, "game", nullptr));
}

void CanberraSoundOutput::stop(uint32_t channel)
{
    if (!m_lost)
        check(ca_context_cancel(m_context, channel));
}

void CanberraSoundOutput::check(int result)
{
    if (result == CA_ERROR_DISCONNECTED || result == CA_ERROR_STATE)
        m_lost = true;
    if (result != CA_SUCCESS && qEnvironmentVariableIsSet("CANBERRA_PROBE_VERBOSE"))
        qWarning("canberra: %s", ca_strerror(result));
}
