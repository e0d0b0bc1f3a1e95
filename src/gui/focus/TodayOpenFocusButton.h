// The small outlined button on the dark focus cards that leads to the focus
// page: the title on a faint rounded face; the whole face takes the press.
#pragma once

#include <QAbstractButton>

#include <functional>

namespace nv {

class TodayOpenFocusButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 14, kPadV = 8, kMinHeight = 36, kRadius = 12, kBorder = 1.5;

    TodayOpenFocusButton(const QString& title, std::function<void()> action, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;
};

} // namespace nv
