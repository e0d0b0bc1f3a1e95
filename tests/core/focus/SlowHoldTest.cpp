// The slow exit's hold and its keys, and the spend notice's lock on the
// uptime clock: tables on a driven clock.
#include "core/focus/SlowHold.h"
#include "core/focus/SlowHoldKeys.h"
#include "core/focus/V3NoticeContent.h"
#include "core/focus/V3NoticeLock.h"

#include "core/focus/DeepStakeModel.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace nv;
using Source = SlowHold::Source;

namespace {

const QDateTime kHoldT0(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());

// Turns seconds from the start into a moment, in whole milliseconds: 9.95 becomes 9950 ms. The
// tests pass these moments in, so no real time has to go by.
QDateTime holdAt(double seconds)
{
    return kHoldT0.addMSecs(qint64(seconds * 1000));
}

} // namespace

TEST(SlowHoldTest, ZeroOrNegativeSecondsLastOneSecond)
{
    // The length divides the elapsed time in progress(), so it must not be zero; values below one
    // are raised to 1.
    for (const auto& [asked, held] : {std::pair<qint64, qint64>{0, 1}, {-4, 1}, {1, 1}, {2, 2}, {10, 10}})
        EXPECT_EQ(SlowHold::fresh(asked).seconds, held) << asked;
}

TEST(SlowHoldTest, BeginAndReleaseBySource)
{
    struct Case {
        const char* name;
        Source begun;
        Source released;
        double releasedAt;
        bool stillStarted;
    };
    // The hold lasts 10 seconds. Letting go at 9.95 clears it, while at 10.0 it stays although
    // nobody has set `finished` yet. Only the source that began a hold can let it go, and one
    // begun as `activated` runs on whatever is released.
    const Case cases[] = {
        {"pointer let go a tick early starts over", Source::press, Source::press, 9.95, false},
        {"pointer let go after the length stays", Source::press, Source::press, 10.0, true},
        {"keys let go early start over", Source::keys, Source::keys, 3, false},
        {"a pointer hold ignores the keys", Source::press, Source::keys, 1, true},
        {"a key hold ignores the pointer", Source::keys, Source::press, 1, true},
        {"a count is never let go", Source::activated, Source::activated, 1, true},
        {"nor by the pointer", Source::activated, Source::press, 1, true},
    };
    for (const Case& c : cases) {
        SlowHold hold = SlowHold::fresh(10);
        hold.begin(c.begun, holdAt(0));
        hold.begin(Source::keys, holdAt(0.5)); // a second source changes nothing
        EXPECT_EQ(hold.source, c.begun) << c.name;
        hold.release(c.released, holdAt(c.releasedAt));
        EXPECT_EQ(hold.started(), c.stillStarted) << c.name;
        // Start and source are cleared together; a source left behind would belong to a hold that
        // no longer runs.
        EXPECT_EQ(hold.source.has_value(), c.stillStarted) << c.name;
    }
}

TEST(SlowHoldTest, ProgressAndFinished)
{
    SlowHold hold = SlowHold::fresh(4);
    // Before begin() there is no start to measure from, so progress is 0 at whatever time is
    // asked.
    EXPECT_EQ(hold.progress(holdAt(3)), 0);
    hold.begin(Source::press, holdAt(0));
    // One of four seconds is 0.25. Beyond the length the value stays at 1, and a time before the
    // start gives 0, not a negative share.
    EXPECT_DOUBLE_EQ(hold.progress(holdAt(1)), 0.25);
    EXPECT_DOUBLE_EQ(hold.progress(holdAt(9)), 1);
    EXPECT_DOUBLE_EQ(hold.progress(holdAt(-1)), 0);
    // The caller sets `finished`. From then on release() and begin() must leave the hold as it is,
    // which the comparison with the copy checks.
    hold.finished = true;
    const SlowHold before = hold;
    hold.release(Source::press, holdAt(1));
    hold.begin(Source::keys, holdAt(2));
    EXPECT_EQ(hold, before);
    SlowHold done;
    // This hold never began, so the full progress comes from `finished` alone, which has to be
    // looked at before the missing start.
    done.finished = true;
    EXPECT_EQ(done.progress(holdAt(0)), 1);
}

TEST(SlowHoldKeysTest, TheKeysCountOnlyWhileArmed)
{
    SlowHoldKeys keys;
    EXPECT_FALSE(keys.take(Qt::Key_Space, true, false)); // nobody listens: the key passes on
    EXPECT_FALSE(keys.down());
    keys.arm();
    // arm() counts its callers, so two sections may listen at once and each must call disarm() for
    // itself.
    keys.arm();
    EXPECT_EQ(keys.armed(), 2);
    // True means the key was taken. Other keys pass on even while armed, or typing would be
    // swallowed.
    EXPECT_FALSE(keys.take(Qt::Key_A, true, false));
    EXPECT_TRUE(keys.take(Qt::Key_Return, true, false));
    EXPECT_TRUE(keys.down());
    EXPECT_TRUE(keys.take(Qt::Key_Return, false, true)); // an auto-repeat is swallowed and changes nothing
    EXPECT_TRUE(keys.down());
    // Return went down and Enter comes up: the keys share one down state, so letting go of either
    // ends it.
    EXPECT_TRUE(keys.take(Qt::Key_Enter, false, false));
    EXPECT_FALSE(keys.down());
    keys.disarm();
    EXPECT_TRUE(keys.take(Qt::Key_Space, true, false)); // the other section still holds them
    keys.disarm();
    // One disarm() more than there were arm() calls: the count must stop at 0, or the next arm()
    // would not switch the keys on.
    keys.disarm();
    EXPECT_EQ(keys.armed(), 0);
    EXPECT_FALSE(keys.take(Qt::Key_Space, false, false));
}

