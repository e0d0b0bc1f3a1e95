/*
 * Shows the streak page, and its sky card alone, to check clicks, motion, text sizes, wording and
 * pictures. The page reads the day from a guard state and the best streak, found secrets and toast
 * from a memory, so each test fills these before it builds the page. Sky clicks are counted
 * towards a fly-by, which the driver's clock then carries in and out. The text size belongs to the
 * shared NVAppearance and outlives every page, so a test that changes it notes the old value first
 * and sets it again afterwards.
 */
#include "gui/mascot/StreakPageView.h"

#include "core/scene/QuobiMemory.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiText.h"
#include "gui/mascot/ShareStreakSheet.h"
#include "gui/mascot/SceneActivity.h"
#include "gui/mascot/StreakMinutesChart.h"
#include "gui/mascot/StreakSkyCard.h"
#include "core/l10n/QuobiVoice.h"
#include "core/scene/StreakPageModel.h"

#include "SceneDriver.h"
#include "SceneSounds.h"
#include "gui/today/TodayDay.h"
#include "support/Gallery.h"
#include "support/LayoutFaults.h"
#include "support/PaintedFaults.h"
#include "support/Screens.h"
#include "support/SharedBaseline.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QRegularExpression>
#include <QApplication>
#include <QPainter>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

TEST(StreakPageViewTest, EverySeventhSkyClickBringsTheCoupleAndFindsGlimpse)
{
    galleryCanvas(false)->deleteLater();
    SceneDriver driver;
    SceneSounds sounds;
    sounds.player->setActive(true);
    QuobiMemory memory(nullptr);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::morning);
    int previews = 0;
    // Of the four callbacks only the third, for the preview, is given; the others stay empty.
    StreakPageView page(g, {{}, {}, [&] { ++previews; }, {}}, nullptr, {driver.timing(), &memory, sounds.player.get()});
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(page.findChild<QAbstractButton*>(QStringLiteral("nv.streak.friends"))) << "waits for the friends page";
    StreakSkyCard* sky = page.sky();
    // Six clicks stop one short of the fly-by. Each of them makes its whoosh, but none may bring
    // the couple or record the secret.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(sky, Qt::LeftButton);
    EXPECT_FALSE(sky->flyBy());
    EXPECT_FALSE(memory.found().contains(QStringLiteral("glimpse")));
    EXPECT_EQ(sounds.played.count(QStringLiteral("whoosh")), 6);
    QTest::mouseClick(sky, Qt::LeftButton);
    EXPECT_TRUE(sky->flyBy());
    EXPECT_TRUE(memory.found().contains(QStringLiteral("glimpse")));
    EXPECT_TRUE(memory.toast());
    // By 2.5 s both the fly-by and the roll the clicks started are over.
    driver.advance(2.5);
    EXPECT_FALSE(sky->flyBy());
    EXPECT_FALSE(sky->rolling());

    QTest::mouseClick(page.findChild<QAbstractButton*>(QStringLiteral("nv.streak.preview")), Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    QTest::mouseClick(page.findChild<QAbstractButton*>(QStringLiteral("nv.streak.share")), Qt::LeftButton);
    ASSERT_TRUE(page.shareSheet());
    // Closed here so that no open sheet is left behind when the page goes.
    page.shareSheet()->close();
}

TEST(StreakPageViewTest, TheSkyFloatsAndTheCoupleSpringsInAndEasesOutOrFadesWhenMotionIsReduced)
{
    for (const bool reduced : {false, true}) {
        std::unique_ptr<QWidget> page(galleryCanvas(false));
        SceneDriver driver;
        SceneSounds sounds;
        QuobiMemory memory(nullptr);
        // The card belongs to the canvas, so unlike in the other tests the canvas is kept for the
        // whole pass and not sent to deleteLater() at once.
        auto* sky = new StreakSkyCard(QStringLiteral("quobi_08_flying_free"), {QStringLiteral("streak.title"), {}}, true,
                                      page.get(), driver.timing(), &memory, sounds.player.get());
        sky->resize(560, StreakSkyCard::kHeight);
        nvScope(page.get(), {.forceReduceMotion = reduced});
        page->show();
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
        SceneActivity::shared().update();
        // A later position is compared with this one. Comparing the outcome with !reduced lets one
        // line check both passes: it must change with motion on and must not with motion reduced.
        const SceneTransform before = sky->flyer();
        driver.advance(1);
        EXPECT_EQ(sky->flyer() != before, !reduced) << "it floats without a click";
        EXPECT_EQ(sky->animating(), !reduced);

        // The taps follow each other with no time between them, so the count does not depend on a
        // pause.
        for (int i = 0; i < SkyTaps::kFlyBy; ++i)
            sky->tap();
        ASSERT_TRUE(sky->flyBy());
        // At 0.1 s the couple is partly there in both passes. With motion reduced it only fades,
        // so its offset stays at rest.
        driver.advance(0.1);
        EXPECT_GT(sky->flyByShown(), 0.05);
        EXPECT_LT(sky->flyByShown(), 0.95);
        EXPECT_EQ(sky->flyByOffset() > 1, !reduced) << "it moves in only with motion on";
        driver.advance(1.5);
        EXPECT_NEAR(sky->flyByShown(), 1, 0.02);
        // This brings the fly-by to 0.1 + 1.5 + 0.85 = 2.45 s. flyBy() has already turned false
        // while flyByShown() is still above zero, because the way out is drawn after the fly-by
        // itself has ended.
        driver.advance(0.85);
        ASSERT_FALSE(sky->flyBy());
        EXPECT_GT(sky->flyByShown(), 0.05) << "it eases out over 0.4 s";
        driver.advance(StreakSkyCard::kFlyByOut);
        EXPECT_EQ(sky->flyByShown(), 0);
    }
}

