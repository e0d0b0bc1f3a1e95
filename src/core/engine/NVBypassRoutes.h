// The known ways around the protection on this computer (a VPN, a second account,
// virtual machines, ...). The your-setup section tells the person about the
// routes that carry a text; the status is kept for other users of the table.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nv::NVBypassRoutes {

struct Route {
    QString id;
    QString status; // "test", "honest_page" or "not_applicable"
    std::optional<QString> text;
    std::optional<QString> key; // present exactly when text is

    bool operator==(const Route&) const = default;
};

// Every route, in table order.
const QList<Route>& all();
// The routes that have a text, in table order.
const QList<Route>& pageLines();

} // namespace nv::NVBypassRoutes
