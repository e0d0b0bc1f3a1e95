// The sheet before a scrolling pass is paid: the notice sheet's body with the
// trapped-room night band and the pass's card texts; a failure before any
// price offers close. Once paid it reloads the focus desk (the new pass shows
// through the reloaded state, with no toast) and closes; a checkout paid after
// the sheet was closed still reloads.
#pragma once

#include "gui/focus/V3NoticeSheet.h"

namespace nv {

class PassNoticeSheet : public V3NoticeSheet {
    Q_OBJECT
public:
    PassNoticeSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, std::function<void()> onClose,
                    QWidget* parent = nullptr);

    // The end of a paid pass, whatever way it was paid.
    static Finish finisher(FocusDesk& desk, std::function<void()> onClose);

private:
    static Parts parts(FocusDesk& desk, const std::function<void()>& onClose);
};

} // namespace nv
