// The sheet before a paid break of a running Deep Focus session: the notice
// sheet's body with the sleepy night band and the break's card texts; a
// failure before any price offers keep going. Once paid it toasts the break,
// clears the failed-payment mark and closes, and a checkout paid after the
// sheet was closed still toasts.
#pragma once

#include "gui/focus/V3NoticeSheet.h"

namespace nv {

class GuardState;

class DeepBreakSheet : public V3NoticeSheet {
    Q_OBJECT
public:
    DeepBreakSheet(std::shared_ptr<V3SpendFlow> flow, FocusDesk& desk, GuardState& guard, std::function<void()> onClose,
                   QWidget* parent = nullptr);

    // The end of a paid break, run by the flow once the payment landed.
    static Finish finisher(const std::shared_ptr<V3SpendFlow>& flow, FocusDesk& desk, const QString& lang,
                           std::function<void()> onClose);

private:
    static Parts parts(const std::shared_ptr<V3SpendFlow>& flow, FocusDesk& desk, GuardState& guard,
                       const std::function<void()>& onClose);
};

} // namespace nv
