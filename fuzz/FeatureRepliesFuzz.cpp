// Replies of the engine's other features (notices, the update gate, filters,
// statistics summary and its period words, weekly reports, weekly e-mail, deep focus, day adjustments, the custom list,
// the power notice, a feature's refusal and the days-on-track ledger kept in preferences): decode or give nothing.
#include "FuzzInput.h"
#include "core/base/Prefs.h"
#include "core/engine/CustomDomain.h"
#include "core/focus/V3DeepState.h"
#include "core/protection/NVPowerNotice.h"
#include "core/protection/LimitSet.h"
#include "core/settings/NVEngineNotice.h"
#include "core/settings/EngineWeeklyEmail.h"
#include "core/settings/FeatureRefusal.h"
#include "core/settings/NVFilterState.h"
#include "core/settings/NVUpdateGate.h"
#include "core/settings/NVWeeklyEmail.h"
#include "core/setup/NVAdjustSwitch.h"
#include "core/setup/NVDayAdjust.h"
#include "core/today/NVStatsGrid.h"
#include "core/today/NVStatsSummary.h"
#include "core/todaydesks/NVImprovementBuilder.h"
#include "core/todaydesks/NVWeeklyReport.h"
#include "core/widgets/NVDaysOnTrack.h"

#include <QDateTime>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QJsonObject o = nv::fuzz::objectOf(bytes);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    (void)nv::NVUpdateGate::fromJson(o);
    (void)nv::NVEngineNotice::fromJson(o);
    (void)nv::NVNoticeList::fromJson(o);
    (void)nv::NVFilterState::fromJson(o);
    (void)nv::NVStatsGrid::fromJson(o);
    (void)nv::NVWeeklyReportOutcome::read(nv::ControlReply{200, o});
    if (const auto summary = nv::NVStatsSummary::fromJson(o); summary && summary->reclaimed) {
        (void)summary->reclaimed->period(now, nv::NVStatsSummary::zoneOf(summary));
        nv::NVImprovementInput in;
        in.reclaimed = summary->reclaimed;
        in.now = now;
        (void)nv::NVImprovementBuilder::make(in);
    }
    (void)nv::NVWeeklyEmail::fromJson(o);
    (void)nv::NVWeeklySchedule::fromJson(o);
    (void)nv::V3DeepState::fromReply(o);
    (void)nv::NVAdjustSwitch::fromJson(o, 3.5);
    (void)nv::NVDaysOnTrackLedger::decode(bytes);
    // A stored ledger and the engine's days, both as they may stand, never make a total below 0.
    const auto prefs = nv::Prefs::inMemory(bytes);
    if (nv::NVDaysOnTrack::noteLocal(nv::NVOnTrack::days(o), QStringLiteral("2026-01-01"), QStringLiteral("2026-03-01"),
                                     900, 900, *prefs) < 0)
        std::abort();
    (void)nv::LimitSet::parse(o);
    for (const int status : {200, 409}) {
        const nv::ControlReply reply{status, o};
        (void)nv::Engine::weeklyEmailAnswer(reply);
        (void)nv::Engine::featureRefusal(reply);
        (void)nv::Engine::powerNoticeSent(reply);
    }
    const nv::NVDayAdjust::Limits limits{600, 900};
    for (auto it = o.begin(); it != o.end(); ++it) {
        (void)nv::NVWhatsNew::list(it.value());
        (void)nv::NVReportEmail::fromJson(it.value());
        (void)nv::NVDayAdjust::parse(it.value(), now, -2.0, QStringLiteral("2026-01-01"), limits);
        (void)nv::V3DeepSession::fromJson(it.value());
        if (it.value().isArray())
            (void)nv::Engine::CustomDomain::list(it.value().toArray());
    }
    for (const QByteArray& line : bytes.split('\n'))
        (void)nv::Engine::CustomDomain::parse(QString::fromUtf8(line));
    return 0;
}
