/*
 * Talks to the widget program over its socket from background jobs, so the caller does not wait
 * for it. shared() gives the replacement when one is set, otherwise a single local host built at
 * first use, which works out the socket path once.
 */
#include "platform/WidgetHost.h"

#include "core/base/Async.h"
#include "platform/SingleInstance.h"

#include <QThreadPool>

const QString nv::platform::WidgetHost::kInstanceName = QStringLiteral("norvale-widgets");
const QString nv::platform::WidgetHost::kReloadArgument = QStringLiteral("--reload");

namespace nv::platform {

namespace {

constexpr int kWidgetSocketTimeoutMs = 1000;

class LocalWidgetHost final : public WidgetHost {
public:
    LocalWidgetHost() : m_path(SingleInstance(kInstanceName).socketPath()) {}

    void reload() override
    {
        // The job takes its own copy of the path, so it does not reach back into the host object.
        backgroundPool().start([path = m_path] {
            SingleInstance::handOverTo(path, {kReloadArgument}, kWidgetSocketTimeoutMs);
        });
    }

    void askPlaced(QObject* context, std::function<void(const QStringList&)> answer) override
    {
        inBackground(
            context, [path = m_path] { return SingleInstance::askPlaced(path, kWidgetSocketTimeoutMs).value_or(QStringList()); },
            [answer = std::move(answer)](const QStringList& families) { answer(families); });
    }

private:
    QString m_path;
};

// Borrowed: whoever sets it keeps it alive. Null brings back the local host.
WidgetHost* g_host = nullptr;

} // namespace

WidgetHost& WidgetHost::shared()
{
    if (g_host)
        return *g_host;
    static LocalWidgetHost local;
    return local;
}

void WidgetHost::setShared(WidgetHost* host)
{
    g_host = host;
}

} // namespace nv::platform
