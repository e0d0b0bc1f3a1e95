/*
 * Turns the prompt state's sheet into labelled buttons, their rows and the lines around them,
 * priced in the person's money group. The constructor walks the buttons in the order given and
 * looks each top-up's amount up through offer(), which reads the index out of the button's id.
 * That same lookup is public, so a pressed button's key can be resolved to the offer its label
 * showed.
 */
#include "core/focus/EmergencySheetModel.h"

#include "core/base/WholeNumber.h"
#include "core/focus/DeepDevices.h"
#include "core/kit/V3Money.h"
#include "core/money/MoneyWords.h"

const QString nv::EmergencySheetModel::kTopupPrefix = QStringLiteral("topup:");
const QString nv::EmergencySheetModel::kRemindKey = QStringLiteral("notNow:remind3Days");

namespace nv {

EmergencySheetModel::EmergencySheetModel(const V3Words& w, const V3PromptState& state, const V3Pricing& pricing,
                                         const std::optional<qint64>& balanceMinor, qint64 capMinor)
{
    using Arg = QuobiStrings::Arg;
    const auto money = [&](qint64 amount, bool plusTax) { return V3Money::text(amount, pricing.group, w.lang, plusTax); };
    title = w.t(QStringLiteral("emerg.title2"));
    text = w.t(QStringLiteral("emerg.text3"));
    bool anyOver = false;
    for (const V3PromptState::Button& b : state.sheet.buttons) {
        Button out{b.id, {}, false};
        // Only the first two offers can become buttons; an id such as topup:2 falls to the last
        // branch and is dropped.
        if (b.id == u"topup:0" || b.id == u"topup:1") {
            const std::optional<V3PromptState::Offer> o = offer(b.id, state.sheet.offers);
            if (!o)
                continue;
            out.label = w.t(QStringLiteral("emerg.add"), {Arg::text(money(o->amountMinor, pricing.plusTax()))});
            // Reaching the cap exactly is allowed: with 900 held and a cap of 1000, adding 100
            // passes and adding 200 is over. An unknown balance or a cap of zero marks nothing.
            // The saturating sum keeps a huge amount from wrapping to a negative that would look
            // under the cap. The button stays in the list, merely flagged.
            out.overCap = balanceMinor && capMinor > 0 && WholeNumber::saturatingAdd(*balanceMinor, o->amountMinor) > capMinor;
            anyOver = anyOver || out.overCap;
        } else if (b.id == kRemindKey) {
            out.label = w.t(QStringLiteral("emerg.remind2"), {Arg::number(pricing.info.bannerMaxDays),
                                                               Arg::text(QString::number(pricing.info.bannerWindowDays))});
        } else if (b.id == u"notNow:noReminders") {
            out.label = w.t(QStringLiteral("emerg.noRemind"));
        } else if (b.id == u"notNow") {
            out.label = w.t(QStringLiteral("common.notNow"));
        } else {
            // An id not known here has no label, so it is left out rather than shown blank.
            continue;
        }
        buttons.append(out);
    }
    if (balanceMinor && anyOver)
        capLine = w.t(QStringLiteral("recharge.capReason"), {Arg::text(money(capMinor, false))});
    // Four buttons make two rows of two instead of three and a lone one; five make three and two.
    const qsizetype perRow = buttons.size() == 4 ? 2 : 3;
    for (qsizetype i = 0; i < buttons.size(); i += perRow)
        rows.append(buttons.mid(i, perRow));
    if (!state.sheet.spendable.isEmpty()) {
        QStringList names;
        for (const QString& p : state.sheet.spendable)
            names << DeepDevices::platformName(p);
        deviceLine = w.t(QStringLiteral("wallet.spendableOn"), {Arg::text(MoneyWords::list(names, w.lang))});
    }
    if (state.sheet.firstBonusMinor > 0)
        bonusLine = w.t(QStringLiteral("wallet.firstBonusAmt"),
                        {Arg::text(QStringLiteral("+") + money(state.sheet.firstBonusMinor, false))});
    const QString payVia = w.t(pricing.info.groupID == u"india" ? QStringLiteral("pay.via.webRazorpay")
                                                               : QStringLiteral("pay.via.webPaddle"));
    const QString taxNote = w.t(pricing.plusTax() ? QStringLiteral("recharge.termsPlusTax") : QStringLiteral("recharge.termsTax2"));
    termsLine = w.t(QStringLiteral("common.dot"), {Arg::text(taxNote), Arg::text(payVia)});
    mode = state.sheet.mode;
}

std::optional<qint64> EmergencySheetModel::topupIndex(const QString& key)
{
    if (!key.startsWith(kTopupPrefix))
        return std::nullopt;
    return WholeNumber::parse(QStringView(key).mid(kTopupPrefix.size()));
}

std::optional<V3PromptState::Offer> EmergencySheetModel::offer(const QString& key,
                                                                const QList<V3PromptState::Offer>& offers)
{
    const std::optional<qint64> n = topupIndex(key);
    // The index comes from text and may point past the list: topup:1 with a single offer gives
    // nothing, and the constructor then skips that button.
    if (!n || *n < 0 || *n >= offers.size())
        return std::nullopt;
    return offers.at(qsizetype(*n));
}

} // namespace nv
