/*
 * Checks how long toasts stay, what replaces them and what is announced, without real waiting. The
 * fixture hands the centre a scheduler, an announcer and a screen reader probe; the scheduler
 * stores each hide in a fake timeline, and advance() runs those that have come due. Hides are not
 * withdrawn from the timeline when a toast is replaced or tapped away, so the tests can show that
 * a late one leaves the newer toast alone.
 */
#include "core/kit/NVToastCenter.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// Holds the hides the centre schedules and runs them when the test says
// time has passed, so the timing rules are checked without waiting.
struct FakeTimeline {
    struct Pending {
        int due;
        std::function<void()> work;
    };
    int now = 0;
    std::vector<Pending> pending;

    NVToastCenter::Scheduler scheduler()
    {
        // The due time is fixed here: a hide asked for at 3000 with 4000 ms to go is due at 7000.
        return [this](int ms, QObject*, std::function<void()> work) { pending.push_back({now + ms, std::move(work)}); };
    }
    void advance(int ms)
    {
        now += ms;
        // Runs due work in the order it was scheduled, not by due time. Each piece is emptied
        // before it is called, so it runs once. Work must not schedule more from here, since
        // push_back could move the entries under the loop.
        for (auto& p : pending)
            if (p.work && p.due <= now)
                std::exchange(p.work, nullptr)();
    }
};

NVToast toast(const QString& lead, NVStateGlyphKind glyph = NVStateGlyphKind::check)
{
    NVToast t;
    t.glyph = glyph;
    t.lead = lead;
    t.text = QStringLiteral("for 3 minutes.");
    return t;
}

class NVToastCenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        center.setScheduler(timeline.scheduler());
        center.setAnnouncer([this](const QString& text) { announced << text; });
        center.setScreenReaderProbe([this] { return screenReader; });
    }
    FakeTimeline timeline;
    NVToastCenter center;
    QStringList announced;
    bool screenReader = false;
};

TEST_F(NVToastCenterTest, NewerToastReplacesAndKeepsItsOwnFullTime)
{
    const NVToast first = toast(QStringLiteral("Door opened"));
    const NVToast second = toast(QStringLiteral("Money added"), NVStateGlyphKind::paid);
    int changes = 0;
    QObject::connect(&center, &NVToastCenter::currentChanged, [&] { ++changes; });

    center.show(first);
    EXPECT_EQ(center.current(), first);
    // The second toast comes at 3000, so its hide is due at 7000, while the first one's is due at
    // 4000.
    timeline.advance(3000);
    center.show(second);
    EXPECT_EQ(center.current(), second);

    timeline.advance(1000); // the first toast's hide fires and must leave the second alone
    EXPECT_EQ(center.current(), second);
    timeline.advance(2999);
    EXPECT_EQ(center.current(), second);
    timeline.advance(1);
    EXPECT_FALSE(center.current().has_value());
    // First shown, second shown, second hidden; the first toast's late hide changes nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(announced, (QStringList{QStringLiteral("Door opened for 3 minutes."),
                                      QStringLiteral("Money added for 3 minutes.")}));
}

TEST_F(NVToastCenterTest, ScreenReaderTimeIsChosenWhenShown)
{
    center.show(toast(QStringLiteral("A")));
    screenReader = true; // turned on while the toast shows: does not lengthen it
    timeline.advance(NVToastCenter::kShowMs);
    EXPECT_FALSE(center.current().has_value());

    center.show(toast(QStringLiteral("B")));
    // The probe now says yes as B is shown, so B outlasts the normal time and goes only at the
    // longer one.
    timeline.advance(NVToastCenter::kShowMs);
    EXPECT_TRUE(center.current().has_value());
    timeline.advance(NVToastCenter::kShowMsScreenReader - NVToastCenter::kShowMs);
    EXPECT_FALSE(center.current().has_value());
}

TEST_F(NVToastCenterTest, TapHidesAtOnceAndALaterToastKeepsItsTime)
{
    center.show(toast(QStringLiteral("A")));
    timeline.advance(1000);
    center.setCurrent(std::nullopt);
    EXPECT_FALSE(center.current().has_value());

    // B is shown at 2000. A's hide comes at 4000 and B's own at 6000.
    timeline.advance(1000);
    const NVToast later = toast(QStringLiteral("B"));
    center.show(later);
    timeline.advance(2000); // the tapped toast's own hide fires here
    EXPECT_EQ(center.current(), later);
    timeline.advance(2000);
    EXPECT_FALSE(center.current().has_value());
}

TEST_F(NVToastCenterTest, EqualToastsCompareEveryField)
{
    NVToast a = toast(QStringLiteral("A"));
    NVToast b = a;
    EXPECT_EQ(a, b);
    b.money = true;
    EXPECT_NE(a, b);
    // Two toasts made from the same words still have different ids, while a copy such as `b` keeps
    // its id.
    EXPECT_NE(toast(QStringLiteral("A")).id, toast(QStringLiteral("A")).id);
}

TEST(NVStateGlyphKindTest, RawValuesRoundTripAndOthersGiveNothing)
{
    for (NVStateGlyphKind kind : kAllStateGlyphKinds)
        EXPECT_EQ(stateGlyphKindFromRaw(rawValue(kind)), kind);
    EXPECT_EQ(rawValue(NVStateGlyphKind::pending), QStringLiteral("pending"));
    // The match is exact, capitals included, and a null string gives nothing.
    EXPECT_FALSE(stateGlyphKindFromRaw(QStringLiteral("Open")).has_value());
    EXPECT_FALSE(stateGlyphKindFromRaw(QString()).has_value());
}

} // namespace
} // namespace nv
