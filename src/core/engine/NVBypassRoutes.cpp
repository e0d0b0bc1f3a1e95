/*
 * Keeps a fixed table of routes and a shorter list of those with a text for the person. quiet()
 * and told() build the rows, all() creates the table on its first call, and pageLines() filters it
 * once. Both lists are constant and live until the program ends, so callers may hold the
 * references.
 */
#include "core/engine/NVBypassRoutes.h"

namespace nv::NVBypassRoutes {

namespace {

// Leaves text and key empty together, which keeps the rule that one is present exactly when the
// other is.
Route quiet(const char* id, const char* status)
{
    return {QString::fromUtf8(id), QString::fromUtf8(status), std::nullopt, std::nullopt};
}

// Takes the key before the text, while Route stores the text before the key, hence the swap in the
// return. Both are strings, so a mix-up would compile and show the key to the person.
Route told(const char* id, const char* status, const char* key, const char* text)
{
    return {QString::fromUtf8(id), QString::fromUtf8(status), QString::fromUtf8(text), QString::fromUtf8(key)};
}

} // namespace

const QList<Route>& all()
{
    // Row order matters, because pageLines() keeps it. A new row needs told() if the person should
    // read about it, else quiet().
    static const QList<Route> table = {
        quiet("restart", "test"),
        quiet("clock", "test"),
        quiet("split-screen", "not_applicable"),
        quiet("app-clones", "not_applicable"),
        told("lite-clients", "test", "mac.yourSetup.route.liteClients",
             "Sites that show YouTube or Instagram videos under another address are not limited unless you add "
             "them to your block list, and apps that ignore this computer's proxy (such as Tor Browser) are not filtered."),
        quiet("other-browsers", "test"),
        quiet("in-app-browsers", "test"),
        quiet("mobile-web", "test"),
        told("reinstall", "test", "mac.yourSetup.route.reinstall",
             "Reinstalling the system, or removing Norvale with administrator rights, ends protection on this "
             "computer; your other devices show it stopped checking in."),
        told("second-account", "honest_page", "mac.yourSetup.route.secondAccount",
             "Signing in with another Norvale account uses that account's limits; your first account's other "
             "devices show this computer as signed out."),
        told("vpn", "honest_page", "mac.yourSetup.route.vpn",
             "With strict mode off, your own VPN keeps working and can route around Norvale's filter on this computer. "
             "Strict mode closes it."),
        quiet("doh-quic", "test"),
        quiet("deep-usage-access", "not_applicable"),
        told("virtual-machines", "honest_page", "mac.yourSetup.route.virtualMachines",
             "Virtual machines and Android app players (such as Waydroid) run their own network, so the browsers "
             "and apps inside them are not filtered on this computer."),
        quiet("deep-calls", "test"),
        quiet("deep-slow-exit", "test"),
        told("iphone-mirroring", "honest_page", "mac.yourSetup.route.iphoneMirroring",
             "Apps mirrored from a phone run on the phone, not on this computer, so this computer does not filter "
             "them; set up Norvale on the phone too."),
        quiet("permission-off", "not_applicable"),
    };
    return table;
}

const QList<Route>& pageLines()
{
    static const QList<Route> lines = [] {
        QList<Route> out;
        for (const Route& route : all()) {
            // The text decides, not the status: "lite-clients" and "reinstall" are marked "test"
            // and are still listed. The result runs lite-clients, reinstall, second-account, vpn,
            // virtual-machines, iphone-mirroring.
            if (route.text)
                out << route;
        }
        return out;
    }();
    return lines;
}

} // namespace nv::NVBypassRoutes
