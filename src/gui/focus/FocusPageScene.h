// The strip at the top of the focus page: the mascot asleep on its branch at
// night, 110 points tall across the offered width, cut to rounded corners.
// It stands still; the fireflies and the sleeping motion belong to the
// mascot's scene stage. Decoration only.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QImage>
#include <QWidget>

namespace nv {

class FocusPageScene : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 110, kRadius = 22, kMascotWidth = 96, kMascotDrop = 12;
    static inline const QString kBackground = QStringLiteral("bg_13_home_branch_night");
    static inline const QString kMascot = QStringLiteral("quobi_24_sleepy");

    explicit FocusPageScene(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the mascot stands in a strip of this size.
    static QRectF mascotRect(const QSizeF& strip, const QSizeF& picture);

    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_background;
    QImage m_mascot;
};

} // namespace nv
