/*
 * Measures, lays out and paints a button whose label is a stack of wrapped, centred lines.
 * linesSize() is the one measure behind the size hint, the height for a width and the centring in
 * paintEvent(), so all three must keep using the same fonts and flags. New lines ask for a new
 * layout, while strength and shift only repaint.
 */
#include "gui/money/NVNoticeButton.h"

#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Theme.h"
#include "gui/money/NVNoticeLook.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
// Measuring and drawing share these flags; if they differed, lines would wrap at other places than
// the height allows for.
constexpr int kTextFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

NVNoticeButton::NVNoticeButton(Face face, Color focusColor, QWidget* parent)
    : NVPressable(parent), m_face(face)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The ring asks for its rectangle through the lambda, which adds the current shift, so it
    // stays on the face during a shake.
    new NVFocusRing(this, {focusColor, 3, NVNoticeFace::kRadius},
                    [this] { return NVNoticeFace::faceRect(rect()).translated(m_shift, 0); });
}

void NVNoticeButton::setLines(const QList<Line>& lines)
{
    // The owner may set the same lines many times a second; equal ones must not cause a new
    // layout.
    if (m_lines == lines)
        return;
    m_lines = lines;
    setText(QStringList([&] {
                QStringList t;
                for (const Line& l : lines)
                    t << l.text;
                return t;
            }())
                .join(QLatin1Char('\n')));
    updateGeometry();
    update();
}

void NVNoticeButton::setStrength(double opacity)
{
    if (m_strength == opacity)
        return;
    m_strength = opacity;
    update();
}

void NVNoticeButton::setShift(qreal dx)
{
    if (m_shift == dx)
        return;
    m_shift = dx;
    update();
}

qreal NVNoticeButton::padH() const { return m_face.padded ? kPadH : 0; }
qreal NVNoticeButton::padV() const { return m_face.padded ? kPadV : 0; }

QSizeF NVNoticeButton::linesSize(qreal width) const
{
    qreal w = 0, h = 0;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QSizeF r = NVPaintedText::measure(v3Setting(m_lines[i].style, this).font(), width > 0 ? width : 1e6,
                                                kTextFlags, m_lines[i].text);
        w = std::max(w, r.width());
        h += r.height() + (i > 0 ? kLineGap : 0);
    }
    return {w, h};
}

int NVNoticeButton::heightForWidth(int width) const
{
    const QSizeF lines = linesSize(width - 2 * padH());
    return int(std::ceil(std::max(kMinHeight, lines.height() + 2 * padV()) + NVNoticeFace::kLip));
}

QSize NVNoticeButton::sizeHint() const
{
    const int w = int(std::ceil(linesSize(-1).width() + 2 * padH())) + 1;
    return {w, heightForWidth(w)};
}

QSize NVNoticeButton::minimumSizeHint() const
{
    return {int(kMinHeight), int(kMinHeight + NVNoticeFace::kLip)};
}

void NVNoticeButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(m_shift, 0);
    NVNoticeFace::paint(p, rect(), env.resolve(m_face.fill), env.resolve(m_face.lip));

    // The label darkens while held; the face stays where it is.
    const QRectF face = NVNoticeFace::faceRect(rect()).adjusted(padH(), padV(), -padH(), -padV());
    const QSizeF block = linesSize(face.width());
    // Centres the block in the face; a block taller than the face starts at its top and runs over
    // below.
    qreal y = face.top() + std::max<qreal>(0, (face.height() - block.height()) / 2);
    const QColor ink = NVNoticeFace::pressed(env.resolve(m_face.ink), isDown());
    for (const Line& line : m_lines) {
        const QFont font = v3Setting(line.style, this).font();
        const QSizeF r = NVPaintedText::measure(font, face.width(), kTextFlags, line.text);
        p.setFont(font);
        // The two strengths multiply: a 0.9 line on a 0.55 button is drawn at 0.495. The face is
        // already painted at full strength.
        p.setOpacity(m_strength * line.opacity);
        p.setPen(ink);
        NVPaintedText::draw(p, QRectF(face.left(), y, face.width(), r.height()), kTextFlags, line.text, this);
        y += r.height() + kLineGap;
    }
}

} // namespace nv
