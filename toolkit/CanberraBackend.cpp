#include "SoundBackend.h"

#include <QCoreApplication>

#include <canberra.h>

namespace toolkit {

namespace {

SoundOutcome outcomeOf(int error)
{
    switch (error) {
    case CA_SUCCESS:
        return SoundOutcome::Finished;
    case CA_ERROR_CANCELED:
        return SoundOutcome::Cancelled;
    // The sound server went away and maybe came back (a restart, a new login); canberra then
    // refuses the old connection as being in the wrong state.
    case CA_ERROR_DISCONNECTED:
    case CA_ERROR_STATE:
        return SoundOutcome::Disconnected;
    default:
        return SoundOutcome::Failed;
    }
}

void onFinished(ca_context*, uint32_t id, int error, void* reports)
{
    static_cast<ISoundReports*>(reports)->Report(id, outcomeOf(error));
}

class CanberraBackend final : public ISoundBackend
{
public:
    CanberraBackend() : m_applicationName(QCoreApplication::applicationName().toUtf8()) {}

    ~CanberraBackend() override
    {
        // Destroying the context cancels what still plays; its reports still arrive.
        Reconnect();
    }

    Q_DISABLE_COPY_MOVE(CanberraBackend)

    SoundOutcome Start(uint32_t id, const QByteArray& file, ISoundReports& reports) override
    {
        if (!m_context && !(m_context = newContext()))
            return SoundOutcome::Failed;
        ca_proplist* properties = nullptr;
        if (ca_proplist_create(&properties) != CA_SUCCESS)
            return SoundOutcome::Failed;
        if (file.isEmpty())
            ca_proplist_sets(properties, CA_PROP_EVENT_ID, "bell");
        else
            ca_proplist_sets(properties, CA_PROP_MEDIA_FILENAME, file.constData());
        // Every file is a fresh copy; a server-side cache of it would only grow.
        ca_proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        const int started = ca_context_play_full(m_context, id, properties, &onFinished, &reports);
        ca_proplist_destroy(properties);
        return started == CA_SUCCESS ? SoundOutcome::Started : outcomeOf(started);
    }

    void Cancel(uint32_t id) override
    {
        if (m_context)
            ca_context_cancel(m_context, id);
    }

    void Reconnect() override
    {
        if (m_context)
            ca_context_destroy(m_context);
        m_context = nullptr;
    }

private:
    ca_context* newContext() const
    {
        ca_context* context = nullptr;
        if (ca_context_create(&context) != CA_SUCCESS)
            return nullptr;
        if (!m_applicationName.isEmpty())
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME,
                                    m_applicationName.constData(), nullptr);
        return context;
    }

    const QByteArray m_applicationName;
    ca_context* m_context = nullptr;
};

} // namespace

std::unique_ptr<ISoundBackend> CreateCanberraBackend()
{
    return std::make_unique<CanberraBackend>();
}

} // namespace toolkit
