#include "gui/kit/NVStateTag.h"

#include "gui/design/QuobiScriptOfLanguage.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QFontMetricsF>
#include <QPainter>

namespace nv {

namespace {
constexpr qreal kPadH = 10;
constexpr qreal kPadV = 4;
} // namespace

NVStateTag::NVStateTag(NVTagState state, std::optional<QString> text, bool /*compact: draws the same*/, QWidget* parent)
    : QWidget(parent), m_state(state), m_text(std::move(text))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh();
}

void NVStateTag::setState(NVTagState state, std::optional<QString> text)
{
    m_state = state;
    m_text = std::move(text);
    refresh();
}

QString NVStateTag::shownText() const
{
    return m_text ? *m_text : m_state.word();
}

NVStateTag::Tone NVStateTag::toneOf(const NVTagState& state)
{
    using K = NVTagState::Kind;
    switch (state.kind) {
    case K::open:
    case K::protected_:
    case K::on:
        return Tone::ok;
    case K::paid:
    case K::door:
        return Tone::warn;
    case K::protectionOff:
    case K::off:
        return Tone::bad;
    default:
        return Tone::plain;
    }
}

void NVStateTag::refresh()
{
    const QString text = shownText();
    setAccessibleName(QString(text).replace(QStringLiteral(" \u00B7 "), QStringLiteral(", ")));
    updateGeometry();
    update();
}

QFont NVStateTag::font() const
{
    return QuobiTokens::Typography::label.setting(QuobiScriptOfLanguage::current()).font();
}

QSize NVStateTag::sizeHint() const
{
    const QFontMetricsF fm(font());
    return QSizeF(fm.horizontalAdvance(shownText()) + 2 * kPadH, fm.height() + 2 * kPadV).toSize() + QSize(1, 1);
}

void NVStateTag::paintEvent(QPaintEvent*)
{
    namespace Q = QuobiTokens;
    const NVViewEnv env = NVViewEnv::of(this);
    Color bg = env.quobiColors.surface2, ink = env.quobiColors.ink2;
    switch (toneOf(m_state)) {
    case Tone::ok:
        bg = env.dark ? Q::StatusDark::okBg : Q::StatusLight::okBg;
        ink = env.dark ? Q::StatusDark::okInk : Q::StatusLight::okInk;
        break;
    case Tone::warn:
        bg = env.dark ? Q::StatusDark::warnBg : Q::StatusLight::warnBg;
        ink = env.dark ? Q::StatusDark::warnInk : Q::StatusLight::warnInk;
        break;
    case Tone::bad:
        bg = env.dark ? Q::StatusDark::badBg : Q::StatusLight::badBg;
        ink = env.dark ? Q::StatusDark::badInk : Q::StatusLight::badInk;
        break;
    case Tone::plain:
        break;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0, 0, -1, -1);
    NVSurface::fill(p, r, Q::Radius::pill, env.resolve(bg));
    p.setFont(font());
    p.setPen(env.resolve(ink));
    p.drawText(r, Qt::AlignCenter, shownText());
}

bool NVStateTag::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        refresh();
    return QWidget::event(event);
}

} // namespace nv
