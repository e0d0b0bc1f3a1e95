// A check box of the setup look: with `render` on, drawn by the product (a
// filled check square when on, an empty square when off, 6 points before the
// label, aligned on the label's first line); with it off, the platform's own
// check box. Either way it is a real check box to the keyboard and to
// screen readers; the drawing adds no clicks of its own.
#pragma once

#include <QCheckBox>

namespace nv {

class NVSetupCheckbox : public QCheckBox {
    Q_OBJECT
public:
    static constexpr qreal kSymbol = 14, kSpacing = 6, kRingRadius = 4;

    NVSetupCheckbox(const QString& text, bool render, QWidget* parent = nullptr);

    bool rendered() const { return m_render; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    bool m_render;
};

} // namespace nv
