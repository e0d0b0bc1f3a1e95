// The one look of every menu in the application, ours and the ones Qt
// builds (a field's own menu): the items in the menu's font, which its
// window's root keeps at the person's text size, with the kit's padding and
// a rounded highlight in the palette of the view that opened it, each item
// as wide as its words so none is cut. It wraps the application's style and
// leaves every other control to it.
#pragma once

#include <QProxyStyle>

namespace nv {

class NVMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 12, kPadV = 8, kMargin = 4, kCheck = 13, kGap = 8, kSeparator = 9;

    // The one instance, over the application's style.
    static NVMenuStyle& shared();
    // From now on every menu takes this look before it is first laid out.
    static void install();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // A menu taller than its room scrolls in one column, never splits into several.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    NVMenuStyle();
};

} // namespace nv
