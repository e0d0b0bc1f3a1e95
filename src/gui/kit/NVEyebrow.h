// A short tag drawn as a chip: the skin's label style in the accent ink on a
// soft capsule, whatever the caller would like. Read as a heading. Wider
// than its room, it wraps at its words.
#pragma once

#include "gui/kit/NVRunsText.h"

namespace nv {

class NVEyebrow : public NVRunsText {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 10, kPadV = 4;
    explicit NVEyebrow(const QString& text, QWidget* parent = nullptr);
    // The one look keeps every eyebrow in the accent ink.
    void setColor(const NVInk&) = delete;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace nv