TEST(V3NoticeLockTest, WaitLockEndDigitSpanAndFraction)
{
    // The values are the unlock time, the arrival time and the warning seconds. The wait is the
    // warning, but at least 5.
    EXPECT_EQ((V3NoticeLock{0, 0, 3}).minimumWait(), 5);
    EXPECT_EQ((V3NoticeLock{0, 0, -2}).minimumWait(), 5);
    EXPECT_EQ((V3NoticeLock{0, 0, 8}).minimumWait(), 8);

    const V3NoticeLock shortUnlock{103, 100, 5};
    // The later of the unlock and arrival plus wait counts: 103 against 100 + 5 gives 105.
    EXPECT_EQ(shortUnlock.lockEnd(), 105);
    // The span runs from arrival to unlock, 103 − 100 = 3, and not to the end of the lock. The
    // ring therefore starts at 105 − 3 = 102, and at 103.5 it is 1.5 / 3 full.
    EXPECT_EQ(shortUnlock.span(), 3);
    EXPECT_EQ(shortUnlock.fraction(101), 0); // empty until 3 seconds before the end
    EXPECT_DOUBLE_EQ(shortUnlock.fraction(103.5), 0.5);
    // 90 − 100 would be negative. The span divides in fraction(), so it is at least 1.
    EXPECT_EQ((V3NoticeLock{90, 100, 5}).span(), 1); // an unlock before the arrival

    const V3NoticeLock longUnlock{130, 100, 5};
    struct Row {
        double now;
        qint64 digit;
        bool locked;
    };
    // The end is 130, later than 100 + 5. The digit is the time left rounded up, held at 5: 125.9
    // leaves 4.1 and shows 5, 126 leaves 4 and shows 4, 129.2 leaves 0.8 and shows 1. At 130
    // itself the lock is already open.
    for (const Row& r : {Row{100, 5, true}, Row{125.9, 5, true}, Row{126, 4, true}, Row{126.5, 4, true},
                         Row{129.2, 1, true}, Row{130, 0, false}, Row{131, 0, false}}) {
        EXPECT_EQ(longUnlock.digit(r.now), r.digit) << r.now;
        EXPECT_EQ(longUnlock.locked(r.now), r.locked) << r.now;
    }
    EXPECT_DOUBLE_EQ(longUnlock.fraction(115), 0.5); // the ring fills over the whole 30 seconds

    // The time left counts to the millisecond: 4.0004 is 4.000 and shows 4, 4.0006 shows 5.
    const V3NoticeLock atFive{105, 100, 5};
    // Subtracting doubles can leave a tiny excess. Rounding to milliseconds before rounding up
    // keeps that from showing a whole second too many.
    EXPECT_EQ(atFive.digit(105 - 4.0004), 4);
    EXPECT_EQ(atFive.digit(105 - 4.0006), 5);
}

TEST(V3NoticeContentTest, ABreakHasThreeRowsAndNoParagraph)
{
    const V3Pricing p = *V3Pricing::from(QJsonObject{
        {"rate_version", "t"},
        {"group", QJsonObject{{"currency", "INR"}, {"symbol", "₹"}, {"decimals", 2}}},
        {"items", QJsonArray{QJsonObject{{"item", "break"}, {"breakable", true}, {"amount_minor", 9900}}}}});
    const V3Intent intent = *V3Intent::from(
        QJsonObject{{"intent_id", "in_1"}, {"item", "break"}, {"price", QJsonObject{{"minor", 9900}}}});
    DeepBreakNoticeModel model(intent, p, kHoldT0.addSecs(3600), false, QTimeZone::utc(), V3Words{"en"});
    // Taken out by hand so that the spend row has just its own sub line; the end of the test puts
    // a text back to check the other branch.
    model.stepText.reset();
    const V3NoticeContent one(model);
    ASSERT_EQ(one.rows.size(), 3);
    EXPECT_FALSE(one.extraText);
    EXPECT_EQ(one.rows[0].label, model.monthLabel);
    EXPECT_EQ(one.rows[0].subs, QStringList());
    EXPECT_EQ(one.rows[1].subs, QStringList{model.spendSub});
    EXPECT_EQ(one.rows[2].text, model.endsText);
    EXPECT_EQ(one.keepTitle, model.keepTitle);
    EXPECT_EQ(one.yesLocked(3), model.yesLocked(3));

    model.stepText = QStringLiteral("Next break: more");
    // The step text comes second, below the spend line, and adds no row of its own.
    EXPECT_EQ(V3NoticeContent(model).rows[1].subs, (QStringList{model.spendSub, "Next break: more"}));
}
