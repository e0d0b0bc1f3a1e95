// The short notice the account deletion sheet shows before deleting: five
// lines on what closes, what is deleted and when, the wallet balance, what
// the law makes the maker keep, and that the application stays on this
// device. Pure: no state, only the text lookup.
#pragma once

#include "core/accountdesks/NVDeletionCheck.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv::NVDeletionNotice {

// What the sheet attaches to a line.
enum class Link { refund, removing };

struct Line {
    QString strong; // drawn bold; may be empty
    QString rest;   // right after `strong`, with its own leading space where needed
    std::optional<Link> link;

    bool operator==(const Line&) const = default;
};

// Always five lines. The wallet line takes the check's balance, else
// `walletSeconds`; `appName` replaces the product's name in looked-up texts.
QList<Line> lines(const std::optional<NVDeletionCheck>& check, std::optional<qint64> walletSeconds,
                  const QString& appName, const QString& language);

} // namespace nv::NVDeletionNotice
