// The footer's stand-in for the Install button while the engine installs:
// "Installing…" on the primary key with six segments along its bottom edge
// that fill as the install's steps are done. It cannot be pressed.
#pragma once

#include <QWidget>

namespace nv {

class InstallingButton : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 220, kHeight = 48, kRadius = 14, kSegmentHeight = 4, kSegmentGap = 2;
    static constexpr int kSegments = 6;
    static constexpr qreal kDoneOpacity = 0.9, kToDoOpacity = 0.18;

    explicit InstallingButton(QWidget* parent = nullptr);
    void setStep(int step);
    int step() const { return m_step; }
    // What a screen reader hears as the value: "n of 6 steps done", n at most 6.
    static QString spokenValue(int step);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_step = 0;
};

} // namespace nv
