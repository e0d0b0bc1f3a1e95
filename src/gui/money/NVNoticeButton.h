// One button of the spend notice: one or two centred lines on the notice's
// raised face, at least 64 points tall. The owner sets its lines, colours and
// strength as the notice's clock moves; a held button darkens its label
// only, and the face may be moved sideways (the early-press shake).
#pragma once

#include "gui/design/Color.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVPressable.h"

#include <QString>

namespace nv {

class NVNoticeButton : public NVPressable {
    Q_OBJECT
public:
    static constexpr qreal kMinHeight = 64;
    static constexpr qreal kPadH = 16, kPadV = 8, kLineGap = 2;

    struct Line {
        QString text;
        QuobiTextStyle style;
        double opacity = 1;
        bool operator==(const Line&) const = default;
    };
    struct Face {
        Color fill;
        Color lip;
        Color ink;
        bool padded = true;
    };

    NVNoticeButton(Face face, Color focusColor, QWidget* parent = nullptr);

    void setLines(const QList<Line>& lines);
    const QList<Line>& lines() const { return m_lines; }
    // The whole label's strength: 1, or 0.55 while locked.
    void setStrength(double opacity);
    double strength() const { return m_strength; }
    void setShift(qreal dx);
    qreal shift() const { return m_shift; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QSizeF linesSize(qreal width) const;
    qreal padH() const;
    qreal padV() const;

    Face m_face;
    QList<Line> m_lines;
    double m_strength = 1;
    qreal m_shift = 0;
};

} // namespace nv
