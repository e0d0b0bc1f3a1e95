/*
 * Fits the shared notice sheet to a pass: parts() supplies the art, the failure button, the
 * content builder and the finish step, and finisher() makes the callback that ends a paid pass.
 */
#include "gui/focus/PassNoticeSheet.h"

#include "core/focus/FocusDesk.h"
#include "core/focus/PassNoticeModel.h"
#include "gui/kit/V3Theme.h"

#include <QPointer>

namespace nv {

V3NoticeSheet::Parts PassNoticeSheet::parts(FocusDesk& desk, const std::function<void()>& onClose)
{
    Parts p;
    p.background = QStringLiteral("bg_03_trapped_room_night");
    p.quobi = QStringLiteral("quobi_20_worried_thinking");
    p.failureKey = QStringLiteral("common.close");
    p.failureName = QStringLiteral("close");
    p.spinnerNeedsCard = true;
    p.content = [](const V3Intent& intent, const V3Pricing& pricing, const V3Words& w) -> std::optional<V3NoticeContent> {
        return V3NoticeContent(
            PassNoticeModel(intent, pricing, QDateTime::currentDateTime(), QTimeZone::systemTimeZone(), w));
    };
    p.finish = [&desk, onClose](const QString&) { return finisher(desk, onClose); };
    return p;
}

// The callback is copied to the base and to parts(), not moved: the order in which arguments are
// evaluated is not fixed, so a move could leave parts() an empty one. parts() is static because it
// runs before the base exists.
PassNoticeSheet::PassNoticeSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, std::function<void()> onClose,
                                 QWidget* parent)
    : V3NoticeSheet(std::move(flow), desk, onClose, parts(desk, onClose), parent)
{
    setObjectName(QStringLiteral("nv.focus.passNotice"));
    setWindowTitle(V3Words{v3Lang(this)}.t(QStringLiteral("pass.sheetTitle")));
}

V3NoticeSheet::Finish PassNoticeSheet::finisher(FocusDesk& desk, std::function<void()> onClose)
{
    // Runs after the sheet may have gone: it holds nothing of the sheet.
    return [desk = QPointer<FocusDesk>(&desk), onClose = std::move(onClose)](const std::optional<QString>&) {
        // The pointer turns null when the desk is destroyed; a late payment then skips the reload
        // but still calls onClose.
        if (desk)
            desk->refresh(true, true);
        if (onClose)
            onClose();
    };
}

} // namespace nv
