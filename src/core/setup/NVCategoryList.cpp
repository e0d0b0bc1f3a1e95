/*
 * Turns the engine's JSON reply into a category table, checking each part as it is read.
 * NVCategoryList::fromJson settles the order of ids, then hands each category object to
 * readStatus, which reads the rule through NVCategoryRule::fromJson, the waiting change through
 * readPending and the chosen value through NVFreeTimeValue::fromJson. A bad level or rule drops
 * that category, while a bad optional part just stays unset. currentValue() later falls back from
 * the chosen value to one derived from the rule.
 */
#include "core/setup/NVCategoryList.h"

#include "core/base/JSONRead.h"

#include <QJsonArray>


namespace nv {

namespace {

bool isCounted(const QString& mode)
{
    return mode == u"daily" || mode == u"weekly";
}

std::optional<NVCategoryPending> readPending(const QJsonObject& o, qint64 current)
{
    const auto level = JSONRead::int_(o.value(QStringLiteral("level")));
    const auto at = JSONRead::date(o.value(QStringLiteral("at")));
    // A waiting change counts as a loosening only below the current level: with current 3, level 2
    // is kept while 3 or 4 is dropped. At level 0 nothing can wait.
    if (!level || !at || *level < 0 || *level >= current)
        return std::nullopt;
    return NVCategoryPending{*level, *at, NVFreeTimeValue::fromJson(o)};
}

std::optional<NVCategoryStatus> readStatus(const QString& id, const QJsonObject& o, const NVCategoryList::Names& names)
{
    const auto level = JSONRead::int_(o.value(QStringLiteral("level")));
    if (!level || *level < 0 || *level > 5)
        return std::nullopt;
    const auto rule = NVCategoryRule::fromJson(o.value(QStringLiteral("rule")));
    if (!rule)
        return std::nullopt;
    NVCategoryStatus s;
    s.id = id;
    s.level = *level;
    s.rule = *rule;
    const bool open = JSONRead::bool_(o.value(QStringLiteral("open"))).value_or(false);
    if (o.value(QStringLiteral("pending")).isObject())
        s.pending = readPending(o.value(QStringLiteral("pending")).toObject(), *level);
    auto name = JSONRead::string(o.value(QStringLiteral("name")));
    // The reply's own name wins, then the caller's lookup, then the id itself. The lookup is
    // tested first because calling an empty std::function throws.
    if (!name && names)
        name = names(id);
    s.name = name.value_or(id);
    // Free and blocked categories have no opens to count, so these fields stay unset for them. The
    // end time is read only while the category is open, so one sent with a closed category is not
    // kept.
    if (isCounted(rule->mode)) {
        if (open)
            s.openUntil = JSONRead::date(o.value(QStringLiteral("open_until")));
        s.left = JSONRead::int_(o.value(QStringLiteral("left")));
        s.nextAt = JSONRead::date(o.value(QStringLiteral("next_at")));
    }
    s.sentValue = NVFreeTimeValue::fromJson(o);
    return s;
}

} // namespace

std::optional<NVCategoryRule> NVCategoryRule::fromJson(const QJsonValue& json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    const auto mode = JSONRead::string(o.value(QStringLiteral("mode")));
    if (!mode || (*mode != u"free" && *mode != u"daily" && *mode != u"weekly" && *mode != u"blocked"))
        return std::nullopt;
    NVCategoryRule r{*mode, std::nullopt, std::nullopt};
    if (isCounted(*mode)) {
        r.opens = JSONRead::int_(o.value(QStringLiteral("opens")));
        r.minutes = JSONRead::int_(o.value(QStringLiteral("minutes")));
        // A counted rule without both numbers at 1 or more is refused, which makes readStatus drop
        // the whole category.
        if (!r.opens || !r.minutes || *r.opens < 1 || *r.minutes < 1)
            return std::nullopt;
    }
    return r;
}

std::optional<NVFreeTimeValue> NVFreeTimeValue::fromJson(const QJsonObject& json)
{
    const auto off = JSONRead::bool_(json.value(QStringLiteral("off")));
    if (!off)
        return std::nullopt;
    auto minutes = JSONRead::int_(json.value(QStringLiteral("minutes")));
    if (minutes && *minutes < 0)
        return std::nullopt;
    // Minutes sent along with off are discarded; NVCategoryChoice::of wants off without minutes
    // and would not match otherwise.
    if (*off)
        minutes.reset();
    return NVFreeTimeValue{minutes, *off};
}

NVFreeTimeValue NVFreeTimeValue::of(const NVCategoryRule& rule)
{
    if (rule.mode == u"free")
        return {std::nullopt, true};
    if (rule.mode == u"blocked")
        return {0, false};
    // 3 opens of 5 minutes give 15 minutes a day.
    if (rule.mode == u"daily")
        return {rule.opens.value_or(0) * rule.minutes.value_or(0), false};
    // A weekly rule has no daily amount, so neither minutes nor off is set and
    // NVCategoryChoice::of finds no choice for it.
    return {std::nullopt, false};
}

NVFreeTimeValue NVCategoryStatus::currentValue() const
{
    return sentValue.value_or(NVFreeTimeValue::of(rule));
}

const QStringList& NVCategoryList::defaultOrder()
{
    static const QStringList ids{QStringLiteral("social"), QStringLiteral("movies"), QStringLiteral("shopping"),
                                 QStringLiteral("gaming"), QStringLiteral("betting"), QStringLiteral("news")};
    return ids;
}

std::optional<NVCategoryStatus> NVCategoryList::item(const QString& id) const
{
    for (const NVCategoryStatus& s : items) {
        if (s.id == id)
            return s;
    }
    return std::nullopt;
}

std::optional<NVCategoryList> NVCategoryList::fromJson(const QJsonObject& json, const Names& names)
{
    if (!JSONRead::bool_(json.value(QStringLiteral("ok"))).value_or(false))
        return std::nullopt;
    const QJsonValue categories = json.value(QStringLiteral("categories"));
    if (!categories.isObject())
        return std::nullopt;
    QStringList order;
    const QJsonValue rawOrder = json.value(QStringLiteral("order"));
    if (rawOrder.isArray()) {
        // Entries that are not strings are skipped. An order array that is present but empty does
        // not bring in the default order; it leaves no items and so ends in no table.
        for (const QJsonValue& e : rawOrder.toArray()) {
            if (e.isString())
                order << e.toString();
        }
    } else {
        order = defaultOrder();
    }
    NVCategoryList list;
    const QJsonObject byID = categories.toObject();
    // The order decides what is read: a category present in the object but not named in the order
    // is left out.
    for (const QString& id : order) {
        const QJsonValue v = byID.value(id);
        if (!v.isObject())
            continue;
        if (auto s = readStatus(id, v.toObject(), names))
            list.items << *s;
    }
    if (list.items.isEmpty())
        return std::nullopt;
    list.source = JSONRead::string(json.value(QStringLiteral("source"))).value_or(QStringLiteral("this_device"));
    list.signedIn = JSONRead::bool_(json.value(QStringLiteral("signed_in"))).value_or(false);
    list.tableVersion = JSONRead::int_(json.value(QStringLiteral("table_version"))).value_or(0);
    list.focusUntil = JSONRead::date(json.value(QStringLiteral("focus_until")));
    return list;
}

} // namespace nv
