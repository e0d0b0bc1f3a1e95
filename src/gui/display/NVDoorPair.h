// The now door and the later door of one area side by side in equal
// columns, or one above the other when the width is too small for two
// (sooner in the compact form and at larger text sizes).
#pragma once

#include "core/display/NVDoorStatus.h"
#include "gui/design/DynamicTypeSize.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVDoorCard;

class NVDoorPair : public QWidget {
    Q_OBJECT
public:
    NVDoorPair(NVDoorStatus now, NVDoorStatus later, std::optional<qint64> laterLeft,
               std::function<void(NVDoorKind)> onOpen, bool compact = false, QWidget* parent = nullptr);

    void setStatuses(NVDoorStatus now, NVDoorStatus later);
    NVDoorCard* card(NVDoorKind kind) const;

    // Below this width the cards stand one above the other.
    static double stackingWidth(bool compact, DynamicTypeSize size);
    bool stacked() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool event(QEvent* event) override;

private:
    bool stackedAt(int width) const;
    void place();

    NVDoorCard* m_now;
    NVDoorCard* m_later;
    bool m_compact;
};

} // namespace nv
