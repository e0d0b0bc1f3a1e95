/*
 * Checks the words and pictures a StatusItemLabel makes from a GuardState, a shared style and an
 * optional StatsDesk. State is written to a throwaway store, guard.refresh() brings it in, and the
 * label's model is then read at a fixed time, so the expected words don't depend on the clock.
 * QSignalSpy objects are set up before the step they watch. Appearance, glyphs and prefs are
 * shared by the whole process, so tests reset what they depend on or leave behind.
 */
#include "gui/shell/StatusItemLabel.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/todaydesks/NVWidgetSnapshotBuilder.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "core/todaydesks/TodayPageFacts.h"
#include "core/widgets/NVDaysOnTrack.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVGlyphs.h"
#include "gui/shell/TrayItem.h"
#include "support/GuardStore.h"
#include "support/Screens.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nv {
namespace {

using Glyph = StatusItemModel::Glyph;

TEST(StatusItemLabelTest, FollowsTheEngineAndTheChosenStyle)
{
    NVAppearance::resetSharedToDefaultsForTests();
    test::guard::Store store;
    GuardState& guard = store.make();
    StatusItemLabel label(guard);
    const QDateTime now = test::guard::at(test::guard::T0);

    // Nothing has been installed in the store yet, so the label gives the not-installed model
    // instead of an empty one.
    EXPECT_EQ(label.model(now), StatusItemModel::notInstalled(QStringLiteral("Norvale")));

    QSignalSpy changed(&label, &StatusItemLabel::changed);
    store.install();
    guard.refresh();
    // One refresh may signal more than once; the rule is only that it doesn't pass in silence.
    EXPECT_GE(changed.count(), 1);
    const StatusItemModel open = label.model(now);
    EXPECT_EQ(open.glyph, Glyph::open);
    EXPECT_TRUE(open.spoken.startsWith(QStringLiteral("Norvale. YouTube, "))) << qPrintable(open.spoken);
    EXPECT_TRUE(open.spoken.endsWith(QStringLiteral(" left"))) << qPrintable(open.spoken);

    // Cleared so that the count of exactly one belongs to the style change alone.
    changed.clear();
    NVAppearance::shared().setMenuBarStyle(NVAppearance::MenuBarStyle::mark);
    EXPECT_EQ(changed.count(), 1);
    // The mark style drops the text altogether: nullopt, not an empty string.
    EXPECT_EQ(label.model(now).text, std::nullopt);
    NVAppearance::resetSharedToDefaultsForTests();
}

// Signed in, the summary's days-on-track total is the one figure everywhere
// (the tray, the before-you-go sheet, the widget and Today),
// even below a larger figure noted before, and the label follows the desk.
TEST(StatusItemLabelTest, TheDayCountIsTheSummarysAndFollowsIt)
{
    NVAppearance::resetSharedToDefaultsForTests();
    test::guard::Store store;
    store.install();
    store.folder.json(QStringLiteral("account.json"),
                      QJsonObject{{"linked", true}, {"device_id", "M1"}, {"updated_at", 1.0}});
    GuardState& guard = store.make();
    guard.refresh();
    ASSERT_TRUE(guard.account().linked);
    // Noted under the same device id as the account above. Being larger than both 3 and 12, 40
    // would show up at once if a place took the highest figure instead of the summary's.
    NVDaysOnTrack::noteServer(40, QStringLiteral("M1"));

    // The fetch closure holds this same pointer, so writing a new value here changes what the next
    // fetch returns.
    auto total = std::make_shared<qint64>(3);
    StatsDesk::Backend b;
    b.installedVersion = [] { return qint64(54); };
    b.fetch = [total]() -> Engine::StatsSummaryResult {
        NVStatsSummary summary;
        NVImprovement improvement;
        improvement.daysOnTrackTotal = *total;
        summary.improvement = improvement;
        return summary;
    };
    StatsDesk stats(b);
    StatusItemLabel label(guard, {}, nullptr, &stats);
    const QDateTime now = test::guard::at(test::guard::T0);
    QSignalSpy changed(&label, &StatusItemLabel::changed);
    stats.refresh(true, now);
    // The result isn't relied on to be there when refresh() returns, so the test waits for it
    // before reading.
    ASSERT_TRUE(nv::test::waitUntil([&] { return stats.fetched().has_value(); }, 5000));
    EXPECT_GE(changed.count(), 1);

    NVWidgetSnapshotBuilder::Stores stores;
    stores.stats = &stats;
    // The summary fetched above already holds 3, so the first pass only compares; the pass for 12
    // has to fetch again.
    for (const qint64 expected : {qint64(3), qint64(12)}) {
        SCOPED_TRACE(expected);
        *total = expected;
        if (expected != 3) {
            changed.clear();
            stats.refresh(true, now.addSecs(120));
            // fetched() has held a value since the first round and would end the wait at once, so
            // the label's own signal is awaited.
            ASSERT_TRUE(nv::test::waitUntil([&] { return changed.count() >= 1; }, 5000));
        }
        const QString words = StatusItemModel::daysText(expected, QStringLiteral("en"));
        EXPECT_TRUE(label.model(now).spoken.contains(words)) << qPrintable(label.model(now).spoken);
        // The before-you-go sheet's figure, and the Today page's from the same summary.
        EXPECT_EQ(TodayFacts::daysOnTrack(guard, stats), expected);
        TodayPageFacts::Desks today;
        today.summary = stats.summary();
        EXPECT_EQ(TodayPageFacts::howDoing(TodayPageFacts::Guard::of(guard, now, {}), today).days, expected);
        // Starts empty, so the comparison below also fails if the builder never calls back with
        // its input.
        std::optional<qint64> widget;
        NVWidgetSnapshotBuilder::make(guard, now, stores, [&](NVImprovementInput& in) { widget = in.daysOnTrackTotal; });
        EXPECT_EQ(widget, expected);
    }
    // Prefs outlive this test, and a leftover figure of 40 could reach the next one.
    Prefs::shared().remove(NVDaysOnTrack::kLastServerKey);
    Prefs::shared().remove(NVDaysOnTrack::kLastServerOwnerKey);
    NVAppearance::resetSharedToDefaultsForTests();
}

// Every glyph with and without its text, on a light and a dark tray, at one
// and two times density, into one picture.
TEST(StatusItemLabelTest, PaintsGlyphAndTextCrispAtBothDensities)
{
    NVGlyphs::resetForTests();
    const QList<StatusItemModel> models = {
        {Glyph::ring, 0.62, QStringLiteral("Paid 4:05"), {}},
        {Glyph::ring, 0.3, QStringLiteral("12:40"), {}},
        {Glyph::ring, 0.9, QStringLiteral("25 min"), {}},
        {Glyph::open, 1, QStringLiteral("12 days on track"), {}},
        {Glyph::closed, 1, std::nullopt, {}},
        {Glyph::paid, 1, std::nullopt, {}},
    };
    // Wider with text, and the same height for all at a density.
    const QImage plain = StatusItemLabel::render(models[4], 2, Qt::black);
    const QImage text = StatusItemLabel::render(models[0], 2, Qt::black);
    // 44 pixels at density two is 22 units of height, with or without text.
    EXPECT_EQ(plain.height(), 44);
    EXPECT_EQ(text.height(), 44);
    // The text must add more than 30 units, which is 60 pixels at this density.
    EXPECT_GT(text.width(), plain.width() + 2 * 30);
    EXPECT_EQ(plain.devicePixelRatio(), 2);
    const QIcon icon = TrayItem::iconOf(models[1], Qt::white);
    EXPECT_EQ(icon.availableSizes().size(), 2);

    const int pad = 12;
    // Each row takes 54 pixels, a 44 pixel picture and a gap of 10, so six models make 24 + 6 * 54
    // = 348.
    QImage sheet(900, 2 * pad + models.size() * 54, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int dark = 0; dark < 2; ++dark) {
        const QRect half(dark * 450, 0, 450, sheet.height());
        p.fillRect(half, dark ? QColor(0x1f, 0x1f, 0x24) : QColor(0xec, 0xec, 0xef));
        const QColor tint = dark ? QColor(Qt::white) : QColor(0x1d, 0x1d, 0x1f);
        int y = pad;
        for (const StatusItemModel& m : models) {
            const QImage one = StatusItemLabel::render(m, 1, tint);
            const QImage two = StatusItemLabel::render(m, 2, tint);
            // Eleven pixels down centres a picture 22 tall beside its 44 tall twin.
            p.drawImage(QPoint(half.x() + pad, y + 11), one.copy()); // drawn pixel for pixel
            QImage twoPixels = two;
            // With its ratio left at 2 the painter would shrink the picture to half size. A ratio
            // of 1 on a copy shows each of its pixels.
            twoPixels.setDevicePixelRatio(1);
            p.drawImage(QPoint(half.x() + pad + 130, y), twoPixels);
            y += 54;
        }
    }
    p.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sheet));
    shown.resize(sheet.size());
    EXPECT_FALSE(test::saveScreen(&shown, QStringLiteral("status-item")).isEmpty());
}

} // namespace
} // namespace nv
