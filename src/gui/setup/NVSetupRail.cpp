/*
 * Draws a six-step slider and turns pointer, key and screen reader input into level requests.
 * Input goes through hand to the caller's function and leaves m_level alone; the rail moves when
 * the caller answers with setLevel. From then on m_level holds the target, while m_shown, a
 * fraction during the animation, is what painting uses. The static geometry functions place the
 * track, dots and knob and read the pointer.
 */
#include "gui/setup/NVSetupRail.h"

#include "core/setup/NVSetupLayout.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVCategoryStyle.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVMotionReader.h"
#include "gui/kit/NVScope.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace nv {

namespace {

// Callers may pass a level one step out of range: End plus a further step right asks for 6 and
// gets 5.
int clampLevel(qint64 level) { return int(std::clamp<qint64>(level, 0, NVSetupRail::kLevels - 1)); }

// A slider to screen readers: its name, the spoken level as its value, and a
// value they may set.
class RailAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit RailAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Slider) {}

    // With two base classes the value interface lies at its own address inside the object, so the
    // cast must come before the pointer becomes void*.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return rail()->spokenValue();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return rail()->level(); }
    void setCurrentValue(const QVariant& value) override { rail()->setFromAssistant(value.toDouble()); }
    QVariant maximumValue() const override { return NVSetupRail::kLevels - 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    NVSetupRail* rail() const { return static_cast<NVSetupRail*>(widget()); }
};

// Qt asks each installed factory in turn; a null answer for other classes lets it go on to the
// next. The widget check comes before the cast that relies on it.
QAccessibleInterface* railFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(NVSetupRail::staticMetaObject.className()) && object && object->isWidgetType())
        return new RailAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

NVSetupRail::NVSetupRail(const QString& name, int level, Spoken spoken, Set set, QWidget* parent)
    : QWidget(parent), m_spoken(std::move(spoken)), m_set(std::move(set)), m_level(clampLevel(level)),
      m_shown(m_level)
{
    // A function-local static runs its initialiser once, so the factory is installed with the
    // first rail and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(railFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_motion = new QVariantAnimation(this);
    NV::Easing::detent(NV::Duration::detent).applyTo(*m_motion);
    connect(m_motion, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_shown = v.toDouble();
        update();
    });
    m_ring = new NVFocusRing(this, {std::nullopt, kRingWidth, kRingRadius});
}

// Moves the rail to a level without calling the caller's function, so a caller may use it from
// inside that function without a loop. A change in mid-flight starts from where the knob stands:
// on the way from 2 to 4, at 3.1, a new level 5 runs from 3.1 to 5.
void NVSetupRail::setLevel(int level)
{
    level = clampLevel(level);
    if (level == m_level)
        return;
    const qreal from = m_shown;
    m_level = level;
    // A running animation would go on writing m_shown and undo the jump below.
    m_motion->stop();
    if (m_dragging || NVMotionReader::reduced(this) || !isVisible()) {
        m_shown = level;
        update();
    } else {
        m_motion->setStartValue(from);
        // Both ends must be of the same type for QVariantAnimation to interpolate, and the start
        // is a qreal, so the int is converted.
        m_motion->setEndValue(qreal(level));
        m_motion->start();
    }
    // Sent after m_level is set, because a reader that asks for the value in answer gets it from
    // there.
    QAccessibleValueChangeEvent change(this, m_level);
    QAccessible::updateAccessibility(&change);
}

QString NVSetupRail::spokenValue() const { return m_spoken ? m_spoken(m_level) : QString::number(m_level); }

// 2.5 becomes 3, and 9 becomes 5.
void NVSetupRail::setFromAssistant(double value)
{
    hand(clampLevel(qint64(std::round(value))));
}

void NVSetupRail::hand(int level)
{
    if (m_set)
        m_set(clampLevel(level));
}

// Six segments have five gaps between them. For example, a width of 250 with gaps of 2 would give
// (250 - 10) / 6 = 40. The floor of 1 keeps the length positive in a very narrow rail.
qreal NVSetupRail::segment(qreal width)
{
    return std::max((width - 5 * NV::Setup::segmentGap) / kLevels, 1.0);
}

