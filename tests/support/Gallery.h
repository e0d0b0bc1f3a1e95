// The pieces of the screenshot sheets: a column in the palette's canvas
// colour, light or dark (the product's fonts registered first), and the small grey line that names a group. Header
// only, so the support library itself needs no view code.
#pragma once

#include "gui/design/AppFonts.h"
#include "gui/kit/NVScope.h"
#include "support/Screens.h"

#include <QLabel>
#include <QPainter>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace nv::test {

class GalleryCanvas : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), NVViewEnv::of(this)[NVRoleKey::canvas]);
    }
};

inline QWidget* galleryCanvas(bool dark)
{
    // Before any text is set, so every label takes the product's faces.
    AppFonts::registerAll();
    auto* canvas = new GalleryCanvas;
    nvScope(canvas, {.dark = dark});
    return canvas;
}

inline QLabel* galleryCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, NVViewEnv::of(parent)[NVRoleKey::text2]);
    label->setPalette(pal);
    return label;
}

// Saves `name` and `name`-dark of what the widget shows; false when one could not be.
inline bool saveLightAndDark(QWidget* widget, const QString& name)
{
    QTest::qWait(30);
    bool saved = true;
    for (const bool dark : {false, true}) {
        nvScope(widget, {.dark = dark});
        QApplication::processEvents();
        saved &= !saveScreen(widget, name + (dark ? QStringLiteral("-dark") : QString())).isEmpty();
    }
    nvScope(widget, {});
    return saved;
}

} // namespace nv::test
