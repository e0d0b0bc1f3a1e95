#include "core/onboarding/AboutYouDesk.h"

#include "core/setup/NVSetupCountries.h"

#include <QPointer>
#include <QTimer>

namespace nv {

AboutYouDesk& AboutYouDesk::shared()
{
    static auto* desk = new AboutYouDesk;
    return *desk;
}

bool AboutYouDesk::hasRegions(const QString& code) const
{
    const auto it = m_regions.constFind(code);
    if (it != m_regions.constEnd())
        return !it->isEmpty();
    return NVSetupCountries::withRegions().contains(code);
}

void AboutYouDesk::setRegions(const QString& code, const QList<NVSetupPlace::Region>& regions)
{
    m_regions.insert(code, regions);
    Q_EMIT changed();
}

void AboutYouDesk::resolvedTable(const NVSetupPlace& place, QObject* context, TableDone done)
{
    if (m_source) {
        m_source(place, context, std::move(done));
        return;
    }
    QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
}

} // namespace nv
