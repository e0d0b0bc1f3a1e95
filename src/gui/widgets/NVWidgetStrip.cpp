/*
 * Paints one mark and one letter per day, in equal columns across the widget's width. The days,
 * the palette and the direction are read at paint time from the context copied at construction, so
 * a strip shows the same week for its whole life. The mark's size is fixed by the constructor;
 * only the spacing between marks follows the width.
 */
#include "gui/widgets/NVWidgetStrip.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/widgets/NVWidgetType.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

namespace {
constexpr qreal kLetterGap = 3;
} // namespace

NVWidgetStrip::NVWidgetStrip(const NVWidgetContext& c, qreal size, QWidget* parent)
    : QWidget(parent), m_c(c), m_size(size)
{
    setObjectName(QStringLiteral("strip"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nvType(this, NVWidgetType::letter());
    setAccessibleName(QString());
}

QSize NVWidgetStrip::sizeHint() const
{
    // Each day asks for its mark plus 4: seven days at size 20 give a width of 168.
    return {int(m_c.improvement.days.size() * (m_size + 4)), int(m_size + kLetterGap + fontMetrics().height())};
}

void NVWidgetStrip::paintEvent(QPaintEvent*)
{
    using Mark = NVWidgetSnapshot::Improvement::Day::Mark;
    const auto& days = m_c.improvement.days;
    // Leaving here also keeps the column width below from dividing by zero.
    if (days.isEmpty())
        return;
    const NVWidgetPalette& pal = m_c.palette;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal column = qreal(width()) / days.size();
    const qreal s = m_size;
    for (int i = 0; i < days.size(); ++i) {
        // Right to left mirrors the columns, not the days: of seven days, day 0 goes to column 6
        // and still takes its own mark and letter.
        const int index = layoutDirection() == Qt::RightToLeft ? int(days.size()) - 1 - i : i;
        // The mark is centred in its column: a column of 24 with a mark of 20 leaves 2 on each
        // side.
        const QRectF square(column * index + (column - s) / 2, 0, s, s);
        const QPointF centre = square.center();
        switch (days[i].mark) {
        case Mark::on: {
            p.setPen(Qt::NoPen);
            p.setBrush(pal.accent);
            p.drawEllipse(square);
            // In the accented look both the disc and buttonText are opaque white, so the tick is a
            // translucent black there; a white one would vanish.
            QPen tick(pal.accented ? QColor(0, 0, 0, 191) : pal.buttonText, s * 0.12, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin);
            p.setPen(tick);
            p.setBrush(Qt::NoBrush);
            QPainterPath check;
            check.moveTo(centre + QPointF(-s * 0.2, 0));
            check.lineTo(centre + QPointF(-s * 0.05, s * 0.15));
            check.lineTo(centre + QPointF(s * 0.22, -s * 0.15));
            p.drawPath(check);
            break;
        }
        case Mark::today:
            // Every case sets its own pen and brush, because the painter still holds those of the
            // letter or mark drawn before.
            p.setPen(QPen(pal.accent, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            // The inset is half the pen's width, which keeps the whole ring inside the square.
            p.drawEllipse(square.adjusted(1.25, 1.25, -1.25, -1.25));
            p.setPen(Qt::NoPen);
            p.setBrush(pal.accent);
            p.drawEllipse(centre, s * 0.16, s * 0.16);
            break;
        case Mark::off: {
            QColor edge = pal.text3;
            edge.setAlphaF(edge.alphaF() * (pal.accented ? 0.9f : 0.6f));
            p.setPen(QPen(edge, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(square.adjusted(0.75, 0.75, -0.75, -0.75));
            break;
        }
        case Mark::none:
            p.setPen(Qt::NoPen);
            p.setBrush(pal.track);
            p.drawEllipse(centre, s * 0.175, s * 0.175);
            break;
        }
        p.setPen(pal.text3);
        p.setFont(font());
        const QRectF letter(column * index, s + kLetterGap, column, fontMetrics().height());
        NVPaintedText::draw(p, letter, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                            fontMetrics().elidedText(days[i].letter, Qt::ElideRight, int(column)), this);
    }
}

} // namespace nv
