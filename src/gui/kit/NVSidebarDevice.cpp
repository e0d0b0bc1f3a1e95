/*
 * Draws one line of the account's device list: a dot, then the name cut to the room left. The
 * shown text serves both measuring and painting, and the spoken text builds on it for screen
 * readers. Nothing here changes the device after construction; a new list means new widgets.
 */
#include "gui/kit/NVSidebarDevice.h"

#include "core/l10n/NVText.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/design/QuobiTokens.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>

namespace nv {

namespace {
TypeSetting lineSetting(const NVViewEnv& env)
{
    return QuobiTokens::Typography::small.macSetting(env.textSize, env.script);
}
} // namespace

NVSidebarDevice::NVSidebarDevice(const NVDevice& device, QWidget* parent)
    : QWidget(parent), m_device(device)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(spokenText());
}

QString NVSidebarDevice::shownText() const
{
    if (!m_device.isThisDevice)
        return m_device.name;
    return m_device.name + QStringLiteral(" (") + nv::tr(QStringLiteral("mac.set.thisDevice")) + u')';
}

QString NVSidebarDevice::spokenText() const
{
    // Three states: with no value the account has not said, so no state is spoken and paintEvent()
    // uses the neutral ink for the dot.
    if (!m_device.protectionOn)
        return shownText();
    const QString state = nv::tr(*m_device.protectionOn ? QStringLiteral("mac.tag.protected")
                                                         : QStringLiteral("mac.tag.protectionOff"));
    return shownText() + QStringLiteral(", ") + state;
}

QSize NVSidebarDevice::sizeHint() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QSizeF text = TypeLayout(shownText(), lineSetting(env)).size();
    // toSize() rounds to the nearest whole, so 1 is added to keep a fraction from being lost. A
    // name 60.3 wide needs 16 + 8 + 8 + 60.3 = 92.3, which becomes 93; paintEvent() then has 93 -
    // 24 - 8 = 61 for it.
    return QSizeF(2 * kPadH + kDot + kGap + text.width(), 2 * kPadV + std::max(kDot, text.height())).toSize() +
           QSize(1, 1);
}

QSize NVSidebarDevice::minimumSizeHint() const { return {int(2 * kPadH + kDot), sizeHint().height()}; }

void NVSidebarDevice::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const QuobiColors& c = env.quobiColors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Color& dot = !m_device.protectionOn ? c.ink2 : (*m_device.protectionOn ? c.okInk : c.badInk);
    const QRectF dotRect(kPadH, (height() - kDot) / 2, kDot, kDot);
    NVSurface::fill(p, dotRect, kDot / 2, env.resolve(dot));

    const qreal left = dotRect.right() + kGap;
    const TypeSetting setting = lineSetting(env);
    const QString text = QFontMetricsF(setting.font()).elidedText(shownText(), Qt::ElideRight, width() - left - kPadH);
    const TypeLayout laid(text, setting);
    p.setPen(env.resolve(c.ink2));
    laid.draw(p, QPointF(left, (height() - laid.size().height()) / 2));
}

bool NVSidebarDevice::event(QEvent* event)
{
    if (NVScope::isChange(this, event)) {
        // The spoken text holds translated words and was stored as a finished string, so it is
        // built again here.
        setAccessibleName(spokenText());
        updateGeometry();
    }
    return QWidget::event(event);
}

} // namespace nv
