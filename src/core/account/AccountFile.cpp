#include "core/account/AccountFile.h"

#include "core/base/Clock.h"
#include "core/base/EnginePaths.h"
#include "core/base/FileCache.h"
#include "core/base/JSONRead.h"
#include "core/engine/RunningEngine.h"

namespace nv {

namespace {

constexpr qint64 kLastTopLevelVersion = 35;
// Far beyond any account record the engine writes; a bigger file is not one.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

std::optional<NVDayAdjust> adjustOf(const QJsonObject& json, const QDateTime& now, double clockOffset)
{
    return NVDayAdjust::parse(json.value(QStringLiteral("adjust")), now, clockOffset, std::nullopt, std::nullopt);
}

} // namespace

AccountFile AccountFile::fromJson(const QJsonObject& json)
{
    return fromJson(json, Clock::now());
}

AccountFile AccountFile::fromJson(const QJsonObject& json, const QDateTime& now)
{
    AccountFile f;
    f.account = AccountInfo::fromJson(json);
    if (!f.account.linked)
        return f;
    const QJsonValue wallet = json.value(QStringLiteral("wallet"));
    if (wallet.isObject())
        f.wallet = WalletInfo::fromJson(wallet.toObject());
    const QJsonValue pricing = json.value(QStringLiteral("pricing"));
    f.pricing = PricingInfo::fromJson(pricing.isObject() ? std::optional(pricing.toObject()) : std::nullopt);
    f.intentPaid = IntentPaid::list(json.value(QStringLiteral("intent_paid")));
    f.disclosure = Disclosure::fromJson(json);
    f.devices = AccountDevice::list(json.value(QStringLiteral("devices")));
    f.sharedBudget = JSONRead::bool_(json.value(QStringLiteral("shared_budget"))) == true;
    f.adjust = adjustOf(json, now, f.account.clockOffset);
    f.deviceAlerts = NVDeviceAlert::list(json.value(QStringLiteral("device_alerts")));
    f.spendReturns = NVSpendReturn::list(json.value(QStringLiteral("spend_returns")));
    f.noticesAt = JSONRead::date(json.value(QStringLiteral("notices_at")));
    return f;
}

QString AccountFile::chosenPath(std::optional<qint64> runningVersion)
{
    const EnginePaths paths = EnginePaths::current();
    const QString app = paths.dataDir() + QStringLiteral("/app/account.json");
    if (FileCache::plainFile(app))
        return app;
    const QString top = paths.file(QStringLiteral("account.json"));
    if (runningVersion && *runningVersion <= kLastTopLevelVersion)
        return top;
    const QString data = paths.dataFile(QStringLiteral("account.json"));
    return FileCache::plainFile(data) ? data : top;
}

AccountFile AccountFile::load()
{
    const auto json = FileCache::object(chosenPath(RunningEngine::shared().version()), kMaxFileBytes);
    if (!json)
        return {};
    // The records are worked out again only when the file changed; the day's
    // adjustment depends on the time, so it is read every time. An equal
    // object from a new reading takes the old one's place, so the next
    // comparison is one step.
    thread_local std::optional<std::pair<QJsonObject, AccountFile>> last;
    if (!last || last->first != *json)
        last.emplace(*json, fromJson(*json));
    else
        last->first = *json;
    AccountFile f = last->second;
    if (f.account.linked)
        f.adjust = adjustOf(*json, Clock::now(), f.account.clockOffset);
    return f;
}

} // namespace nv
