// A widget text in one colour and style: one line cut with an ellipsis, or
// wrapped over at most `lines` lines. Widget texts come ready-made from the
// snapshot and are plain text, never markup.
#pragma once

#include "gui/design/NVTextStyle.h"

#include <QColor>
#include <QLabel>

namespace nv {

class NVWidgetLabel : public QLabel {
    Q_OBJECT
public:
    NVWidgetLabel(const QString& text, const NVTextStyle& style, const QColor& color, int lines, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_lines;
};

} // namespace nv
