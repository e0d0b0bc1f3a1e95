/*
 * Draws the account badge as a pressable button: initials centred on a disc, the name to the
 * right. setMember() stores the member and refreshes the button's text, its spoken name and its
 * size; painting reads the stored member and the press motion's present offset.
 */
#include "gui/kit/NVSidebarMember.h"

#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/QuobiPressStyle.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

#include <cmath>

namespace nv {

namespace {
TypeSetting nameSetting(const NVViewEnv& env)
{
    return QuobiTokens::Typography::row.macSetting(env.textSize, env.script);
}
TypeSetting initialsSetting(const NVViewEnv& env)
{
    return QuobiTokens::Typography::label.macSetting(env.textSize, env.script);
}
} // namespace

NVSidebarMember::NVSidebarMember(QWidget* parent)
    : NVPressable(parent)
{
    m_press = QuobiPressStyle::apply(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("nv.sidebar.member"));
    new NVFocusRing(this, {std::nullopt, 2, 18});
}

void NVSidebarMember::setMember(const NVMember& member)
{
    m_member = member;
    // paintEvent() draws the name from m_member and not from this text, so the two are set
    // together here to stay the same.
    setText(member.name);
    setAccessibleName(member.name);
    updateGeometry();
    update();
}

QSize NVSidebarMember::sizeHint() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QSizeF name = TypeLayout(m_member.name, nameSetting(env)).size();
    return QSizeF(2 * kPad + kDisc + kGap + name.width(), 2 * kPad + std::max(kDisc, name.height()))
        .toSize() + QSize(1, 1);
}

// Room for the disc and its padding alone: in a narrow column the name gives way first.
QSize NVSidebarMember::minimumSizeHint() const { return {int(2 * kPad + kDisc), sizeHint().height()}; }

void NVSidebarMember::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal drop = m_press->offset();
    // The press offset goes into the disc's place, and both the initials and the name are placed
    // from the disc's centre, so all three sink together.
    const QRectF disc(kPad, (height() - kDisc) / 2 + drop, kDisc, kDisc);
    NVSurface::fill(p, disc, kDisc / 2, env.resolve(c.accent));
    const TypeLayout initials(m_member.initials, initialsSetting(env));
    p.setPen(env.resolve(c.onAccent));
    initials.draw(p, disc.center() - QPointF(initials.size().width() / 2, initials.size().height() / 2));

    // The name gets what is left of the row, cut with an ellipsis when long.
    const qreal left = disc.right() + kGap;
    const TypeSetting setting = nameSetting(env);
    const QString name = QFontMetricsF(setting.font()).elidedText(m_member.name, Qt::ElideRight, width() - left - kPad);
    const TypeLayout laid(name, setting);
    p.setPen(env.resolve(c.ink));
    laid.draw(p, QPointF(left, disc.center().y() - laid.size().height() / 2));
}

} // namespace nv
