// Fills the place of a list with nothing to show: a title, a short
// explanation and an action, centred inside a dashed outline.
#pragma once

#include <QWidget>

namespace nv {

class NVEmptyState : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 10, kPadding = 32, kActionMax = 280, kRadius = 22, kLine = 2;
    NVEmptyState(const QString& title, const QString& text, QWidget* action = nullptr, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace nv
