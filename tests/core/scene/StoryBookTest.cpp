/*
 * Covers the story's data and the models that show it: where actors stand in a panel, which
 * chapters are open, the special moments, the chapter list and the player's position. Placement
 * goes from a style text to a StoryPlace and from there to a box in a panel. Opening depends on
 * the streak and the best streak, and the list page shows the same rule as rows, toasts and a next
 * day. Chapter and panel keys count from 1 while the indexes count from 0, so many expectations
 * are off by one on purpose.
 */
#include "core/scene/StoryBook.h"

#include "core/scene/StoryMoment.h"
#include "core/scene/StoryPageModel.h"
#include "core/scene/StoryPlayerState.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(StoryBookTest, PlacesReadLikeAStyleSheet)
{
    // Expected places are written as left, right, top, bottom and width. A declaration that cannot
    // be read is skipped without harming its neighbours, a repeated one takes the last value, and
    // a width that is missing or unreadable stays at 0.5.
    const struct {
        const char* text;
        StoryPlace place;
    } cases[] = {
        {"left:6%;bottom:2%;width:76%", {0.06, {}, {}, 0.02, 0.76}},
        {"right:-48%;bottom:-10%;width:140%", {{}, -0.48, {}, -0.10, 1.40}},
        {"left:0", {0.0, {}, {}, {}, 0.5}},
        {"left:0%", {0.0, {}, {}, {}, 0.5}},
        {"top:5%;top:9%", {{}, {}, 0.09, {}, 0.5}},
        {"TOP:5%;left: 10% ", {0.10, {}, {}, {}, 0.5}},
        {"width:abc;left:4%", {0.04, {}, {}, {}, 0.5}},
        {"left:1:2%;top:3%", {{}, {}, 0.03, {}, 0.5}},
        {"left:nan%;top:inf", {}},
        {"", {}},
        {";;:;width", {}},
    };
    for (const auto& c : cases) {
        const StoryPlace p = StoryPlace::css(QLatin1String(c.text));
        // Presence is compared apart from the value: value_or(0) below makes an edge that is not
        // set look the same as one set to 0.
        EXPECT_EQ(p.left.has_value(), c.place.left.has_value()) << c.text;
        EXPECT_EQ(p.right.has_value(), c.place.right.has_value()) << c.text;
        EXPECT_EQ(p.top.has_value(), c.place.top.has_value()) << c.text;
        EXPECT_EQ(p.bottom.has_value(), c.place.bottom.has_value()) << c.text;
        EXPECT_NEAR(p.left.value_or(0), c.place.left.value_or(0), 1e-12) << c.text;
        EXPECT_NEAR(p.right.value_or(0), c.place.right.value_or(0), 1e-12) << c.text;
        EXPECT_NEAR(p.top.value_or(0), c.place.top.value_or(0), 1e-12) << c.text;
        EXPECT_NEAR(p.bottom.value_or(0), c.place.bottom.value_or(0), 1e-12) << c.text;
        EXPECT_NEAR(p.width, c.place.width, 1e-12) << c.text;
    }
}

TEST(StoryBookTest, ActorBoxesInAPanel)
{
    using B = StoryPlace::Box;
    const auto near = [](B a, B b) {
        return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.w - b.w) < 1e-9
               && std::abs(a.h - b.h) < 1e-9;
    };
    // Width and side offsets are shares of the panel's width, bottom a share of its height, and
    // the last argument is height over width. So w = 0.76 × 600 = 456, h = 228, x = 36 and y = 300
    // - 6 - 228 = 66.
    EXPECT_TRUE(near(StoryPlace::css(QStringLiteral("left:6%;bottom:2%;width:76%")).box(600, 300, 0.5), B{36, 66, 456, 228}));
    // Negative offsets push the box out of the panel: the right edge lies at 600 + 288 = 888 and
    // the bottom at 330, which puts the corner at (48, -90).
    EXPECT_TRUE(near(StoryPlace::css(QStringLiteral("right:-48%;bottom:-10%;width:140%")).box(600, 300, 0.5),
                     B{48, -90, 840, 420}));
    EXPECT_TRUE(near(StoryPlace::css(QString()).box(600, 300, 1), B{300, 0, 300, 300})) << "right edge, bottom edge";
}

TEST(StoryBookTest, ChaptersOpenByStreak)
{
    ASSERT_EQ(StoryBook::chapters().size(), 10);
    // Panels per chapter in order. Adding a panel means changing its number here and supplying a
    // text key that follows the numbering.
    const int panels[] = {4, 4, 3, 3, 3, 4, 4, 3, 2, 2};
    for (int i = 0; i < 10; ++i) {
        const StoryChapter& c = StoryBook::chapters()[i];
        EXPECT_EQ(c.panels.size(), panels[i]) << i;
        EXPECT_EQ(c.title.key, QStringLiteral("story.c%1.title").arg(i + 1));
        for (int p = 0; p < c.panels.size(); ++p)
            EXPECT_EQ(c.panels[p].text.key, QStringLiteral("story.c%1.p%2").arg(i + 1).arg(p + 1));
    }
    EXPECT_EQ(StoryBook::interlude().panels.size(), 2);
    EXPECT_TRUE(StoryBook::chapters()[6].panels[3].actors.isEmpty());
    EXPECT_EQ(StoryBook::chapters()[0].panels[0].actors[0].place.width, 1.4);

    const struct {
        qint64 streak, best;
        // The larger of streak and best decides, so a lost streak does not close chapters: 0 with
        // a best of 45 still has 8 open. One chapter is open from the start, and past 100 there
        // are no more than ten.
        int open;
    } counts[] = {{0, 0, 1}, {2, 0, 2}, {3, 0, 3}, {6, 0, 3}, {7, 0, 4}, {0, 45, 8}, {99, 100, 10}, {150, 0, 10}, {100, 0, 10}};
    for (const auto& c : counts)
        EXPECT_EQ(StoryBook::openCount(c.streak, c.best), c.open) << c.streak << "/" << c.best;
}

