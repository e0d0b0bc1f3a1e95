// The paid windows the engine records when wallet money opened a blocked
// target for a while: per target, the one window open now, with back-to-back
// purchases joined.
#pragma once

#include <QJsonValue>
#include <QMap>
#include <QString>

namespace nv {

struct PaidWindow {
    double start = 0; // seconds since 1970, this machine's clock
    double end = 0;
    bool operator==(const PaidWindow&) const = default;
};

namespace PaidGrants {

// `paid` is the state file's "paid" member; `clockOffset` the server's clock
// minus ours (ignored below 2 seconds).
QMap<QString, PaidWindow> openWindows(const QJsonValue& paid, double now, double clockOffset);

} // namespace PaidGrants

} // namespace nv
