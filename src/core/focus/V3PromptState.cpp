/*
 * Turns the server's prompt reply into a value that can be shown even when parts are missing or
 * malformed. The sheet and the banner are read separately through the same small helpers, which
 * replace an unreadable member with a default, so a broken banner does not cost the sheet. Lists
 * are cut to kMaxChoices, which bounds what a reply can put on screen.
 */
#include "core/focus/V3PromptState.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

#include <QJsonArray>

namespace nv {

namespace {

// A prompt never offers more than a handful of choices.
constexpr qsizetype kMaxChoices = 12;

QJsonObject objectIn(const QJsonObject& o, const char* key)
{
    // An absent member or one of another type becomes an empty object, whose lookups then all miss
    // and take their defaults.
    return MoneyRead::object(o.value(QLatin1String(key))).value_or(QJsonObject());
}

} // namespace

V3PromptState V3PromptState::from(const QJsonObject& reply)
{
    const QJsonObject o = MoneyRead::object(reply.value(QStringLiteral("prompt"))).value_or(reply);
    V3PromptState p;
    const auto flag = [](const QJsonObject& from, const char* key) {
        return JSONRead::bool_(from.value(QLatin1String(key))).value_or(false);
    };
    const auto num = [](const QJsonObject& from, const char* key, qint64 fallback) {
        return JSONRead::int_(from.value(QLatin1String(key))).value_or(fallback);
    };

    const QJsonObject sheet = objectIn(o, "sheet");
    p.sheet.show = flag(sheet, "show");
    // The fallback is the member's current value, so the default mode is written down only in the
    // struct.
    p.sheet.mode = JSONRead::string(sheet.value(QStringLiteral("mode"))).value_or(p.sheet.mode);
    // toArray() and toObject() give empty results for other types, so a malformed list adds
    // nothing and a malformed entry has no id.
    for (const QJsonValue& v : sheet.value(QStringLiteral("buttons")).toArray()) {
        const auto id = JSONRead::string(v.toObject().value(QStringLiteral("id")));
        // An id is required, a text is not. The limit counts kept entries: 13 with one lacking its
        // id still give 12 buttons.
        if (id && p.sheet.buttons.size() < kMaxChoices)
            p.sheet.buttons.append({*id, JSONRead::string(v.toObject().value(QStringLiteral("text"))).value_or(QString())});
    }
    for (const QJsonValue& v : sheet.value(QStringLiteral("offers")).toArray()) {
        const auto item = JSONRead::string(v.toObject().value(QStringLiteral("item")));
        // An offer without a readable amount stays in the list at 0.
        if (item && p.sheet.offers.size() < kMaxChoices)
            p.sheet.offers.append({*item, num(v.toObject(), "amount_minor", 0)});
    }
    p.sheet.firstBonusMinor = num(sheet, "first_bonus_minor", 0);
    p.sheet.spendable = MoneyRead::texts(sheet.value(QStringLiteral("spendable"))).mid(0, kMaxChoices);

    const QJsonObject banner = objectIn(o, "banner");
    p.banner.show = flag(banner, "show");
    p.banner.item = JSONRead::string(banner.value(QStringLiteral("item"))).value_or(p.banner.item);
    p.banner.amountMinor = num(banner, "amount_minor", 0);
    p.banner.day = num(banner, "day", 0);
    p.banner.daysUsed = num(banner, "days_used", 0);
    // Repeats the starting value in Banner; the two must change together.
    p.banner.maxDays = num(banner, "max_days", 3);
    p.endedReason = JSONRead::string(o.value(QStringLiteral("ended_reason")));
    return p;
}

} // namespace nv
