// The wallet page's top-up section: its heading with the price chip, the
// first-top-up bonus, one card per top-up item sharing the row's width, and
// the cap, tax and pay-by lines under them; or, where top-ups cannot be
// bought here, the card that says so. A card hands its request on.
#pragma once

#include "core/money/RechargeRequest.h"
#include "core/money/WalletPageData.h"

#include <QWidget>

#include <functional>

namespace nv {

class WalletRechargeSection : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kCardMinHeight = 116, kDimmed = 0.45, kMinTextScale = 0.6;

    WalletRechargeSection(const WalletPageData& data, std::function<void(const RechargeRequest&)> onTopup,
                          QWidget* parent = nullptr);

private:
    QWidget* card(const TopupCardData& card, const WalletPageData& data);

    std::function<void(const RechargeRequest&)> m_onTopup;
};

} // namespace nv
