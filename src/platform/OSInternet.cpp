/*
 * Keeps one flag for the network path: follow() feeds Qt's reachability reports into setWorks(),
 * the one place that changes the flag and emits changed().
 */
#include "platform/OSInternet.h"

#include <QNetworkInformation>

namespace nv::platform {

OSInternet& OSInternet::shared()
{
    static OSInternet* instance = [] {
        auto* o = new OSInternet();
        o->m_followWhenAsked = true;
        return o;
    }();
    return *instance;
}

OSInternet::OSInternet(QObject* parent)
    : QObject(parent)
{
}

bool OSInternet::works() const
{
    if (m_followWhenAsked) {
        // Cleared before following, so a slot on changed() that calls works() does not start a
        // second follow, and a failed load is not retried by the next question.
        m_followWhenAsked = false;
        const_cast<OSInternet*>(this)->follow();
    }
    return m_works;
}

void OSInternet::setWorks(bool works)
{
    m_followWhenAsked = false;
    if (m_works == works)
        return;
    m_works = works;
    Q_EMIT changed();
}

bool OSInternet::follow()
{
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    QNetworkInformation* info = QNetworkInformation::instance();
    const auto apply = [this](QNetworkInformation::Reachability r) {
        // An unknown reachability is no proof of a broken path.
        setWorks(r != QNetworkInformation::Reachability::Disconnected);
    };
    // The signal reports later changes alone, so the present state is applied by hand first.
    apply(info->reachability());
    connect(info, &QNetworkInformation::reachabilityChanged, this, apply);
    return true;
}

} // namespace nv::platform
