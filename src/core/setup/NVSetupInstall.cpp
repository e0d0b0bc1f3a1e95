/*
 * Turns a strictness card's limits from seconds into the minute choices the installer takes, with
 * the site limits capped by the daily one.
 */
#include "core/setup/NVSetupInstall.h"

namespace nv {

namespace {
bool isChoice(qint64 minutes)
{
    return minutes == 5 || minutes == 10 || minutes == 15;
}
} // namespace

NVSetupInstall NVSetupInstall::arguments(const NVSetupTable::Card& card, bool strictDefault)
{
    NVSetupInstall out;
    out.contentFilter = true;
    out.strictNetwork = strictDefault;
    const qint64 daily = card.dailyLimitSeconds / 60;
    out.dailyMinutes = isChoice(daily) ? daily : 15;
    auto site = [&](qint64 seconds) {
        const qint64 m = seconds / 60;
        // With a daily limit of 600 s, a site limit of 300 s gives 5, while 900 s gives 10.
        return isChoice(m) && m < out.dailyMinutes ? m : out.dailyMinutes;
    };
    out.ytMinutes = site(card.ytSeconds);
    out.igMinutes = site(card.igSeconds);
    return out;
}

} // namespace nv