// With segments of 40 and gaps of 2, level 0 is centred at 20 and level 3 at 20 + 3 * 42 = 146.
qreal NVSetupRail::centreX(qreal width, int level)
{
    const qreal seg = segment(width);
    return seg / 2 + level * (seg + NV::Setup::segmentGap);
}

// The width is raised to at least 1 so that an empty rail does not divide by zero. The clamp
// covers a drag that has left the rail on either side.
int NVSetupRail::levelAt(qreal x, qreal width)
{
    return clampLevel(NVSetupLayout::level(x / std::max<qreal>(width, 1)));
}

QSize NVSetupRail::sizeHint() const { return {240, int(NV::Setup::touch)}; }
QSize NVSetupRail::minimumSizeHint() const { return {int(kKnob), int(NV::Setup::touch)}; }

void NVSetupRail::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal mid = height() / 2.0;
    const qreal track = NV::Setup::trackWidth;
    const qreal pitch = segment(w) + NV::Setup::segmentGap;
    const qreal start = centreX(w, 0) - track / 2;
    // A length of n pitches plus one track thickness puts the round ends half a thickness beyond
    // the centres of level 0 and level n, so the dots there sit inside the capsule.
    auto capsule = [&](qreal length, const QColor& color) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(start, mid - track / 2, length, track), track / 2, track / 2);
    };
    // The track keeps the everyday world's colour whatever world the window shows.
    capsule((kLevels - 1) * pitch + track, env.resolve(QuobiColors::free.track));
    const QColor accent = env.palette.accent.resolve(env.scheme());
    capsule(m_shown * pitch + track, accent);

    QColor lit = Qt::white;
    lit.setAlphaF(0.85f);
    const QColor unlit = env.palette.hairline.resolve(env.scheme());
    for (int i = 0; i < kLevels; ++i) {
        // The small tolerance lights a dot when the animated value is a rounding error short of
        // its level.
        p.setBrush(i <= m_shown + 1e-6 ? lit : unlit);
        p.drawEllipse(QPointF(centreX(w, i), mid), kDot / 2, kDot / 2);
    }

    const QPointF knob(centreX(w, 0) + m_shown * pitch, mid);
    QColor shade = Qt::black;
    shade.setAlphaF(env.dark ? 0.40f : 0.18f);
    // A soft edge made of two larger discs, the widest and faintest first: with a shade of 0.40
    // they get 0.13 and 0.20 before the full shade is drawn over them.
    for (int blur = 2; blur >= 1; --blur) {
        QColor ring = shade;
        ring.setAlphaF(shade.alphaF() / (blur + 1));
        p.setBrush(ring);
        p.drawEllipse(knob + QPointF(0, 1), kKnob / 2 + blur, kKnob / 2 + blur);
    }
    p.setBrush(shade);
    p.drawEllipse(knob + QPointF(0, 1), kKnob / 2, kKnob / 2);
    p.setBrush(Qt::white);
    p.setPen(QPen(accent, kKnobBorder));
    // The pen is centred on the outline, so the radius gives up half the border: 13 - 1.5 = 11.5,
    // and the outer edge lands on 13.
    p.drawEllipse(knob, kKnob / 2 - kKnobBorder / 2, kKnob / 2 - kKnobBorder / 2);
}

// Steps count from m_level, the level the caller last gave, and not from the moving knob. An
// unhandled key goes to the base class and is not accepted here, so that parents can still receive
// it.
void NVSetupRail::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        hand(m_level + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        hand(m_level - 1);
        break;
    case Qt::Key_Home:
        hand(0);
        break;
    case Qt::Key_End:
        hand(kLevels - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NVSetupRail::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Set before the level is handed on, because a caller that answers at once with setLevel
    // should get a jump and not an animation.
    m_dragging = true;
    m_motion->stop();
    hand(levelAt(event->position().x(), width()));
}

void NVSetupRail::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    hand(levelAt(event->position().x(), width()));
}

void NVSetupRail::mouseReleaseEvent(QMouseEvent* event)
{
    // Press and move have already handed on their levels, so the release just ends the drag.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

} // namespace nv
