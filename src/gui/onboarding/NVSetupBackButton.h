// The first run's back link: a chevron and "Back" in the text colour,
// underlined under the pointer, with a hit area and focus ring that reach
// 10 points past the text on either side while the text itself lines up
// with the content edge.
#pragma once

#include <QAbstractButton>

namespace nv {

class NVFocusRing;

class NVSetupBackButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 10, kMinHeight = 44, kGap = 4, kChevron = 13, kPressedOpacity = 0.7;
    static constexpr qreal kRingWidth = 2, kRingRadius = 6;

    explicit NVSetupBackButton(const QString& text, QWidget* parent = nullptr);

    bool hovered() const { return m_hover; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QFont labelFont() const;
    bool m_hover = false;
    NVFocusRing* m_ring = nullptr;
};

} // namespace nv
