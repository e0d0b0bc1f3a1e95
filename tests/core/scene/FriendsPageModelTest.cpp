/*
 * Checks what the friends page shows for a given account, invitation and list of friends, and the
 * cues played when the couple is tapped. The model works everything out in its constructor, so
 * each case builds one from plain values and reads its fields; no engine, clock or store takes
 * part.
 */
#include "core/scene/FriendsPageModel.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(FriendsPageModelTest, InvitationByAccount)
{
    // The flag says whether the invitation is closed; the code itself is the same in both.
    const FriendsInvite open{QStringLiteral("QB-7"), false};
    const FriendsInvite closed{QStringLiteral("QB-7"), true};
    const auto lines = [](const FriendsPageModel& m) { return m.inviteLines; };
    const FriendsPageModel testBuild(4, open, false, true, {}, FriendsBoardView::week);
    // The third argument says signed in, the fourth that this is a test build. A test build shows
    // neither code nor lines, not even the request to sign in that the signed-out case below gets.
    EXPECT_FALSE(testBuild.code);
    EXPECT_FALSE(lines(testBuild));
    const FriendsPageModel signedOut(4, open, false, false, {}, FriendsBoardView::week);
    EXPECT_FALSE(signedOut.code);
    EXPECT_EQ(lines(signedOut), (QList<QuobiWords>{{QStringLiteral("friends.signIn"), {}}}));
    const FriendsPageModel none(4, std::nullopt, true, false, {}, FriendsBoardView::week);
    EXPECT_FALSE(none.code);
    EXPECT_FALSE(lines(none));
    const FriendsPageModel shut(4, closed, true, false, {}, FriendsBoardView::week);
    // A closed invitation still shows its code, with a line saying that it is closed.
    EXPECT_EQ(shut.code, QStringLiteral("QB-7"));
    EXPECT_EQ(lines(shut), (QList<QuobiWords>{{QStringLiteral("friends.inviteClosed"), {}}}));
    const FriendsPageModel live(4, open, true, false, {}, FriendsBoardView::week);
    EXPECT_EQ(live.code, QStringLiteral("QB-7"));
    ASSERT_TRUE(lines(live));
    // An empty list is not the same as no list: here the invitation is shown and there is nothing
    // to add, while without an invitation lines() has no value at all.
    EXPECT_TRUE(lines(live)->isEmpty());
}

TEST(FriendsPageModelTest, BoardRanks)
{
    using A = QuobiWords::Arg;
    const FriendsPageModel alone(4, std::nullopt, true, false, {}, FriendsBoardView::week);
    // The person's own row is there even with no friends. It carries no name, only the isMe mark.
    ASSERT_EQ(alone.rows.size(), 1);
    EXPECT_EQ(alone.rows[0].rank, 1);
    EXPECT_TRUE(alone.rows[0].isMe);
    EXPECT_FALSE(alone.rows[0].name);
    // The week's points go in as text, the day count of the other view as an integer.
    EXPECT_EQ(alone.rows[0].value, (QuobiWords{QStringLiteral("friends.pts"), {A::string(QStringLiteral("17"))}}));
    // The id joins the rank and the isMe mark.
    EXPECT_EQ(alone.rows[0].id(), QStringLiteral("1-true"));
    EXPECT_EQ(FriendsPageModel(4, std::nullopt, true, false, {}, FriendsBoardView::all).rows[0].value,
              (QuobiWords{QStringLiteral("friends.days"), {A::integer(4)}}));

    // After the name come the days for the view of all time and the points for the week. By
    // points, Asha, Dev and the person tie at 17; by days, Ben and Dev tie at 9 and keep the order
    // of this list, with the person's 4 next.
    const QList<FriendEntry> friends{{QStringLiteral("Asha"), 2, 17}, {QStringLiteral("Ben"), 9, 40},
                                     {QStringLiteral("Cai"), -3, -8}, {QStringLiteral("Dev"), 9, 17}};
    const FriendsPageModel week(4, std::nullopt, true, false, friends, FriendsBoardView::week);
    QStringList order;
    for (const auto& r : week.rows)
        order << r.name.value_or(QStringLiteral("me"));
    EXPECT_EQ(order, (QStringList{"Ben", "me", "Asha", "Dev", "Cai"})) << "ties keep the person first, then growth's order";
    // Cai's -8 points are shown as 0; the row stays on the board with its own rank.
    EXPECT_EQ(week.rows.last().value, (QuobiWords{QStringLiteral("friends.pts"), {A::string(QStringLiteral("0"))}}));
    EXPECT_EQ(week.rows.last().rank, 5);

    const FriendsPageModel all(4, std::nullopt, true, false, friends, FriendsBoardView::all);
    order.clear();
    for (const auto& r : all.rows)
        order << r.name.value_or(QStringLiteral("me"));
    EXPECT_EQ(order, (QStringList{"Ben", "Dev", "me", "Asha", "Cai"}));
}

TEST(FriendsPageModelTest, CoupleTapFindsTheLovebirds)
{
    const QList<SceneCue> cues = FriendsPageModel::coupleTap();
    ASSERT_EQ(cues.size(), 6);
    EXPECT_EQ(cues[0], SceneCue::motionOf(QStringLiteral("couple"), ReactionMotion::squash));
    EXPECT_EQ(cues[4].effect.kind, FXKind::heart);
    EXPECT_EQ(cues[4].effect.count, 6);
    EXPECT_EQ(cues[4].effect.at, (QList<double>{0.5, 0.3}));
    // The secret comes last, after the motions and the hearts.
    EXPECT_EQ(cues[5], SceneCue::secretOf(SecretID::lovebirds));
}
