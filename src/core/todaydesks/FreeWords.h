// The words and addresses of a door request: a target's home page, opening
// it in the browser, and the minutes-and-seconds texts of a countdown.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace nv::FreeWords {

struct MinSec {
    QString minutes;
    QString seconds; // two digits
    bool operator==(const MinSec&) const = default;
};

// "yt" and "ig" give the sites' home pages, "vert" nothing, "site:<domain>"
// the domain's https address when the domain normalises.
std::optional<QUrl> site(const QString& target);
// Opens site(target) in the browser; nothing without an address.
void goTo(const QString& target);
// Rounded up to whole seconds; below 1, not finite or too large counts as 0.
MinSec mmss(double seconds);

} // namespace nv::FreeWords
