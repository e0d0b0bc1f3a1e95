// The deletion sheet's own wallet line, which takes the place of the notice's
// line that carries `refund`: the balance as money in the wallet's currency
// when the wallet is known and active, else the plain sentence.
#pragma once

#include "core/accountdesks/NVDeletionNotice.h"
#include "core/money/WalletInfo.h"

#include <optional>

namespace nv::WalletDeletionLine {

NVDeletionNotice::Line line(const std::optional<WalletInfo>& wallet, const QString& language);

// The notice with its wallet line replaced by `wallet`'s line.
QList<NVDeletionNotice::Line> replaced(QList<NVDeletionNotice::Line> lines, const std::optional<WalletInfo>& wallet,
                                       const QString& language);

} // namespace nv::WalletDeletionLine
