// The release notes this computer has not shown yet: one card per entry
// (its title, and its body when there is one, as the server wrote them, in
// plain text), under the sheet's head, with Done. Between 280 and 560 points
// tall, the list scrolling beyond that, unless drawn whole. Return runs Done.
#pragma once

#include "core/settings/NVUpdateGate.h"
#include "gui/kit/NVFitSheet.h"

#include <functional>

namespace nv {

class NVButton;

class WhatsNewSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520, kPadding = 32, kSpacing = 16, kMinHeight = 280, kMaxHeight = 560;

    WhatsNewSheet(const QList<NVWhatsNew>& items, std::function<void()> onDone, bool whole, QWidget* parent = nullptr);

    NVButton* doneButton() const { return m_done; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NVButton* m_done = nullptr;
};

} // namespace nv
