/*
 * Paints a capsule label in the caller's colours, falling back to the current colour set for
 * whichever of the two was not given.
 */
#include "gui/mascot/SceneChip.h"

#include "gui/kit/NVPillText.h"
#include "gui/kit/NVScope.h"

#include <QPainter>

namespace nv {

SceneChip::SceneChip(const QString& text, std::optional<Color> tint, std::optional<Color> ink, QWidget* parent)
    : QuobiChip(text, QuobiChipKind::plain, parent)
    , m_tint(tint)
    , m_ink(ink)
{
    setTextLanguage(TextLanguage::mascot);
}

// Nothing is cached: the view's environment is read on each call, so a changed colour set shows at
// the next paint. A caller's tint is resolved through that environment too.
QColor SceneChip::tintNow() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return env.resolve(m_tint.value_or(env.quobiColors.softBlue));
}

QColor SceneChip::inkNow() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    return env.resolve(m_ink.value_or(env.quobiColors.accentInk));
}

void SceneChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    NVPillText::paint(p, QRectF(rect()), text(), textSetting(), kPadH, kPadV,
                      tintNow(), inkNow(), NVViewEnv::of(this).direction);
}

} // namespace nv
