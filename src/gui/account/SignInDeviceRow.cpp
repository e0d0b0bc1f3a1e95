/*
 * Draws one device as a selectable card that acts as a single button: a round mark on the left,
 * the name and an optional detail line beside it. The child labels supply only the text;
 * paintEvent() draws the card and the mark, and m_chosen decides their look as well as the state
 * reported to assistive technology.
 */
#include "gui/account/SignInDeviceRow.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"

#include <QPainter>
#include <QPainterPath>

namespace nv {

SignInDeviceRow::SignInDeviceRow(const DeviceInfo& device, bool chosen, QWidget* parent)
    : QAbstractButton(parent), m_id(device.id), m_chosen(chosen)
{
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.signin.device"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    const QString detail = device.detail();
    setAccessibleName(detail.isEmpty() ? device.name : device.name + QStringLiteral(", ") + detail);
    setMinimumHeight(int(kMinHeight));

    // The left margin keeps free the strip where paintEvent() draws the mark, so the two must
    // change together.
    auto* row = nvHStack(kGap, {kPad + kMark + kGap, kPad, kPad, kPad}, this);
    auto* lines = nvVStack(kLineGap);
    auto* name = new NVRunsText(device.name, this);
    NVTextStyle nameStyle = NV::Typography::bodyDesktop;
    nameStyle.face = NV::FontFace::sansMedium;
    nameStyle.weight = 500;
    nvType(name, nameStyle);
    lines->addWidget(name);
    if (!detail.isEmpty()) {
        auto* line = new NVRunsText(detail, this);
        NVTextStyle small = NV::Typography::callout;
        small.size = kDetailSize;
        nvType(line, small);
        line->setColor(&NVPalette::text3);
        lines->addWidget(line);
    }
    row->addLayout(lines, 1);
    // Runs after both labels exist. Clicks pass through them to the button, and they are silent to
    // screen readers because the row's own name already holds both texts.
    for (QWidget* child : findChildren<NVRunsText*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->setAccessibleName(QString());
        static_cast<NVRunsText*>(child)->setDecorative(true);
    }
    m_ring = new NVFocusRing(this, {std::nullopt, kBorder, kRadius});
}

// The state comes from m_chosen, not from the button's own isChecked().
void SignInDeviceRow::addAccessibleState(QAccessible::State& state) const
{
    state.checkable = true;
    state.checked = m_chosen;
}

void SignInDeviceRow::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so the card is inset by half the border: a border of 2
    // would need 1 on each side, or its outer half would be clipped.
    const QRectF card = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(shape, env.resolve(m_chosen ? env.palette.soft : env.palette.surface));
    p.setPen(QPen(m_chosen ? env.resolve(env.palette.accent) : env[NVRoleKey::hairline], kBorder));
    p.drawPath(shape);
    const QRectF mark(kPad, (height() - kMark) / 2, kMark, kMark);
    NVSymbols::paint(p, m_chosen ? QStringLiteral("largecircle.fill.circle") : QStringLiteral("circle"), mark,
                     m_chosen ? env.resolve(env.palette.accent) : env[NVRoleKey::text3]);
}

} // namespace nv
