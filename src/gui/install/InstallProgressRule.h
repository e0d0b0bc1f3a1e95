// The install's six-segment rule: finished steps in the accent, the step a
// run stopped at in the warning ink, the rest on the free world's track. It
// reads as one element: "Install progress: n of 6 steps done".
#pragma once

#include <QWidget>

#include <optional>

namespace nv {

class InstallProgressRule : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSegments = 6;
    static constexpr qreal kHeight = 12, kSpacing = 4, kRadius = 1, kStopBorder = 2, kStopOpacity = 0.55;

    explicit InstallProgressRule(QWidget* parent = nullptr);

    // `done`: every segment full; `stopped`: the segment a run stopped at.
    void set(int step, bool done, std::optional<int> stopped);
    int step() const { return m_step; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_step = 0;
    bool m_done = false;
    std::optional<int> m_stopped;
};

} // namespace nv
