/*
 * Builds and edits the list of applications that stay usable during Deep Focus. Own and always
 * allowed ids are not added, call applications are added without a limit, and of the others
 * kMaxOwn fit. The functions take a list and return a new one without storing it, so the caller
 * has to keep the result. A stored list passes through capped() when it is read, so the same rules
 * hold for it.
 */
#include "core/focus/DeepAppAllow.h"

#include "core/focus/DeepAlwaysAllowed.h"
#include "core/focus/DeepCallApps.h"
#include "platform/DesktopApps.h"

namespace nv::DeepAppAllow {

namespace {

bool isCall(const QString& id)
{
    return DeepCallApps::entry(id).has_value();
}

bool alwaysAllowed(const QString& id)
{
    return DeepAlwaysAllowed::calls().contains(id) || DeepAlwaysAllowed::system().contains(id);
}

// The Meet app as Chromium-family browsers install it: an entry named after
// the browser and the app's store id.
const QString kMeetAppId = QStringLiteral("kjgfgldnnfoeklkmfkjfagphfepbbdan");

} // namespace

QStringList capped(const QStringList& ids)
{
    QStringList out;
    int own = 0;
    for (const QString& id : ids) {
        if (out.contains(id) || DeepAlwaysAllowed::isNorvale(id) || alwaysAllowed(id))
            continue;
        // Call applications use up no place. Twelve other ids followed by Slack give the first ten
        // others and Slack, in that order.
        if (isCall(id)) {
            out.append(id);
        } else if (own < kMaxOwn) {
            out.append(id);
            ++own;
        }
    }
    return out;
}

QList<QPair<QString, QString>> defaultCallApps()
{
    QList<QPair<QString, QString>> out;
    for (const DeepCallApps::Entry& e : DeepCallApps::prefill())
        out.append({e.id, e.name});
    return out;
}

QStringList startList(const std::optional<QJsonArray>& stored)
{
    if (stored) {
        QStringList ids;
        bool texts = true;
        // One member that is not a text rejects the stored list as a whole. An empty array passes,
        // so an emptied list stays empty and does not bring the defaults back.
        for (const QJsonValue& v : *stored)
            texts = texts && v.isString();
        if (texts) {
            for (const QJsonValue& v : *stored)
                ids.append(v.toString());
            return capped(ids);
        }
    }
    QStringList out;
    for (const auto& [id, name] : defaultCallApps()) {
        if (isInstalled(id))
            out.append(id);
    }
    return out;
}

QStringList adding(const QString& id, const QStringList& list)
{
    // A refused id gives the list back unchanged, with no other sign of the refusal.
    if (list.contains(id) || DeepAlwaysAllowed::isNorvale(id) || alwaysAllowed(id))
        return list;
    if (!isCall(id) && ownCount(list) >= kMaxOwn)
        return list;
    return list + QStringList{id};
}

QStringList removing(const QString& id, const QStringList& list)
{
    QStringList out = list;
    out.removeAll(id);
    return out;
}

int ownCount(const QStringList& list)
{
    int n = 0;
    for (const QString& id : list)
        n += isCall(id) ? 0 : 1;
    return n;
}

std::optional<QString> displayName(const QString& id)
{
    // The call table's name wins over the desktop entry's. Only main ids are compared here, so an
    // alias such as "zoom" is named by its desktop entry.
    for (const auto& [callId, name] : defaultCallApps()) {
        if (callId == id)
            return name;
    }
    return platform::DesktopApps::name(id);
}

bool isInstalled(const QString& id)
{
    // This pseudo id stands for a web app, whose real entries are named after the browser, so it
    // needs its own search.
    if (id == DeepCallApps::meetWebAppId())
        return meetWebAppInstalled();
    QStringList candidates{id};
    // Asked for "com.slack.Slack", this also tries "slack", so either way of installing it counts.
    if (const auto e = DeepCallApps::entry(id))
        candidates += e->aliases;
    for (const QString& c : candidates) {
        if (platform::DesktopApps::entry(c))
            return true;
    }
    return false;
}

bool meetWebAppInstalled()
{
    for (const QString& browser : {QStringLiteral("chrome-"), QStringLiteral("chromium-"), QStringLiteral("brave-"),
                                   QStringLiteral("msedge-")}) {
        // A prefix search is needed because browsers add the profile to the entry's name after the
        // app id.
        if (!platform::DesktopApps::userEntriesStartingWith(browser + kMeetAppId).isEmpty())
            return true;
    }
    return false;
}

} // namespace nv::DeepAppAllow
