/*
 * Decodes the notice queue from the engine's reply. The list decodes its elements one by one,
 * drops the unusable and the already acknowledged ones, and sorts the rest by id, the order
 * highestID depends on.
 */
#include "core/settings/NVEngineNotice.h"

#include "core/engine/EFRead.h"
#include "core/engine/EFValue.h"

#include <QJsonArray>

#include <algorithm>

namespace nv {

namespace {

std::optional<qint64> wholeMember(const QJsonObject& object, const QString& key)
{
    const auto number = EFRead::number(object.value(key));
    return number ? EFValue::whole(*number) : std::nullopt;
}

} // namespace

std::optional<NVEngineNotice> NVEngineNotice::fromJson(const QJsonObject& item)
{
    const auto id = wholeMember(item, QStringLiteral("id"));
    const auto text = EFRead::string(item.value(QStringLiteral("text")));
    if (!id || *id <= 0 || !text)
        return std::nullopt;
    NVEngineNotice notice;
    notice.id = *id;
    // A missing time, or one of 0 or below, leaves the date empty but keeps the notice.
    if (const auto at = EFRead::number(item.value(QStringLiteral("at"))); at && *at > 0)
        notice.at = EFValue::epochDate(*at);
    notice.kind = EFRead::string(item.value(QStringLiteral("kind"))).value_or(QString());
    notice.text = *text;
    return notice;
}

std::optional<NVNoticeList> NVNoticeList::fromJson(const QJsonObject& reply)
{
    const QJsonValue items = reply.value(QStringLiteral("items"));
    if (!items.isArray())
        return std::nullopt;
    NVNoticeList list;
    // Both numbers fall back to 0. As a notice's id is above 0, a missing "acked" filters nothing
    // out.
    list.lastID = wholeMember(reply, QStringLiteral("last_id")).value_or(0);
    list.acked = wholeMember(reply, QStringLiteral("acked")).value_or(0);
    for (const QJsonValue& element : items.toArray()) {
        if (!element.isObject())
            continue;
        const auto notice = NVEngineNotice::fromJson(element.toObject());
        if (notice && notice->id > list.acked)
            list.items << *notice;
    }
    // highestID takes the last item, so the order must hold. With acked 5, the ids 7, 5, 6 become
    // 6, 7 and the highest is 7.
    std::stable_sort(list.items.begin(), list.items.end(),
                     [](const NVEngineNotice& a, const NVEngineNotice& b) { return a.id < b.id; });
    return list;
}

std::optional<qint64> NVNoticeList::highestID() const
{
    if (items.isEmpty())
        return std::nullopt;
    return items.last().id;
}

} // namespace nv