TEST(StoryBookTest, MomentLooks)
{
    using A = QuobiWords::Arg;
    // A negative number of days is shown as 0.
    const StoryMoment::Look escape = StoryMoment::escape(-3).look(true);
    EXPECT_EQ(escape.background, QStringLiteral("bg_09_split_world"));
    EXPECT_EQ(escape.text, (QuobiWords{QStringLiteral("escape.text"), {A::integer(0)}}));
    EXPECT_FALSE(escape.buttonShares);
    EXPECT_FALSE(escape.secondButton);

    // The first wording of the lost moment needs both flags to be true; with either one false, the
    // second wording is used.
    EXPECT_EQ(StoryMoment::lost(12, true).look(false).text, (QuobiWords{QStringLiteral("lost.text2"), {A::integer(12)}}));
    EXPECT_EQ(StoryMoment::lost(12, true).look(true).text, (QuobiWords{QStringLiteral("lost.text"), {A::integer(12)}}));
    EXPECT_EQ(StoryMoment::lost(12, false).look(true).text.key, QStringLiteral("lost.text2"));

    const StoryMoment::Look party = StoryMoment::celebrate(30).look(true);
    EXPECT_EQ(party.title, (QuobiWords{QStringLiteral("party.title"), {A::integer(30)}}));
    EXPECT_TRUE(party.buttonShares);
    EXPECT_EQ(party.secondButton->key, QStringLiteral("party.later"));
    EXPECT_EQ(party.actors.size(), 4);
    EXPECT_EQ(party.actors.last().move, StoryMove::drop);
    EXPECT_EQ(party.bursts.size(), 4);
    EXPECT_EQ(party.sounds, (QList<QuobiSfx>{QuobiSfx::fanfare, QuobiSfx::sparkle}));

    EXPECT_EQ(StoryMoment::celebrate(30).text(), QStringLiteral("celebrate(days: 30)"));
    EXPECT_EQ(StoryMoment::lost(9, true).text(), QStringLiteral("lost(best: 9, paid: true)"));
    EXPECT_EQ(StoryMoment::lost(9, true).shareDays(), 0);
}

TEST(StoryBookTest, PageModelOpensChaptersOnceReached)
{
    using A = QuobiWords::Arg;
    // The best of 20 opens five chapters although the streak is 5. The sixth opens on day 21,
    // which both the next line and the locked row's toast must name.
    const StoryPageModel five(5, 20);
    EXPECT_EQ(five.count, (QuobiWords{QStringLiteral("storyPage.count"), {A::string(QStringLiteral("5")), A::string(QStringLiteral("10"))}}));
    EXPECT_EQ(five.next, (QuobiWords{QStringLiteral("storyPage.next"), {A::string(QStringLiteral("21"))}}));
    for (const StoryPageModel::Row& r : five.rows) {
        EXPECT_EQ(r.open, r.number <= 5) << r.number;
        // Only the chapter opened last is marked as new, not all the open ones.
        EXPECT_EQ(r.isNew, r.number == 5) << r.number;
        EXPECT_EQ(r.lockedToast.has_value(), r.number > 5) << r.number;
    }
    EXPECT_EQ(five.rows[5].title.key, QStringLiteral("storyPage.lockedTitle"));
    EXPECT_EQ(*five.rows[5].lockedToast,
              (QuobiWords{QStringLiteral("storyPage.opensOn"), {A::string(QStringLiteral("6")), A::string(QStringLiteral("21"))}}));
    EXPECT_EQ(five.rows[6].character, QStringLiteral("prop_05_golden_feather_streak"));

    const StoryPageModel all(100, 0);
    EXPECT_EQ(all.next.key, QStringLiteral("storyPage.done"));
    EXPECT_TRUE(all.rows.last().isNew);
    EXPECT_EQ(StoryPageModel(-4, -9).rows[0].open, true) << "chapter 1 opens on day 0";
}

TEST(StoryBookTest, PlayerHeadingAndClamping)
{
    // Index 12 is past the end, so the title falls back to the tenth chapter, while the number in
    // the heading is the index plus one, 13. That chapter has two panels, which makes panel 1 the
    // last.
    StoryPlayerState s{StoryBook::Pick::of(12), 1, 0, 0};
    EXPECT_EQ(s.heading()[0], (QuobiWords{QStringLiteral("story.chapterN"), {QuobiWords::Arg::string(QStringLiteral("13"))}}));
    EXPECT_EQ(s.heading()[1].key, QStringLiteral("story.c10.title"));
    EXPECT_TRUE(s.isLast());
    // The panel stays at 1 when the pick changes. A pick below zero lands on the first chapter,
    // whose four panels leave more to come.
    s.pick = StoryBook::Pick::of(-2);
    EXPECT_EQ(s.chapter().title.key, QStringLiteral("story.c1.title"));
    EXPECT_FALSE(s.isLast());
    s.pick = StoryBook::Pick::interludePick();
    EXPECT_EQ(s.heading()[0].key, QStringLiteral("story.interlude"));
    EXPECT_EQ(s.panel().text.key, QStringLiteral("story.wait.p2"));
}