TEST(StreakPageViewTest, NumbersGrowWithTheTextSizeAndReachedMilestonesAreSelected)
{
    galleryCanvas(false)->deleteLater();
    QuobiMemory memory(nullptr);
    // A best streak of 7 puts the milestones 3 and 7 behind it and leaves 14 and 100 ahead, which
    // the last loop checks.
    memory.saw(7, QStringLiteral("2026-01-01"), std::nullopt, 0);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::underway);
    StreakPageView page(g, {}, nullptr, {{}, &memory, nullptr});
    page.resize(600, 1900);
    page.show();
    QApplication::processEvents();
    // Measures the height of three fonts: a day number, the chart's values and the chart's limit
    // label. It uses EXPECT because ASSERT returns nothing and cannot stand in a lambda with a
    // result. If a widget is not found the heights are all zero, and the comparison below fails
    // too.
    const auto sizes = [&] {
        const QList<QWidget*> days = page.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^day\\.[1-9]")));
        auto* chart = page.findChild<StreakMinutesChart*>();
        EXPECT_FALSE(days.isEmpty());
        EXPECT_NE(chart, nullptr);
        if (days.isEmpty() || !chart)
            return std::array<qreal, 3>{};
        return std::array<qreal, 3>{QFontMetricsF(days.first()->font()).height(),
                                    QFontMetricsF(StreakMinutesChart::valueFont(chart)).height(),
                                    QFontMetricsF(StreakMinutesChart::limitFont(chart)).height()};
    };
    const std::array<qreal, 3> normal = sizes();
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility5);
    QApplication::processEvents();
    const std::array<qreal, 3> large = sizes();
    // The size is set back before the assertions further down, which can leave the test early.
    NVAppearance::shared().setTextSize(before);
    const char* what[] = {"day numbers", "chart values and day letters", "the limit label"};
    // Growing means more than 1.3 times the usual height: a font 20 high has to pass 26.
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(large[i], normal[i] * 1.3) << what[i];

    for (const auto& [days, reached] : {std::pair{3, true}, {7, true}, {14, false}, {100, false}}) {
        QWidget* column = page.findChild<QWidget*>(QStringLiteral("milestone.%1").arg(days));
        ASSERT_NE(column, nullptr) << days;
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(column);
        ASSERT_NE(a11y, nullptr);
        // The state is a one-bit flag, so it is made a bool before it is compared with another.
        EXPECT_EQ(bool(a11y->state().selected), reached) << days;
        EXPECT_FALSE(a11y->text(QAccessible::Name).isEmpty());
    }
}

