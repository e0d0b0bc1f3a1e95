/*
 * Sends the category rule requests to the engine and turns its replies into a result or a refusal.
 * Each request first compares the engine version with the lowest one it needs and, if that is too
 * old, returns a refusal without sending anything. Both kinds of change share one operation and
 * one reply reader. Refusals carry a code that CategoryDesk uses to pick its sentence or to drop
 * its table.
 */
#include "core/setupdesks/EngineRules.h"

#include "core/base/JSONRead.h"
#include "core/engine/EngineSend.h"
#include "core/engine/EngineWire.h"
#include "core/engine/RunningEngine.h"
#include "core/setupdesks/SetupDesk.h"

#include <algorithm>

namespace nv::Engine {

namespace {

const QString kRules = QStringLiteral("rules");
constexpr int kReadTimeout = 8;
constexpr int kChangeTimeout = 35;

std::optional<QDateTime> dateOf(const std::optional<QJsonValue>& v)
{
    return v ? JSONRead::date(*v) : std::nullopt;
}

ControlReply rulesAction(const QString& op, const Items& params)
{
    Items items = params;
    items.insert(QStringLiteral("op"), op);
    // Reading the table gets the short time limit, changes the longer one.
    return send(kRules, items, EngineWire::youtubeHost, op == u"categories" ? kReadTimeout : kChangeTimeout);
}

// Display names from the application's own preset table.
std::optional<QString> bundledName(const QString& id)
{
    // Loaded on first use and kept, so a table that fails to load leaves the names missing for the
    // rest of the run.
    static const std::optional<NVSetupTable> table = SetupDesk::bundledTable();
    if (!table)
        return std::nullopt;
    const auto c = table->category(id);
    return c ? std::optional<QString>(c->name) : std::nullopt;
}

CategoryRefusal outdated()
{
    return {QStringLiteral("engine_outdated"), std::nullopt, std::nullopt, std::nullopt};
}

} // namespace

qint64 gateVersion()
{
    // The running engine's version wins over the installed one, since it is the running engine
    // that answers.
    return RunningEngine::shared().version().value_or(installedEngineVersion());
}

CategoriesResult categories()
{
    if (gateVersion() < kFirstRulesVersion)
        return err(outdated());
    const ControlReply reply = rulesAction(QStringLiteral("categories"), {});
    // Success depends on a readable table, not on the reply's status. A reply with neither a table
    // nor an error code ends as "failed", or as "unknown_op" with status 400.
    if (auto list = NVCategoryList::fromJson(reply.json, bundledName))
        return *list;
    return err(refusal(reply));
}

CategoryResult setCategoryLevel(const QString& id, qint64 level)
{
    if (gateVersion() < kFirstRulesVersion)
        return err(outdated());
    // The level is sent as text within 0 to 5, so 9 goes out as "5" and -1 as "0".
    return categoryReply(rulesAction(QStringLiteral("category-level"),
                                     {{QStringLiteral("cat"), id},
                                      {QStringLiteral("level"), QString::number(std::clamp<qint64>(level, 0, 5))}}));
}

CategoryResult setCategoryChoice(const QString& id, const NVCategoryChoice& choice)
{
    // Choices need their own minimum version, even though they travel under the same operation as
    // levels.
    if (gateVersion() < kFirstChoiceVersion)
        return err(outdated());
    Items items = choice.engineParams();
    items.insert(QStringLiteral("cat"), id);
    return categoryReply(rulesAction(QStringLiteral("category-level"), items));
}

CategoryResult categoryReply(const ControlReply& reply)
{
    if (!reply.ok())
        return err(refusal(reply));
    const QJsonObject& j = reply.json;
    CategoryReply out;
    // May be empty on a successful change; CategoryDesk then keeps the table it has.
    out.list = NVCategoryList::fromJson(j, bundledName);
    out.decision = JSONRead::string(j.value(QStringLiteral("decision")));
    out.until = JSONRead::date(j.value(QStringLiteral("until")));
    out.left = JSONRead::int_(j.value(QStringLiteral("left")));
    out.offline = JSONRead::bool_(j.value(QStringLiteral("offline"))).value_or(false);
    out.message = JSONRead::string(j.value(QStringLiteral("message")));
    return out;
}

CategoryRefusal refusal(const ControlReply& reply)
{
    // Status 0 stands for no answer at all, so there is no body to read.
    if (reply.status == 0)
        return {QStringLiteral("engine_unreachable"), std::nullopt, std::nullopt, std::nullopt};
    CategoryRefusal r;
    if (const auto code = reply.errorCode())
        r.code = *code;
    else
        r.code = reply.status == 400 ? QStringLiteral("unknown_op") : QStringLiteral("failed");
    r.until = dateOf(reply.value(QStringLiteral("until")));
    r.nextAt = dateOf(reply.value(QStringLiteral("next_at")));
    r.message = reply.serverMessage();
    return r;
}

} // namespace nv::Engine
