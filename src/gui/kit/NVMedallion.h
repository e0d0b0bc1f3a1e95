// The round brand badge: a pale disc, a thin ring and the mascot's happy
// picture inside. The same drawing for every bezel. With a label it is one
// element for screen readers; without one it is hidden from them.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <optional>

namespace nv {

class NVMedallion : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    enum class Bezel { automatic, platinum, ink, bullion };

    static const QString kPicture;

    explicit NVMedallion(qreal size, Bezel bezel = Bezel::automatic, std::optional<QString> label = std::nullopt,
                         QWidget* parent = nullptr);

    // The ring's width for a medallion size: never thinner than one point.
    static qreal ringWidth(qreal size);

    // The picture as last drawn, in pixels; none before the first paint.
    std::optional<QSize> keptPictureSize() const { return m_picture ? std::optional<QSize>(m_picture->size()) : std::nullopt; }

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override;
    void addAccessibleState(QAccessible::State& state) const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QImage* pictureAt(const QSize& pixels) const;

    qreal m_size;
    std::optional<QString> m_label;
    std::optional<QSize> m_natural;
    mutable std::optional<QImage> m_picture; // at the size last drawn
};

} // namespace nv
