/*
 * Builds the wallet's line and puts it in place of each notice line that links to `refund`,
 * keeping the order and number of lines.
 */
#include "core/accountdesks/WalletDeletionLine.h"

#include "core/l10n/NVText.h"

namespace nv::WalletDeletionLine {

NVDeletionNotice::Line line(const std::optional<WalletInfo>& wallet, const QString& language)
{
    NVDeletionNotice::Line out;
    // Set in both cases, so replaced() finds this line again when it is run on its own result with
    // a newer wallet.
    out.link = NVDeletionNotice::Link::refund;
    if (wallet && wallet->walletActive)
        out.strong = nv::tr(QStringLiteral("account.balanceEnds"), wallet->balanceText(), inLanguage(language));
    else
        out.strong = nv::tr(QStringLiteral("account.balanceEndsNoAmount"), inLanguage(language));
    return out;
}

QList<NVDeletionNotice::Line> replaced(QList<NVDeletionNotice::Line> lines, const std::optional<WalletInfo>& wallet,
                                       const QString& language)
{
    for (NVDeletionNotice::Line& l : lines) {
        if (l.link == NVDeletionNotice::Link::refund)
            l = line(wallet, language);
    }
    return lines;
}

} // namespace nv::WalletDeletionLine
