/*
 * Joins the screens' facts to one process-wide prompter, which fetches them through a callback on
 * m_pending rather than taking them as an argument.
 */
#include "core/rating/NVRatingHook.h"

#include "core/base/Async.h"
#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/rating/RatingDefaults.h"
#include "core/rating/StoreRating.h"

#include <QDateTime>

namespace nv {

NVRatingHook& NVRatingHook::shared()
{
    static NVRatingHook hook;
    return hook;
}

bool NVRatingHook::mayAsk()
{
    return StoreRating::mayAsk(DemoTestBuild::testEdition(), false);
}

RatingPrompter& NVRatingHook::prompter()
{
    if (!m_prompter)
        m_prompter = std::make_unique<RatingPrompter>(
            std::make_unique<RatingDefaults>(Prefs::shared()), [this] { return m_pending; },
            [] { onMain(StoreRating::show); },
            [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; });
    return *m_prompter;
}

void NVRatingHook::maybeAsk(RatingMoment moment, const RatingFacts& facts)
{
    // The facts must be stored before the ask, because the prompter reads them during the call,
    // and cleared after it so that no later ask finds them.
    m_pending = facts;
    prompter().maybeAskForRating(moment);
    m_pending.reset();
}

} // namespace nv
