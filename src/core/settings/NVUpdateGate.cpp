/*
 * Decodes the engine's verdict on the application version leniently: a member that can't be used
 * falls back to a default or to none, and the rest of the gate stays. The news entries are decoded
 * apart, with limits on their number and length, and unseen later filters them by id.
 */
#include "core/settings/NVUpdateGate.h"

#include "core/base/TextCut.h"
#include "core/engine/EFRead.h"

#include <QJsonArray>

namespace nv {

namespace {

constexpr qsizetype kMaxWhatsNew = 50;
constexpr qsizetype kMaxVersion = 64;

// A version is compared and shown whole: one too long to be any reads as none.
std::optional<QString> versionAt(const QJsonObject& o, const char* key)
{
    const auto text = EFRead::string(o.value(QLatin1String(key)));
    return text && text->size() <= kMaxVersion ? text : std::nullopt;
}

} // namespace

QList<NVWhatsNew> NVWhatsNew::list(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    QList<NVWhatsNew> out;
    QSet<QString> seen;
    for (const QJsonValue& element : value.toArray()) {
        // Counts accepted entries only, so skipped elements don't use up the limit.
        if (out.size() >= kMaxWhatsNew)
            break;
        if (!element.isObject())
            continue;
        const QJsonObject object = element.toObject();
        const auto id = EFRead::string(object.value(QStringLiteral("id")));
        const auto title = EFRead::string(object.value(QStringLiteral("title")));
        if (!id || !title || seen.contains(*id))
            continue;
        // Recorded only once the entry is accepted: an id that first came without a title can
        // still be taken from a later element.
        seen.insert(*id);
        NVWhatsNew entry;
        entry.id = graphemePrefix(*id, 64);
        entry.title = graphemePrefix(*title, 120);
        entry.body = graphemePrefix(EFRead::string(object.value(QStringLiteral("body"))).value_or(QString()), 2000);
        entry.fromVersion = versionAt(object, "from_version");
        out << entry;
    }
    return out;
}

NVUpdateGate NVUpdateGate::none()
{
    // Here known is false, while an empty reply decoded by fromJson gives known as true.
    return {};
}

NVUpdateGate NVUpdateGate::fromJson(const QJsonObject& reply)
{
    NVUpdateGate gate;
    gate.known = EFRead::bool_(reply.value(QStringLiteral("known"))).value_or(true);
    const auto status = statusFromRaw(EFRead::string(reply.value(QStringLiteral("status"))).value_or(QString()));
    // An unknown version gets no verdict: known false with status "required" gives none. A status
    // text outside the three names gives none as well.
    gate.status = gate.known ? status.value_or(Status::none) : Status::none;
    gate.version = versionAt(reply, "version");
    gate.minVersion = versionAt(reply, "min_version");
    // A link with another scheme, such as http, is dropped and the url stays empty, while status
    // and version are kept.
    if (const auto url = EFRead::webURL(reply.value(QStringLiteral("url"))); url && url->scheme().toLower() == u"https")
        gate.url = url;
    gate.whatsNew = NVWhatsNew::list(reply.value(QStringLiteral("whats_new")));
    gate.appVersion = versionAt(reply, "app_version");
    gate.flags = NVLayoutFlags::parse(reply.value(QStringLiteral("flags")));
    return gate;
}

QList<NVWhatsNew> NVUpdateGate::unseen(const QSet<QString>& shown) const
{
    QList<NVWhatsNew> out;
    for (const NVWhatsNew& entry : whatsNew) {
        // Compares with the id as stored, cut to its limit, so `shown` must hold ids taken from
        // these entries.
        if (!shown.contains(entry.id))
            out << entry;
    }
    return out;
}

QString NVUpdateGate::rawValue(Status status)
{
    switch (status) {
    case Status::required:
        return QStringLiteral("required");
    case Status::available:
        return QStringLiteral("available");
    case Status::none:
        break;
    }
    return QStringLiteral("none");
}

std::optional<NVUpdateGate::Status> NVUpdateGate::statusFromRaw(const QString& raw)
{
    // Reads back through rawValue, so the names stand in one place; a new status must be added to
    // this list too, or its text is not recognised.
    for (const Status status : {Status::required, Status::available, Status::none}) {
        if (rawValue(status) == raw)
            return status;
    }
    return std::nullopt;
}

} // namespace nv
