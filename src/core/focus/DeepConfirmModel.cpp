/*
 * Composes the whole confirm sheet from one Input: the title with the end time, the rows about the
 * session, the allow lists and whether it may start. The clock and the account come from Input,
 * while application names are looked up during the build. Rows appear in the order they are
 * appended, so moving a block moves its line on the sheet.
 */
#include "core/focus/DeepConfirmModel.h"

#include "core/focus/DeepDevices.h"
#include "core/focus/DeepStakeModel.h"
#include "core/kit/V3Clock.h"
#include "core/money/TargetName.h"

namespace nv {

namespace {
using Arg = QuobiStrings::Arg;
using Row = DeepConfirmModel::Row;
} // namespace

QDateTime DeepConfirmModel::endOf(qint64 minutes, const QDateTime& now, const QTimeZone& tz)
{
    // A positive length counts elapsed time: 90 minutes from 22:30 end at 00:00. Zero or less runs
    // to the next 07:00 in the given time zone.
    return minutes > 0 ? now.addSecs(minutes * 60) : V3Clock::next0700(now, tz);
}

DeepConfirmModel DeepConfirmModel::make(const Input& in)
{
    const V3Words& w = in.w;
    DeepConfirmModel m;
    m.w = w;
    m.title = w.t(QStringLiteral("deep.confirmTitle"), {Arg::text(V3Clock::hhmm(endOf(in.minutes, in.now, in.tz), in.tz))});

    // Without limits the wallet is passed on as absent, which is not the same as an empty wallet.
    const std::optional<qint64> wallet = in.limits ? in.limits->wallet() : std::nullopt;
    const DeepStakeModel stake = DeepStakeModel::inBuild(in.pricing, w, wallet, in.linked, in.walletRuns);
    m.rows << Row{Row::Kind::ok, DeepRulesModel::hidingLine(w, in.canHide), std::nullopt};
    // The stake may have no lines, and first() needs at least one, hence the fallback text. The
    // detail is shown only where a break is sold.
    m.rows << Row{Row::Kind::lock,
                  stake.lines.isEmpty() ? w.t(QStringLiteral("deep.noBreakHere")) : stake.lines.first(),
                  stake.breakable ? stake.nowLine : std::nullopt};
    m.rows << Row{Row::Kind::ok, stake.callsText, std::nullopt};
    // Ways out only where a break is sold; the lock row says so otherwise.
    if (stake.breakable)
        m.rows << Row{Row::Kind::ok, w.t(QStringLiteral("deep.r.computerExit")), std::nullopt};
    // With fewer than two devices there is no other one to name, so both device lines are left
    // out.
    if (in.devices.size() >= 2) {
        const QString names = DeepDevices::names(in.devices, in.deviceID, w).join(QStringLiteral(", "));
        m.rows << Row{Row::Kind::ok, w.t(QStringLiteral("deep.c4AllDevices"), {Arg::text(names)}), std::nullopt};
        if (DeepDevices::hasIphone(in.devices))
            m.rows << Row{Row::Kind::ok, w.t(QStringLiteral("deep.iphoneJoins")), std::nullopt};
    }
    if (in.walletRuns && !in.openGrants.isEmpty()) {
        // Only the first open grant is named, even when there are several.
        const V3OpenGrant& first = in.openGrants.first();
        m.rows << Row{Row::Kind::lock,
                      w.t(QStringLiteral("deep.paidRunning"),
                          {Arg::text(TargetName::of(first.target)), Arg::text(V3Clock::hhmm(first.until, in.tz))}),
                      std::nullopt};
    }
    if (stake.cancelInfo)
        m.rows << Row{Row::Kind::ok, *stake.cancelInfo, std::nullopt};
    m.rows << Row{Row::Kind::ok, w.t(QStringLiteral("mc.deep.r.macQuit2")), std::nullopt};

    m.allowTitle = w.t(QStringLiteral("deep.allowList"));
    // An application without a known name is shown by its id, so none drops out of the list.
    for (const QString& id : in.apps)
        m.appAllow << DeepAppAllow::App{id, DeepAppAllow::displayName(id).value_or(id), true};
    m.siteAllow = in.allowedSites;
    m.alwaysOpen = w.t(QStringLiteral("deep.macAlwaysOpen"));
    m.siteCount = w.t(QStringLiteral("deep.macSiteCount"), {Arg::number(m.siteAllow.size()), Arg::number(kMaxSites)});
    // With 19 sites one more may be added, with 20 none. A longer list is still shown in full.
    m.canAddSite = m.siteAllow.size() < kMaxSites;
    m.goTitle = w.t(QStringLiteral("deep.go"));
    m.cancelTitle = w.t(QStringLiteral("common.notNow"));
    // Starting needs both a linked account and pricing. The sign-in hint covers a missing account
    // and the online hint missing pricing; when both are there, needsOnline stays empty.
    if (in.linked) {
        if (!in.pricing)
            m.needsOnline = w.t(QStringLiteral("deep.needsOnline"));
        m.canStart = in.pricing.has_value();
    } else {
        m.needsOnline = w.t(QStringLiteral("deep.needsSignIn"));
        m.canStart = false;
    }
    return m;
}

} // namespace nv
