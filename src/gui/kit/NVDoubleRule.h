// The double rule under a table's head: two 1-point lines 1 point apart,
// in the caller's colour. Decoration only.
#pragma once

#include "gui/design/Color.h"

#include <QWidget>

namespace nv {

class NVDoubleRule : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 3;

    explicit NVDoubleRule(Color color, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {0, kHeight}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Color m_color;
};

} // namespace nv
