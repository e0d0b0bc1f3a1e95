#include "gui/kit/NVTextLink.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVKeyPress.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "platform/UrlOpener.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {
constexpr int kWrapped = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap;
} // namespace

NVTextLink::NVTextLink(const QString& title, const QUrl& url, const NVInk& color, const NVTextStyle& style,
                       std::function<void()> action, const QString& hint, QWidget* parent)
    : QAbstractButton(parent), m_url(url), m_color(color), m_action(std::move(action))
{
    init(title, hint);
    nvType(this, style);
}

bool NVTextLink::isNoticeInk(const NVInk& color)
{
    const auto* fixed = std::get_if<Color>(&color);
    return fixed && *fixed == NV::Notice::text;
}

NVTextLink::NVTextLink(const QString& title, const QUrl& url, const QString& hint, QWidget* parent)
    : QAbstractButton(parent), m_url(url)
{
    init(title, hint);
}

void NVTextLink::init(const QString& title, const QString& hint)
{
    NVAccessible::install();
    // Named by its title whenever that comes (accessibleShownName), never frozen empty.
    setText(title);
    setAccessibleDescription(hint);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    // No wider than its title, narrower only down to its longest word, then
    // as tall as its wrapped lines.
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // On the notice's yellow the palette's ring would not show; it takes the notice's own.
    const std::optional<Color> ring = isNoticeInk(m_color) ? std::optional<Color>(NV::Notice::focus) : std::nullopt;
    new NVFocusRing(this, {ring, 2, 2}, [this] { return QRectF(rect()); });
    connect(this, &QAbstractButton::clicked, this, &NVTextLink::activate);
}

void NVTextLink::activate()
{
    if (m_action)
        m_action();
    else if (!m_url.isEmpty())
        platform::openOutsideLink(m_url);
}

QSize NVTextLink::sizeHint() const
{
    const QFontMetricsF fm(font());
    return QSizeF(std::ceil(fm.horizontalAdvance(text())), std::ceil(fm.height())).toSize();
}

QSize NVTextLink::minimumSizeHint() const
{
    const QFontMetricsF fm(font());
    qreal widest = 0;
    for (const QString& word : text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return QSizeF(std::ceil(widest), std::ceil(fm.height())).toSize();
}

int NVTextLink::heightForWidth(int width) const
{
    if (width >= sizeHint().width())
        return sizeHint().height();
    const QFontMetricsF fm(font());
    return int(std::ceil(fm.boundingRect(QRectF(0, 0, std::max(1, width), 1e6), kWrapped, text()).height()));
}

QColor NVTextLink::inkColor(const NVViewEnv& env) const
{
    // Callers pass colours the product's look overrides: every link reads as
    // a link in the accent ink, except on the notice, which keeps its text colour.
    if (isNoticeInk(m_color))
        return resolve(m_color, env);
    return env.resolve(env.palette.accentInk);
}

void NVTextLink::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font();
    f.setUnderline(true);
    p.setFont(f);
    QColor ink = inkColor(env);
    if (isDown())
        ink.setAlphaF(ink.alphaF() * 0.6);
    p.setPen(ink);
    const bool whole = width() >= sizeHint().width();
    NVPaintedText::draw(p, rect(), whole ? Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine : kWrapped, text(),
                        this);
}

void NVTextLink::keyPressEvent(QKeyEvent* event)
{
    if (NVKeyPress::isReturn(event)) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool NVTextLink::event(QEvent* event)
{
    if (NVScope::isChange(this, event) || event->type() == QEvent::FontChange)
        updateGeometry();
    // Return opens the focused link, ahead of a default button of the sheet around it.
    if (event->type() == QEvent::ShortcutOverride && NVKeyPress::isReturn(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

} // namespace nv
