// The week card as a picture: a tall dark poster of one week (title, span,
// the mascot, up to three big figures, the invite line and the brand line),
// drawn with QPainter at 1080 × 1920 in the bundled Inter, with fixed colours
// and sizes, so one record always gives the same image whatever the window,
// appearance or text size. Texts are in the record's own language.
#pragma once

#include "core/growth/NVWeekCardModel.h"
#include "gui/kit/NVAccessible.h"

#include <QImage>
#include <QWidget>

class QPainter;

namespace nv {

// To a screen reader one picture, named by what the card says.
class NVWeekCardView : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr int kWidth = 1080, kHeight = 1920;
    static constexpr qreal kSide = 96, kTop = 160, kBottom = 200;
    static const QString kPicture;

    explicit NVWeekCardView(const NVWeekCardModel& model, qreal scale = 1, QWidget* parent = nullptr);
    void setModel(const NVWeekCardModel& model);
    const NVWeekCardModel& model() const { return m_model; }
    QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }
    bool accessibleLeaf() const override { return true; }

    // The card at full size, every pixel opaque.
    static QImage render(const NVWeekCardModel& model);
    static void paint(QPainter& p, const NVWeekCardModel& model);
    // The card's texts in its language, in drawing order (for tests and screen readers).
    static QStringList texts(const NVWeekCardModel& model);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NVWeekCardModel m_model;
    qreal m_scale;

};

} // namespace nv
