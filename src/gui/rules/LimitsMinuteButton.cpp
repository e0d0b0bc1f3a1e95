#include "gui/rules/LimitsMinuteButton.h"

#include "gui/design/NV.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVShapes.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
constexpr qreal kPadH = 14;
constexpr int kMinHeight = 36;
constexpr qreal kRadius = 10;
constexpr qreal kLip = 2;
} // namespace

LimitsMinuteButton::LimitsMinuteButton(qint64 minutes, bool selected, const QString& spoken, QWidget* parent)
    : QAbstractButton(parent)
    , m_minutes(minutes)
    , m_selected(selected)
{
    setText(QString::number(minutes) + QStringLiteral(" min"));
    setAccessibleName(spoken);
    setCheckable(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Screen readers hear which value is chosen.
    setProperty("nv.selected", selected);
    if (selected)
        setAccessibleDescription(QStringLiteral("Selected"));
    // The kit's ring, outside the face: drawn on the face it vanished on the chosen value's fill.
    new NVFocusRing(this, {std::nullopt, 2, kRadius}, [this] { return QRectF(rect()).adjusted(0, 0, 0, -kLip); });
}

QFont LimitsMinuteButton::labelFont() const
{
    NVTextStyle style = m_selected ? NV::Typography::buttonDesktop : NV::Typography::bodyDesktop;
    style.tabular = true;
    return NVTypeModifier{style}.setting(this).font();
}

QSize LimitsMinuteButton::sizeHint() const
{
    // Taller than its least with a large text size: the face holds one line, the lip below it.
    const QFontMetricsF metrics(labelFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 2 * kPadH)),
            std::max(kMinHeight, int(std::ceil(metrics.height() + 2 * kLip)))};
}

void LimitsMinuteButton::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0, 0, 0, -kLip);
    if (m_selected) {
        p.fillPath(NVShapes::continuousRect(face.translated(0, kLip), kRadius), env.resolve(env.palette.accentDeep));
        p.fillPath(NVShapes::continuousRect(face, kRadius), env.resolve(env.palette.accent));
    }
    p.setFont(labelFont());
    p.setPen(m_selected ? env[NVRoleKey::buttonText] : env[NVRoleKey::text2]);
    NVPaintedText::draw(p, face, Qt::AlignCenter, text(), this);
}

} // namespace nv
