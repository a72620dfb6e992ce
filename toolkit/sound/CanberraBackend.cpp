// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundBackend.h"

#include <QCoreApplication>

#include <canberra.h>
#include <dlfcn.h>
#include <type_traits>

namespace toolkit {

namespace {

/// libcanberra, loaded at the first sound rather than at start: with it come five libraries
/// whose relocated data every copy would carry, on a lab server twenty-five times, also for a
/// pupil who never flips a switch. Used on the sound thread only.
struct Canberra
{
    decltype(&ca_context_create) context_create;
    decltype(&ca_context_destroy) context_destroy;
    decltype(&ca_context_change_props) context_change_props;
    decltype(&ca_context_play_full) context_play_full;
    decltype(&ca_context_cancel) context_cancel;
    decltype(&ca_proplist_create) proplist_create;
    decltype(&ca_proplist_destroy) proplist_destroy;
    decltype(&ca_proplist_sets) proplist_sets;

    /// The library, or nullptr when it is not installed (no sound then, as with no server).
    static const Canberra* Get()
    {
        static const Canberra* const loaded = load();
        return loaded;
    }

private:
    static const Canberra* load()
    {
        // By its soname, through the system's library path only; kept for the program's life.
        void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Canberra canberra;
        bool complete = true;
        auto find = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        find(canberra.context_create, "ca_context_create");
        find(canberra.context_destroy, "ca_context_destroy");
        find(canberra.context_change_props, "ca_context_change_props");
        find(canberra.context_play_full, "ca_context_play_full");
        find(canberra.context_cancel, "ca_context_cancel");
        find(canberra.proplist_create, "ca_proplist_create");
        find(canberra.proplist_destroy, "ca_proplist_destroy");
        find(canberra.proplist_sets, "ca_proplist_sets");
        return complete ? &canberra : nullptr;
    }
};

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
        const Canberra* ca = Canberra::Get();
        if (!ca || (!m_context && !(m_context = newContext(*ca))))
            return SoundOutcome::Failed;
        ca_proplist* properties = nullptr;
        if (ca->proplist_create(&properties) != CA_SUCCESS)
            return SoundOutcome::Failed;
        if (file.isEmpty())
            ca->proplist_sets(properties, CA_PROP_EVENT_ID, "bell");
        else
            ca->proplist_sets(properties, CA_PROP_MEDIA_FILENAME, file.constData());
        // Every file is a fresh copy; a server-side cache of it would only grow.
        ca->proplist_sets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        const int started = ca->context_play_full(m_context, id, properties, &onFinished, &reports);
        ca->proplist_destroy(properties);
        return started == CA_SUCCESS ? SoundOutcome::Started : outcomeOf(started);
    }

    void Cancel(uint32_t id) override
    {
        if (m_context)
            Canberra::Get()->context_cancel(m_context, id);
    }

    void Reconnect() override
    {
        if (m_context)
            Canberra::Get()->context_destroy(m_context);
        m_context = nullptr;
    }

private:
    ca_context* newContext(const Canberra& ca) const
    {
        ca_context* context = nullptr;
        if (ca.context_create(&context) != CA_SUCCESS)
            return nullptr;
        if (!m_applicationName.isEmpty())
            ca.context_change_props(context, CA_PROP_APPLICATION_NAME,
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

std::unique_ptr<ISoundBackend> CreateSystemSoundBackend()
{
    return CreateCanberraBackend();
}

} // namespace toolkit