// At the largest text size every line of the page still reads whole, at the sheet's narrowest and usual widths.
TEST(StreakPageViewTest, TheLargestTextSizeCutsNoLine)
{
    galleryCanvas(false)->deleteLater();
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility5);
    QuobiMemory memory(nullptr);
    memory.saw(30, QStringLiteral("2026-01-01"), std::nullopt, 0);
    // No toast may lie over the lines that are about to be measured.
    memory.setToast(std::nullopt);
    guard::Store store;
    GuardState& g = writeDay(store, TodayDay::underway);
    for (const int width : {SceneSheet::kMinWidth, SceneSheet::kIdealWidth}) {
        StreakPageView page(g, {}, nullptr, {{}, &memory, nullptr});
        page.resize(width, 600);
        page.show();
        QApplication::processEvents();
        // Tall enough for the whole column: what scrolls counts as seen.
        page.resize(width, 8000);
        QApplication::processEvents();
        // The faults are joined into one text and compared with an empty one, so a failure prints
        // every fault and not just their number.
        EXPECT_EQ(layoutFaults(&page).join(u'\n').toStdString(), "") << width;
        EXPECT_EQ(paintedFaults(&page).join(u'\n').toStdString(), "") << width;
        // "11" and "days free" stand on one line, the number no superscript.
        const std::optional<qreal> gap = baselineGap(&page, QStringLiteral("days"));
        // The gap has no value if the words are not found on the page, so this comes before it is
        // read.
        ASSERT_TRUE(gap) << width;
        EXPECT_LE(*gap, 1) << width;
        // The weekdays above the calendar stay whole words on one line.
        const QList<QuobiText*> heads = page.findChild<QWidget*>(QStringLiteral("nv.streak.calendar"))
                                            ->findChildren<QuobiText*>();
        // One heading for each weekday. Without this count an empty list would pass the loop below
        // unseen.
        ASSERT_EQ(heads.size(), 7);
        for (const QuobiText* head : heads) {
            // A text whose height depends on its width is one that may wrap, so this must be false
            // for a heading that keeps to one line.
            EXPECT_FALSE(head->hasHeightForWidth()) << head->text().toStdString();
            EXPECT_FALSE(head->isElided()) << head->text().toStdString();
        }
        if (width == SceneSheet::kIdealWidth) {
            // The height is that of the page's content plus whatever stands above the scroller, so
            // the picture holds the whole page with no empty space below it.
            page.resize(width, page.pageWidget()->height() + page.scroller()->y());
            QApplication::processEvents();
            saveScreen(&page, QStringLiteral("streak-page-largest"));
        }
    }
    NVAppearance::shared().setTextSize(before);
}

TEST(StreakPageViewTest, TheMascotsWordsSayClickAndCountOneDay)
{
    const struct {
        QuobiWords words;
        const char* english;
    } cases[] = {
        {StreakPageModel(1, 1, {}, true).bestLine, "Best: 1 day. Next milestone: 3."},
        {StreakPageModel(2, 2, {}, true).bestLine, "Best: 2 days. Next milestone: 3."},
        {{QStringLiteral("story.tapNext"), {}}, "Click to go on"},
        {{QStringLiteral("story.tapClose"), {}}, "Click to close"},
        {{QStringLiteral("secret.kiss.hint"), {}}, "Click her on a free day."},
    };
    // The expected sentences are English, so the voice has to be speaking English here. The first
    // two cases differ only in the streak and show that "day" and "days" are chosen by the number.
    for (const auto& c : cases)
        EXPECT_EQ(QuobiVoice::say(c.words), QLatin1String(c.english));
}

TEST(StreakPageViewTest, Screen)
{
    // Light and dark at two streaks, then the largest text size.
    const struct {
        int streak;
        bool dark;
        DynamicTypeSize size;
    } shots[] = {{3, false, DynamicTypeSize::large},
                 {30, false, DynamicTypeSize::large},
                 {3, true, DynamicTypeSize::large},
                 {30, true, DynamicTypeSize::large},
                 {30, false, DynamicTypeSize::accessibility5}};
    QImage sheet(5 * 600, 2300, QImage::Format_ARGB32);
    // A new QImage holds whatever was in its memory, so it is filled before anything is drawn on
    // it.
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 0;
    for (const auto& shot : shots) {
        galleryCanvas(shot.dark)->deleteLater();
        const DynamicTypeSize before = NVAppearance::shared().textSize();
        NVAppearance::shared().setTextSize(shot.size);
        QuobiMemory memory(nullptr);
        memory.saw(shot.streak, QStringLiteral("2026-01-01"), std::nullopt, 0);
        memory.find(SecretID::kiss, true);
        // Finding a secret raises a toast, so it is cleared after find() and not before.
        memory.setToast(std::nullopt);
        guard::Store store;
        GuardState* g = &writeDay(store, TodayDay::underway);
        // The stand-in day's run, with the best run the memory remembers.
        StreakPageView page(*g, {}, nullptr, {{}, &memory, nullptr});
        nvScope(&page, {.dark = shot.dark, .world = QuobiWorld::free});
        page.resize(600, 2300);
        page.show();
        QApplication::processEvents();
        // Each shot fills the next 600 points of the sheet: the first stands at 0, the fourth at
        // 1800.
        p.drawImage(QPoint(x, 0), page.grab().toImage());
        // Set back in every pass, so the next one again notes the size from before the test and
        // not the last shot's.
        NVAppearance::shared().setTextSize(before);
        x += 600;
    }
    p.end();
    EXPECT_TRUE(sheet.save(screensDir() + QStringLiteral("/streak-page.png")));
}
