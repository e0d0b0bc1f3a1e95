/*
 * Puts the colour set's ink into the frame's own palette, from which Qt passes it down to the
 * widgets inside. followInk() runs at construction, on every scope change and on each show.
 */
#include "gui/kit/QuobiSheetFrame.h"

#include "gui/kit/NVScope.h"

#include <QEvent>

namespace nv {

QuobiSheetFrame::QuobiSheetFrame(QuobiWorld world, qreal width, QWidget* parent)
    : V3SheetFrame(width, parent), m_world(world)
{
    followInk();
}

void QuobiSheetFrame::followInk()
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QColor ink = env.resolve(env.quobiColors.ink);
    QPalette pal = palette();
    // setPalette() sends a palette change back to this widget; stopping when the ink is already
    // there keeps that from going round again.
    if (pal.color(QPalette::WindowText) == ink && pal.color(QPalette::Text) == ink)
        return;
    pal.setColor(QPalette::WindowText, ink);
    pal.setColor(QPalette::Text, ink);
    pal.setColor(QPalette::ButtonText, ink);
    setPalette(pal);
}

bool QuobiSheetFrame::event(QEvent* event)
{
    if (NVScope::isChange(this, event) || event->type() == QEvent::Show)
        followInk();
    return V3SheetFrame::event(event);
}

} // namespace nv
