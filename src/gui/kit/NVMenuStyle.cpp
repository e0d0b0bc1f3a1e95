/*
 * Measures and draws menu items, panels and frames, and hands the rest to the wrapped style. Qt
 * asks sizeFromContents for an item's size and later has drawControl paint it in that room, so the
 * two must count the same paddings, mark column and gaps. One shared instance serves the menus:
 * install puts it on menu windows, and the colours come from the environment of the widget being
 * drawn.
 */
#include "gui/kit/NVMenuStyle.h"

#include "gui/design/NVEveryWindow.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

// An item's words and the key written after its tab.
struct Words {
    QString text;
    QString shortcut;
};

// Qt puts the shortcut after a tab in the item's text: Open, a tab and Ctrl+O give "Open" and
// "Ctrl+O". Without a tab the shortcut is empty.
Words words(const QStyleOptionMenuItem& item)
{
    const qsizetype tab = item.text.indexOf(u'\t');
    if (tab < 0)
        return {item.text, {}};
    return {item.text.left(tab), item.text.mid(tab + 1)};
}

qreal markSide(const QWidget* widget)
{
    return NVIcon::side(NVMenuStyle::kCheck, NVViewEnv::of(widget).textFactor, true);
}

// The room before the words: a column for the check marks and icons when the menu has any.
qreal markColumn(const QStyleOptionMenuItem& item, const QWidget* widget)
{
    if (!item.menuHasCheckableItems && item.maxIconWidth <= 0)
        return 0;
    // With a mark 13 wide and icons up to 16 wide the column is 16 + 8 = 24.
    return std::max<qreal>(markSide(widget), item.maxIconWidth) + NVMenuStyle::kGap;
}

} // namespace

NVMenuStyle::NVMenuStyle()
{
    setObjectName(QStringLiteral("nvMenuStyle"));
}

NVMenuStyle& NVMenuStyle::shared()
{
    // Over whatever the application's style is when it is first asked for; it lives with the application.
    static NVMenuStyle* style = [] {
        auto* s = new NVMenuStyle;
        // QWidget::setStyle takes no ownership, so the application is made the owner. The first
        // call therefore has to come after the application object exists.
        s->setParent(qApp);
        return s;
    }();
    return *style;
}

void NVMenuStyle::install()
{
    nvOnEveryWindow("nvMenuStyle", [](QWidget* window) {
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->style() != &shared())
            menu->setStyle(&shared());
    });
}

int NVMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int NVMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuPanelWidth: return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin: return int(kMargin);
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize NVMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {int(2 * kPadH), int(kSeparator)};
    // Measured as drawn below: the words whole, in the item's own font.
    const QFontMetricsF metrics(item->font);
    const Words w = words(*item);
    // Words 60 wide alone give 12 + 60 + 12 = 84. A shortcut adds 16, and a submenu arrow with a
    // side of 13 adds 8 + 13 = 21.
    qreal width = kPadH + markColumn(*item, widget) + metrics.size(Qt::TextShowMnemonic, w.text).width() + kPadH;
    // The menu adds the widest key itself; this is the gap before it.
    if (!w.shortcut.isEmpty())
        width += 2 * kGap;
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu)
        width += kGap + markSide(widget);
    const qreal height = std::max(metrics.height(), markSide(widget)) + 2 * kPadV;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void NVMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    if (element != PE_PanelMenu && element != PE_FrameMenu)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const NVViewEnv env = NVViewEnv::of(widget);
    const QRectF r = option->rect;
    // The panel gets the fill and the line, the frame element the line alone.
    if (element == PE_PanelMenu)
        painter->fillRect(r, env[NVRoleKey::surface]);
    painter->save();
    painter->setPen(QPen(env[NVRoleKey::hairline], 1));
    painter->setBrush(Qt::NoBrush);
    // Half a pixel in, the line runs through the centres of the outermost pixels; without that its
    // right and bottom sides would fall partly outside the rectangle.
    painter->drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void NVMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item)
        return QProxyStyle::drawControl(element, option, painter, widget);
    const NVViewEnv env = NVViewEnv::of(widget);
    const QRect r = item->rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(QRectF(r.left() + kPadH, std::floor(r.center().y()), r.width() - 2 * kPadH, 1),
                          env[NVRoleKey::hairline]);
        painter->restore();
        return;
    }
    const bool enabled = item->state & State_Enabled;
    // A disabled item gets no highlight even when it is selected.
    if (enabled && (item->state & State_Selected))
        NVSurface::fill(*painter, QRectF(r), QuobiTokens::Radius::segment, env.resolve(env.palette.soft));
    const Qt::LayoutDirection direction = item->direction;
    // Positions below are worked out from left to right, and this mirrors them within the item for
    // the other direction: in an item 200 wide, a mark at 12 with a width of 13 lands at 200 - 12
    // - 13 = 175.
    const auto place = [&](const QRectF& ltr) { return QRectF(visualRect(direction, r, ltr.toAlignedRect())); };
    const QColor ink = env[enabled ? NVRoleKey::text : NVRoleKey::text3];
    const qreal side = markSide(widget);
    qreal left = r.left() + kPadH;
    // QRect::right() is the last pixel inside, so one is added to get the edge: 199 + 1 - 12 = 188
    // for an item 200 wide that starts at 0.
    qreal right = r.right() + 1 - kPadH;

    if (const qreal column = markColumn(*item, widget); column > 0) {
        const QRectF mark(left, r.center().y() - side / 2, side, side);
        // A checked item shows its check mark in place of its icon.
        if (item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked)
            NVSymbols::paint(*painter, QStringLiteral("checkmark"), place(mark), ink, NVSymbols::Weight::semibold);
        else if (!item->icon.isNull())
            item->icon.paint(painter, place(mark).toAlignedRect(), Qt::AlignCenter,
                             enabled ? QIcon::Normal : QIcon::Disabled);
        // Moved even when this item has neither mark nor icon, so that the words of the menu's
        // items line up.
        left += column;
    }
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRectF arrow(right - side, r.center().y() - side / 2, side, side);
        // The mirroring moves the arrow but does not flip its picture, so the symbol is chosen by
        // direction.
        const QString chevron = direction == Qt::RightToLeft ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right");
        NVSymbols::paint(*painter, chevron, place(arrow), env[NVRoleKey::text2]);
        right = arrow.left() - kGap;
    }
    const Words w = words(*item);
    // Either way the mnemonic's ampersand is not drawn, so the words keep the width measured in
    // sizeFromContents.
    const int mnemonic = styleHint(SH_UnderlineShortcut, option, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const int flags = int(Qt::AlignVCenter) | Qt::TextSingleLine | mnemonic;
    painter->setFont(item->font);
    if (!w.shortcut.isEmpty()) {
        painter->setPen(env[NVRoleKey::text3]);
        // The reserved width is the same for the whole menu, so the keys form one column.
        const QRectF keys(right - item->reservedShortcutWidth, r.top(), item->reservedShortcutWidth, r.height());
        NVPaintedText::draw(*painter, place(keys), int(visualAlignment(direction, Qt::AlignRight)) | flags, w.shortcut,
                            widget);
        right = keys.left() - 2 * kGap;
    }
    painter->setPen(ink);
    NVPaintedText::draw(*painter, place(QRectF(left, r.top(), std::max<qreal>(0, right - left), r.height())),
                        int(visualAlignment(direction, Qt::AlignLeft)) | flags, w.text, widget);
    painter->restore();
}

} // namespace nv
