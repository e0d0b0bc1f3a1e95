// The application's scroll bars: drawn in the palette of the view they
// scroll (a dark view gets a dark bar), a thumb as long as the visible share,
// no arrow buttons, and still scrolled by a click beside the thumb.
#include "gui/kit/NVScrollBarStyle.h"

#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "support/Screens.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A frameless 240 by 300 area over a page at least 1200 high, so the vertical bar has a range to
// scroll. The page follows the area's width and is filled with the canvas role, the colour the
// track is compared with.
struct Scroller {
    QScrollArea area;
    QScrollBar* bar;
    Scroller()
    {
        // The style goes in before the area is shown, so the bar is laid out and painted by it.
        // Each Scroller calls this, so it has to stand repeated calls in one process.
        NVScrollBarStyle::install();
        auto* tall = new QWidget;
        tall->setMinimumHeight(1200);
        nvFill(tall, NVRoleKey::canvas);
        area.setWidgetResizable(true);
        area.setWidget(tall);
        area.setFrameShape(QFrame::NoFrame);
        area.resize(240, 300);
        area.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
        bar = area.verticalScrollBar();
    }
    // Asks the bar's own style where a part lies. The option is filled by hand because the bar's
    // initStyleOption is protected; the thumb's place and length come from the range, position and
    // page step set here.
    QRect part(QStyle::SubControl sub) const
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, sub, bar);
    }
};

} // namespace

TEST(NVScrollBarStyleTest, EveryBarTakesTheColoursOfTheViewItScrolls)
{
    Scroller s;
    QColor lightThumb;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        nvScope(&s.area, {.dark = dark});
        QApplication::processEvents();
        const NVScrollBarStyle::Colors c = NVScrollBarStyle::colors(NVViewEnv::of(s.bar), false);
        EXPECT_EQ(c.track, NVViewEnv::of(&s.area)[NVRoleKey::canvas]);
        const QImage image = s.bar->grab().toImage();
        const QRect thumb = s.part(QStyle::SC_ScrollBarSlider);
        EXPECT_EQ(image.pixelColor(thumb.center()), c.thumb);
        EXPECT_EQ(image.pixelColor(s.bar->width() / 2, s.bar->height() - 2), c.track);
        // The light pass runs first and stores its thumb colour for the dark pass to differ from,
        // so the loop's order matters.
        if (dark)
            EXPECT_NE(c.thumb, lightThumb);
        else
            lightThumb = c.thumb;
        EXPECT_FALSE(test::saveScreen(&s.area, dark ? "kit-scrollbar-dark" : "kit-scrollbar").isEmpty());
    }
}

TEST(NVScrollBarStyleTest, TheThumbShowsTheVisibleShareAndAClickBesideItTurnsAPage)
{
    Scroller s;
    EXPECT_TRUE(s.part(QStyle::SC_ScrollBarAddLine).isEmpty());
    EXPECT_TRUE(s.part(QStyle::SC_ScrollBarSubLine).isEmpty());
    const QRect thumb = s.part(QStyle::SC_ScrollBarSlider);
    EXPECT_EQ(thumb.top(), 0);
    // 300 of 1200 points show: a quarter of the bar.
    EXPECT_NEAR(thumb.height(), s.bar->height() / 4.0, 1.0);

    // Four points above the bar's end is well below the thumb, which ends about a quarter of the
    // way down. The value goes from 0 to one page step, about 300 of a range of about 900, so the
    // end of the range doesn't cut it short.
    QTest::mouseClick(s.bar, Qt::LeftButton, {}, QPoint(s.bar->width() / 2, s.bar->height() - 4));
    EXPECT_EQ(s.bar->value(), s.bar->pageStep());
    EXPECT_GT(s.part(QStyle::SC_ScrollBarSlider).top(), thumb.top());
}
