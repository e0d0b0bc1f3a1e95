// One widget as it looks on the desktop, for the application's previews:
// the widget view at its family's fixed size on the widget's background,
// with rounded corners and a thin border.
#pragma once

#include "gui/widgets/NVWidgetView.h"

#include <QWidget>

namespace nv {

class NVWidgetFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 20;

    NVWidgetFrame(NVWidgetView::Input input, NVWidgetOpen open, QWidget* parent = nullptr);
    void setInput(const NVWidgetView::Input& input);
    NVWidgetView* view() const { return m_view; }
    // White at 0.05 in full colour, the palette's hairline in the accented look.
    static QColor border(const NVWidgetView::Input& input);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NVWidgetView* m_view;
};

} // namespace nv
