/*
 * Turns the facts into one item through a chain of early returns, so a test's position is its
 * rank.
 */
#include "core/todaydesks/NVNowItem.h"

namespace nv {

NVNowItem NVNowItem::pick(const Facts& f)
{
    if (f.protectionOff)
        return of(Kind::protectionOff);
    if (f.certificateMissing)
        return of(Kind::finishProtection);
    if (f.offDevice)
        return deviceOff(*f.offDevice);
    if (f.browserToReopen)
        return reopenBrowser(f.browserToReopen->id, f.browserToReopen->name);
    if (f.deepFocusRunning)
        return of(Kind::deepFocus);
    if (f.resting)
        return resting(f.resting->app, f.resting->until);
    // On day one hidden and signed-out facts are never looked at; from day two a hidden prompt
    // lets the next one through.
    if (!f.dayTwoOrLater)
        return of(Kind::allGood);
    if (f.notificationsOff && !f.hidden.contains(QStringLiteral("notif")))
        return of(Kind::notifications);
    if (f.signedOut && !f.hidden.contains(QStringLiteral("signin")))
        return of(Kind::signIn);
    return of(Kind::allGood);
}

} // namespace nv
