// The split, row and flow arithmetic as tables over measured sizes (a flow
// item wider than its row measured at the row's width), and the Qt glue
// placing real widgets by it.
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVLayoutMath.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVSetupChip.h"
#include "gui/kit/NVSplitLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace nv {
namespace {

using NVLayoutMath::Measured;

// A child whose height depends on its width: `area` points² laid out at
// the width offered (text-like), or a fixed height when area is 0.
Measured pane(qreal idealW, qreal idealH, qreal area = 0)
{
    // With area 0 heightFor stays unset, and the ideal height then holds at whatever width is
    // offered.
    Measured m{QSizeF(idealW, idealH), {}};
    // An area of 4000 is 20 high at a width of 200, and at 275 it is 14.5, rounded up to 15. At
    // zero width the area itself is returned, which avoids dividing by zero.
    if (area > 0)
        m.heightFor = [area](qreal w) { return w > 0 ? std::ceil(area / w) : area; };
    return m;
}

TEST(NVLayoutMathTest, SplitSizesAndPlacesItsPanes)
{
    // In order: the breakpoint, the side pane's width, the gap, whether the side pane comes first
    // when stacked, and whether it leads when side by side.
    const NVLayoutMath::Split progress{900, 376, 20, false, false};
    struct Case {
        const char* name;
        NVLayoutMath::Split split;
        // An unset width asks for the ideal size, with no width offered.
        std::optional<qreal> width;
        QList<Measured> panes;
        QSizeF size;
        QList<QRectF> frames; // placed in (0, 0, size.width, size.height)
    };
    // Side by side the main pane gets what the side pane and gap leave, 1000 - 376 - 20 = 604, and
    // both panes take the taller one's height. At exactly 900 it gets 504, where an area of 5040
    // is 10 high. At 899 the panes stack at full width: 300 + 20 + 200 = 520. The gap belongs to a
    // pair only; three panes stack without one. In the last case 200 - 376 - 20 is below zero, so
    // the main pane is measured at width 0, and the side pane, kept at 376, starts at 200 - 376 =
    // -176.
    const QList<Case> cases = {
        {"side by side", progress, 1000, {pane(500, 300), pane(376, 200)}, {1000, 300},
         {{0, 0, 604, 300}, {624, 0, 376, 300}}},
        {"side pane taller", progress, 1000, {pane(500, 100), pane(376, 250)}, {1000, 250},
         {{0, 0, 604, 250}, {624, 0, 376, 250}}},
        {"stacked just below the breakpoint", progress, 899, {pane(500, 300), pane(376, 200)}, {899, 520},
         {{0, 0, 899, 300}, {0, 320, 899, 200}}},
        {"breakpoint itself is side by side", progress, 900, {pane(0, 10, 5040), pane(0, 10)}, {900, 10},
         {{0, 0, 504, 10}, {524, 0, 376, 10}}},
        {"ideal query measures at the breakpoint", progress, std::nullopt, {pane(0, 40), pane(0, 60)}, {900, 60},
         {{0, 0, 504, 60}, {524, 0, 376, 60}}},
        {"side leading", {900, 376, 20, false, true}, 1000, {pane(0, 10), pane(0, 10)}, {1000, 10},
         {{396, 0, 604, 10}, {0, 0, 376, 10}}},
        {"side first when stacked", {900, 376, 20, true, false}, 500, {pane(0, 30), pane(0, 40)}, {500, 90},
         {{0, 60, 500, 30}, {0, 0, 500, 40}}},
        {"one pane fills the width", progress, 700, {pane(0, 0, 7000)}, {700, 10}, {{0, 0, 700, 10}}},
        {"three panes edge to edge", progress, 1000, {pane(0, 10), pane(0, 20), pane(0, 30)}, {1000, 60},
         {{0, 0, 1000, 10}, {0, 10, 1000, 20}, {0, 30, 1000, 30}}},
        {"no panes", progress, 1000, {}, {1000, 0}, {}},
        // A breakpoint below side + spacing would offer the main pane a negative width.
        {"main pane never below zero", {100, 376, 20, false, false}, 200, {pane(0, 0, 1000), pane(0, 30)},
         {200, 1000}, {{0, 0, 0, 1000}, {-176, 0, 376, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF size = NVLayoutMath::splitSize(c.split, c.width, c.panes);
        EXPECT_EQ(size, c.size);
        // Placing works from the size just measured, so the two functions have to reach the same
        // arrangement from the same width.
        EXPECT_EQ(NVLayoutMath::splitPlace(c.split, QRectF(QPointF(0, 0), size), c.panes), c.frames);
    }
}

TEST(NVLayoutMathTest, RowKeepsTheWordsBesideTheControlWhileTheyHaveRoom)
{
    // The words need at least 200, the gap is 16 beside the control and 8 above it when stacked.
    const NVLayoutMath::Row row{200, 16, 8};
    struct Case {
        const char* name;
        std::optional<qreal> width;
        QList<Measured> children;
        bool side;
        QSizeF size;
        QList<QRectF> frames;
    };
    // With a control of 60 the turning point is 200 + 16 + 60 = 276. There the words get 200, are
    // 20 high and are centred at y = 5 against the control's 30. At 275 only 199 would be left, so
    // the control goes below. An unset width counts as 600, which leaves 600 - 16 - 60 = 524 for
    // the words. Under the words, a control whose height follows its width is cut to the row, 4000
    // / 150 rounded up to 27, while one of fixed height keeps its 60 even in a row of 30.
    const QList<Case> cases = {
        {"side by side from 276", 276, {pane(300, 20, 4000), pane(60, 30)}, true, {276, 30},
         {{0, 5, 200, 20}, {216, 0, 60, 30}}},
        {"stacked at 275", 275, {pane(300, 20, 4000), pane(60, 30)}, false, {275, 15 + 8 + 30},
         {{0, 0, 275, 15}, {0, 23, 60, 30}}},
        {"unspecified width is 600", std::nullopt, {pane(300, 20), pane(60, 30)}, true, {600, 30},
         {{0, 5, 524, 20}, {540, 0, 60, 30}}},
        {"words taller than control: control centred", 400, {pane(0, 0, 17200), pane(40, 20)}, true,
         {400, 50}, {{0, 0, 344, 50}, {360, 15, 40, 20}}},
        {"empty control never stacks and takes no gap", 50, {pane(0, 0, 1000), pane(0, 0)}, true, {50, 20},
         {{0, 0, 50, 20}, {50, 10, 0, 0}}},
        {"one child takes the width", 300, {pane(0, 0, 3000)}, true, {300, 10}, {{0, 0, 300, 10}}},
        {"three children: only the first is placed", 300, {pane(0, 12), pane(10, 10), pane(10, 10)}, true,
         {300, 12}, {{0, 0, 300, 12}}},
        {"too narrow for even the control", 30, {pane(0, 0, 300), pane(60, 30)}, false, {30, 10 + 8 + 30},
         {{0, 0, 30, 10}, {0, 18, 60, 30}}},
        {"no children", 300, {}, true, {300, 0}, {}},
        {"a wrapping control under the words keeps to the row", 150, {pane(0, 0, 1500), pane(200, 20, 4000)}, false,
         {150, 10 + 8 + 27}, {{0, 0, 150, 10}, {0, 18, 150, 27}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF size = NVLayoutMath::rowSize(row, c.width, c.children);
        // Asked at the measured width and not at c.width, so that an unset width is judged at the
        // 600 it was measured with.
        EXPECT_EQ(NVLayoutMath::rowSideBySide(row, size.width(), c.children), c.side);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(NVLayoutMath::rowPlace(row, QRectF(QPointF(0, 0), size), c.children), c.frames);
    }
    // Hugging, the control follows the words' natural width.
    const QList<QRectF> hugged = NVLayoutMath::rowPlace({100, 0, 4}, QRectF(0, 0, 400, 20), {pane(150, 20), pane(60, 20)}, true);
    // The gap is 0 here, so the control starts right where the words' 150 end; without hugging it
    // would stand at the far edge, 400 - 60 = 340.
    EXPECT_EQ(hugged[1], QRectF(150, 0, 60, 20));
}

TEST(NVLayoutMathTest, FlowWrapsLikeWords)
{
    struct Case {
        const char* name;
        std::optional<qreal> width;
        QList<QSizeF> items;
        QSizeF size;
        QList<QRectF> frames; // placed in (0, 0, width or 600, size.height)
    };
    const QList<QSizeF> three{{100, 10}, {100, 10}, {100, 10}};
    // Items are 6 apart in a row and rows 4 apart. Three items of 100 need 300 + 2 * 6 = 312, so
    // at 306 the third starts a row at y = 10 + 4 = 14 and the size reports the widest row, 206.
    // An item too wide for the width is placed at its given 120, although the reported width stops
    // at 50.
    const QList<Case> cases = {
        {"third wraps at 306", 306, three, {206, 24}, {{0, 0, 100, 10}, {106, 0, 100, 10}, {0, 14, 100, 10}}},
        {"all share a row at 312", 312, three, {312, 10}, {{0, 0, 100, 10}, {106, 0, 100, 10}, {212, 0, 100, 10}}},
        {"unspecified width wraps at 600", std::nullopt, {{400, 10}, {300, 10}}, {400, 24},
         {{0, 0, 400, 10}, {0, 14, 300, 10}}},
        {"too wide for the width: one row, reported at the width", 50, {{120, 10}}, {50, 10}, {{0, 0, 120, 10}}},
        {"rows are as high as their tallest", 500, {{100, 10}, {100, 20}, {450, 5}}, {450, 29},
         {{0, 0, 100, 10}, {106, 0, 100, 20}, {0, 24, 450, 5}}},
        {"zero width: each on its own row", 0, {{10, 10}, {10, 10}}, {0, 24}, {{0, 0, 10, 10}, {0, 14, 10, 10}}},
        {"nothing", 300, {}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NVLayoutMath::flowSize(6, 4, c.width, c.items), c.size);
        // The bounds fall back to the same 600 that an unset width is measured at; any other
        // fallback could wrap the items differently from the size.
        const QRectF bounds(0, 0, c.width.value_or(600), c.size.height());
        EXPECT_EQ(NVLayoutMath::flowPlace(6, 4, bounds, c.items), c.frames);
    }
}

TEST(NVLayoutMathTest, FlowMeasuresAnItemWiderThanTheRowAtTheRowsWidth)
{
    struct Case {
        const char* name;
        Measured item;
        QSizeF size;
    };
    // An item wider than 360 is measured again at 360, where 10000 / 360 rounds up to 28. Without
    // a height function only its width changes. These sizes are what the flow arithmetic above
    // takes as its items.
    const QList<Case> cases = {
        {"fits: its ideal", pane(100, 20, 2000), {100, 20}},
        {"ends exactly at the width: its ideal", pane(360, 20, 7200), {360, 20}},
        {"wider: at the width, as tall as it gets there", pane(500, 20, 10000), {360, 28}},
        {"wider, a fixed height: at the width", pane(500, 20), {360, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NVLayoutMath::flowSizes({c.item}, 360), QList<QSizeF>{c.size});
    }
}

// A fixed size sets minimum and maximum alike, which gives the layout an exact size from a widget
// that has no hint of its own. The parent owns the result.
QWidget* fixedChild(QWidget* parent, QSize size)
{
    auto* w = new QWidget(parent);
    w->setFixedSize(size);
    return w;
}

TEST(NVMeasuredLayoutTest, PlacesRealWidgetsAndAnswersHeightForWidth)
{
    QWidget host;
    auto* row = new NVRowLayout({200, 16, 8}, &host);
    QWidget* words = fixedChild(&host, {300, 20});
    QWidget* control = fixedChild(&host, {60, 30});
    row->addWidget(words);
    row->addWidget(control);
    // The host is as high as the row asks for at 400, so the control, the taller child, starts at
    // y = 0 and ends at the right edge: 400 - 60 = 340.
    host.resize(400, row->heightForWidth(400));
    host.show();
    EXPECT_TRUE(row->sideBySide());
    EXPECT_EQ(control->geometry(), QRect(340, 0, 60, 30));
    // 250 is below the 276 that both need side by side, so the answer is the stacked height.
    EXPECT_EQ(row->heightForWidth(250), 20 + 8 + 30);

    // A hidden control leaves the words alone in the row.
    control->hide();
    EXPECT_EQ(row->heightForWidth(250), 20);

    // Kept whole, a name stays on one line beside its value until a larger
    // face makes the line too long at the same width; then the value goes under it.
    QWidget named;
    // The least width for the words is 0, so it is setWordsWhole that makes the name's full line
    // count against the room.
    auto* line = new NVRowLayout({0, 20, 2}, &named);
    line->setWordsWhole(true);
    auto* name = new QLabel(QStringLiteral("Shorts and Reels"), &named);
    auto* value = new QLabel(QStringLiteral("2 min a day"), &named);
    value->setWordWrap(true);
    line->addWidget(name);
    line->addWidget(value);
    // Built from the labels' own hints with 10 points to spare, so the line just fits whatever
    // font the machine has.
    const int width = name->sizeHint().width() + 20 + value->sizeHint().width() + 10;
    named.resize(width, line->heightForWidth(width));
    named.show();
    EXPECT_TRUE(line->sideBySide());
    QFont larger = named.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    named.setFont(larger);
    named.resize(width, line->heightForWidth(width));
    // The font change posts layout requests, which have to be handled before the new frames are
    // read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(line->sideBySide());
    EXPECT_GE(value->y(), name->geometry().bottom());
    // QRect::right() is the last column inside, hence width - 1.
    EXPECT_LE(value->geometry().right(), width - 1);

    QWidget flowHost;
    auto* flow = new NVFlowLayout(6, 4, &flowHost);
    for (int i = 0; i < 3; ++i)
        flow->addWidget(fixedChild(&flowHost, {100, 10}));
    EXPECT_EQ(flow->heightForWidth(306), 24);
    // The least width is that of the widest single item, since each can stand on a row of its own.
    EXPECT_EQ(flow->minimumSize().width(), 100);

    // A chip with a long text in a 360-point row: its own row, shortened to the width.
    QWidget chipHost;
    auto* chips = new NVFlowLayout(8, 8, &chipHost);
    auto* shortChip = new NVSetupChip(QStringLiteral("Short"), &chipHost);
    auto* longChip = new NVSetupChip(QStringLiteral("Games, streaming, shopping, dating and every other app that "
                                                    "keeps you scrolling"),
                                     &chipHost);
    chips->addWidget(shortChip);
    chips->addWidget(longChip);
    // The case only means something if the text is wider than the row in the font at hand, so the
    // test stops here otherwise.
    ASSERT_GT(longChip->sizeHint().width(), 360);
    // The long chip can be shortened, so its full text must not set the layout's least width.
    EXPECT_LE(chips->minimumSize().width(), 360);
    chipHost.resize(360, chips->heightForWidth(360));
    chipHost.show();
    // The second row begins below the short chip and the row gap of 8, and the long chip keeps its
    // one-line height.
    EXPECT_EQ(longChip->geometry(), QRect(0, shortChip->height() + 8, 360, longChip->sizeHint().height()));

    QWidget splitHost;
    auto* split = new NVSplitLayout({900, 376, 20, false, false}, &splitHost);
    split->addWidget(fixedChild(&splitHost, {10, 100}));
    split->addWidget(fixedChild(&splitHost, {10, 50}));
    // With no width given the split is measured at its breakpoint of 900, side by side, so the
    // taller pane's 100 counts.
    EXPECT_EQ(split->sizeHint(), QSize(900, 100));
    // 600 is below the breakpoint, so the panes stack: 100 + 20 + 50.
    EXPECT_EQ(split->heightForWidth(600), 170);
}

} // namespace
} // namespace nv
