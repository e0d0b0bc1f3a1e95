// The days of the current week as a row of marks (on, off, today, not
// counted) with each day's letter under its mark. Hidden from screen
// readers: the widget's spoken summary covers it.
#pragma once

#include "gui/widgets/NVWidgetContext.h"

#include <QWidget>

namespace nv {

class NVWidgetStrip : public QWidget {
    Q_OBJECT
public:
    NVWidgetStrip(const NVWidgetContext& c, qreal size, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NVWidgetContext m_c;
    qreal m_size;
};

} // namespace nv
