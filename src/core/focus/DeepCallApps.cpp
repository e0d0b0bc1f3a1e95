/*
 * Keeps the table of call and meeting applications and answers lookups in it. The table is built
 * on first use; entry() searches main ids and aliases and returns a copy of the row, while
 * prefill() filters the rows against DeepAlwaysAllowed::calls() on each call.
 */
#include "core/focus/DeepCallApps.h"

#include "core/focus/DeepAlwaysAllowed.h"

// An initializer in another source file must not call meetWebAppId() or table(): this string may
// not be constructed yet, and table() would keep the wrong id from then on.
const QString nv::DeepCallApps::meetHost = QStringLiteral("meet.google.com");

namespace nv::DeepCallApps {

QString meetWebAppId()
{
    return QStringLiteral("web-app.") + meetHost;
}

const QList<Entry>& table()
{
    static const QList<Entry> list{
        {QStringLiteral("org.gnome.Calls"), QStringLiteral("Calls"), {QStringLiteral("gnome-calls")}},
        {QStringLiteral("sm.puri.Chatty"), QStringLiteral("Chats"), {}},
        {QStringLiteral("us.zoom.Zoom"), QStringLiteral("Zoom"), {QStringLiteral("Zoom"), QStringLiteral("zoom")}},
        {QStringLiteral("com.microsoft.Teams"), QStringLiteral("Microsoft Teams"),
         {QStringLiteral("teams"), QStringLiteral("teams-for-linux"), QStringLiteral("com.github.IsmaelMartinez.teams_for_linux")}},
        {QStringLiteral("com.slack.Slack"), QStringLiteral("Slack"), {QStringLiteral("slack")}},
        {QStringLiteral("io.github.mimbrero.WhatsAppDesktop"), QStringLiteral("WhatsApp"),
         {QStringLiteral("whatsapp-for-linux"), QStringLiteral("com.github.eneshecan.WhatsAppForLinux")}},
        {QStringLiteral("com.discordapp.Discord"), QStringLiteral("Discord"), {QStringLiteral("discord")}},
        {QStringLiteral("com.skype.Client"), QStringLiteral("Skype"), {QStringLiteral("skypeforlinux")}},
        {QStringLiteral("com.webex.Webex"), QStringLiteral("Webex"), {QStringLiteral("webex")}},
        {meetWebAppId(), QStringLiteral("Google Meet"), {}},
    };
    return list;
}

std::optional<Entry> entry(const QString& id)
{
    for (const Entry& e : table()) {
        // The comparison is exact, which is why the table lists both "Zoom" and "zoom". The first
        // matching row wins, so an id belongs in one row only.
        if (e.id == id || e.aliases.contains(id))
            return e;
    }
    return std::nullopt;
}

QList<Entry> prefill()
{
    QList<Entry> out;
    for (const Entry& e : table()) {
        // Only the main id is compared, so the ids in calls() must be main ids of this table for
        // their rows to drop out.
        if (!DeepAlwaysAllowed::calls().contains(e.id))
            out.append(e);
    }
    return out;
}

} // namespace nv::DeepCallApps
