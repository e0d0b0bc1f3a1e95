/*
 * Shows the shorts rule as a sentence, a wallet link and a card leading to the advanced limits.
 * The two jumps are callbacks from the caller, so this widget knows no router. refresh() runs once
 * at the end of construction and then on each guard state change, touching only the rule's text
 * and which lines are visible.
 */
#include "gui/settings/SimpleLimitsLines.h"

#include "core/l10n/QuobiLocale.h"
#include "core/protection/GuardState.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "gui/settings/SettingsNavRow.h"

#include <cmath>
#include <limits>

namespace nv {

namespace {
QString linesText(const QString& key, const QuobiStrings::Args& args = {})
{
    return QuobiLocale::text(key, args, QuobiLocale::current());
}
} // namespace

std::optional<qint64> SimpleLimitsLines::shortsMinutes(double seconds)
{
    // Whole minutes, rounded toward zero and then raised to at least 1: 150 seconds give 2, 30
    // give 1, and so do 0 and negative values.
    const double m = std::trunc(seconds / 60);
    // Checked before the cast, because converting NaN, infinity or a too large double to an
    // integer is undefined. The qint64 maximum rounds up to 2^63 as a double, hence >= and not >.
    if (!std::isfinite(m) || std::abs(m) >= double(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return std::max<qint64>(1, qint64(m));
}

SimpleLimitsLines::SimpleLimitsLines(GuardState& state, std::function<void()> goAdvanced,
                                     std::function<void()> goWallet, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    auto* column = nvVStack(kSpacing, {}, this);
    m_rule = new NVRunsText(QString(), this);
    nvType(m_rule, NV::Typography::callout);
    m_rule->setColor(&NVPalette::text2);
    column->addWidget(m_rule);

    // Link and row texts are set only here; a language change reaches them because SettingsScreen
    // builds the page again.
    m_wallet = new NVTextLink(linesText(QStringLiteral("limits2.wallet")), QUrl(), &NVPalette::text2,
                              NV::Typography::callout, std::move(goWallet), {}, this);
    m_wallet->setObjectName(QStringLiteral("nv.settings.walletLine"));
    nvAdd(column, m_wallet, Qt::AlignLeading);

    auto* card = new NVCard(NVCardStyle::plain, 0, kRadius, false, this);
    card->setObjectName(QStringLiteral("nv.settings.limitsAdvanced"));
    card->content()->setContentsMargins(int(kPadH), 0, int(kPadH), 0);
    m_advanced = new SettingsNavRow(linesText(QStringLiteral("settings2.advanced")),
                                    linesText(QStringLiteral("limits2.other")), QStringLiteral("slider.horizontal.3"),
                                    std::move(goAdvanced), card);
    // SettingsScreen::build() looks for this mark to put the focus on this row when the person
    // comes back from the advanced page.
    m_advanced->setLeadsTo(NVSettingsPage::limitsAdvanced);
    card->content()->addWidget(m_advanced);
    column->addWidget(card);

    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    refresh();
    connect(&state, &GuardState::changed, this, &SimpleLimitsLines::refresh);
}

void SimpleLimitsLines::refresh()
{
    const auto minutes = shortsMinutes(m_state.limits().verticals);
    // Without a usable number the line is hidden and its old text left alone.
    m_rule->setHidden(!minutes);
    if (minutes)
        m_rule->setText(linesText(QStringLiteral("today2.shorts")) + QStringLiteral(": ")
                        + linesText(QStringLiteral("today2.shortsRule"), {QuobiStrings::Arg::number(*minutes)}));
    const bool walletReady = m_state.walletAvailability().kind == WalletAvailability::Kind::Ready;
    m_wallet->setVisible(walletReady || m_state.walletRuns());
}

} // namespace nv
