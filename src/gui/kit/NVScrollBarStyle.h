// The one look of every scroll bar in the application: a slim rounded thumb
// on the canvas, no arrow buttons, coloured from the palette of the view it
// scrolls, so a dark view gets a dark bar and a light one a light bar. It
// wraps the platform's style and leaves every other control to it.
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace nv {

struct NVViewEnv;

class NVScrollBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    NVScrollBarStyle();

    // Makes it the application's style, once (before the first window shows).
    static void install();

    struct Colors {
        QColor track;
        QColor thumb;
        bool operator==(const Colors&) const = default;
    };
    // The bar's colours in a view's palette; `active` while hovered or dragged.
    static Colors colors(const NVViewEnv& env, bool active);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
};

} // namespace nv
