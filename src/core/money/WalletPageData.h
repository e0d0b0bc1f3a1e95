// The wallet page's words that other screens share.
#pragma once

#include <QString>

#include <optional>

namespace nv {

struct WalletPageData {
    // The name of a priced item: a break, a pass or minutes by their
    // minutes; any other id as it stands.
    static QString itemName(const QString& id, const std::optional<QString>& language = std::nullopt);
};

} // namespace nv
