/*
 * Dresses the shared notice sheet for a paid break of a Deep Focus session and supplies what
 * happens once the payment is through. The constructor gives the base class the artwork, the
 * failure wording, a builder for the notice text and a builder for the finishing step. That step
 * clears the desk's failed-payment mark, marks the session as toasted, shows the toast and closes
 * last.
 */
#include "gui/focus/DeepBreakSheet.h"

#include "core/focus/DeepDevices.h"
#include "core/focus/DeepStakeModel.h"
#include "core/focus/FocusDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/V3Money.h"
#include "core/protection/GuardState.h"
#include "gui/kit/V3Theme.h"

#include <QPointer>

namespace nv {

V3NoticeSheet::Parts DeepBreakSheet::parts(const std::shared_ptr<V3SpendFlow>& flow, FocusDesk& desk, GuardState& guard,
                                           const std::function<void()>& onClose)
{
    Parts p;
    p.background = QStringLiteral("bg_13_home_branch_night");
    p.quobi = QStringLiteral("quobi_24_sleepy");
    p.failureKey = QStringLiteral("deep.keepGoing");
    p.failureName = QStringLiteral("keepGoing");
    // The kind is copied, so building the notice does not need the flow; the guard is held by
    // reference and must outlive these parts. A kind that is no break yields no content.
    p.content = [kind = flow->kind(), &guard](const V3Intent& intent, const V3Pricing& pricing,
                                              const V3Words& w) -> std::optional<V3NoticeContent> {
        if (!kind.isBreak())
            return std::nullopt;
        return V3NoticeContent(DeepBreakNoticeModel(intent, pricing, kind.sessionEnds,
                                                    DeepDevices::hasIphone(guard.accountDevices()),
                                                    QTimeZone::systemTimeZone(), w));
    };
    p.finish = [flow, &desk, onClose](const QString& lang) { return finisher(flow, desk, lang, onClose); };
    return p;
}

// Neither flow nor onClose is moved into the base call: parts() reads both in the same argument
// list, whose evaluation order is unspecified.
DeepBreakSheet::DeepBreakSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, GuardState& guard,
                               std::function<void()> onClose, QWidget* parent)
    : V3NoticeSheet(flow, desk, onClose, parts(flow, desk, guard, onClose), parent)
{
    setObjectName(QStringLiteral("nv.deep.breakSheet"));
    setWindowTitle(V3Words{v3Lang(this)}.t(QStringLiteral("focus.mode.deep")));
}

V3NoticeSheet::Finish DeepBreakSheet::finisher(const std::shared_ptr<V3SpendFlow>& flow, FocusDesk& desk,
                                               const QString& lang, std::function<void()> onClose)
{
    // Runs after the sheet may have gone: it holds nothing of the sheet.
    return [flow = QPointer<V3SpendFlow>(flow.get()), desk = QPointer<FocusDesk>(&desk), lang,
            onClose = std::move(onClose)](const std::optional<QString>& via) {
        QString price;
        // If the flow, desk, intent or price list is gone, the price stays empty and the toast
        // still appears.
        if (flow && desk && flow->intent() && desk->pricing())
            price = V3Money::text(flow->intent()->priceMinor(), desk->pricing()->group, lang, false);
        if (desk) {
            desk->clearPayFailed();
            if (flow && flow->kind().isBreak())
                desk->markToasted(flow->kind().deepID);
        }
        // No value in via compares unequal to "exact", so it takes the spent wording like any
        // other value.
        const QString key = via == QStringLiteral("exact") ? QStringLiteral("toast.deepPaid")
                                                           : QStringLiteral("toast.deepSpent");
        NVToast toast;
        toast.glyph = NVStateGlyphKind::check;
        toast.text = V3Words{lang}.t(key, {QuobiStrings::Arg::text(price)});
        NVToastCenter::shared().show(toast);
        if (onClose)
            onClose();
    };
}

} // namespace nv
