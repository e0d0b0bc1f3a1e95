// The frame of a mascot sheet: its content in a column 12 points apart,
// padded 24 points, exactly `width` wide, on the colour set's background,
// with the set's ink as the text colour of everything inside. The world is
// kept with the frame for its callers; the colours come from where it is drawn.
#pragma once

#include "gui/design/QuobiColors.h"
#include "gui/kit/V3SheetFrame.h"

namespace nv {

class QuobiSheetFrame : public V3SheetFrame {
    Q_OBJECT
public:
    QuobiSheetFrame(QuobiWorld world, qreal width, QWidget* parent = nullptr);

    QuobiWorld world() const { return m_world; }

protected:
    bool event(QEvent* event) override;

private:
    void followInk();
    QuobiWorld m_world;
};

} // namespace nv
