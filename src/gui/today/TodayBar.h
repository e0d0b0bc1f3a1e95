// The thin bar of a used share: a full-width capsule in the palette's
// hairline colour with the used part in the accent colour over it.
#pragma once

#include <QWidget>

namespace nv {

class TodayBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 4;
    explicit TodayBar(double share, QWidget* parent = nullptr);
    double share() const { return m_share; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double m_share;
};

} // namespace nv
