/*
 * Gives a text link an address or an action, and its own font and ink. The font is stored on the
 * widget, so event() has to work it out again when the scope changes; the ink is resolved from the
 * environment on each call of inkColor().
 */
#include "gui/kit/QuobiLink.h"

#include "core/l10n/NVText.h"
#include "gui/kit/NVScope.h"

namespace nv {

QuobiLink::QuobiLink(const QString& title, const QUrl& url, QWidget* parent)
    : NVTextLink(title, url, nv::tr(QStringLiteral("mac.link.opensBrowser")), parent)
{
}

QuobiLink::QuobiLink(const QString& title, std::function<void()> action, const QString& hint, QWidget* parent)
    : NVTextLink(title, QUrl(), hint, parent)
{
    // The base gets an empty address here, so the action hangs on the click signal; an empty
    // function is skipped.
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void QuobiLink::setQuobiStyle(const QuobiTextStyle& style)
{
    m_style = style;
    applyStyle();
}

void QuobiLink::applyStyle()
{
    // Without a style the font is left as it is.
    if (!m_style)
        return;
    const NVViewEnv env = NVViewEnv::of(this);
    setFont(m_style->macSetting(env.textSize, env.script).font());
}

bool QuobiLink::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        applyStyle();
    return NVTextLink::event(event);
}

void QuobiLink::setFixedInk(std::optional<Color> ink)
{
    m_fixed = ink;
    update();
}

QColor QuobiLink::inkColor(const NVViewEnv& env) const
{
    if (m_fixed)
        return env.resolve(*m_fixed);
    return env.resolve(env.quobiColors.accentInk);
}

} // namespace nv
