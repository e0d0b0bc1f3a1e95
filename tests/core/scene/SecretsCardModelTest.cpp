/*
 * Tests the card that lists the small secrets, and that each secret it counts can really be found.
 * The first two tests feed the model a set of found ids and compare slots, counts and toasts. The
 * last one plays through the inputs of the scene moods and the smaller toys, gathers the secret
 * cues they produce and holds them against SecretIDs::reachable. A secret added to the reachable
 * list without a trigger among those inputs fails there.
 */
#include "core/scene/SecretsCardModel.h"

#include "core/scene/FriendsPageModel.h"
#include "core/scene/SceneReactor.h"
#include "core/scene/SmallSecrets.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(SecretsCardModelTest, SlotsAndCountFollowTheBuild)
{
    // Ids as stored text, one of them unknown. It must not count: with the wallet kiss and snap
    // make 2, and without it snap drops out as well, leaving 1 of 18.
    const QSet<QString> found{QStringLiteral("kiss"), QStringLiteral("snap"), QStringLiteral("bogus")};
    using A = QuobiWords::Arg;
    const struct {
        bool walletRuns;
        int slots;
        const char* found;
    } cases[] = {{true, 20, "2"}, {false, 18, "1"}};
    for (const auto& c : cases) {
        const SecretsCardModel card(found, c.walletRuns);
        ASSERT_EQ(card.slots.size(), c.slots);
        // The numbers are passed as text arguments, not as integers; the comparison tells the two
        // apart.
        EXPECT_EQ(card.count, (QuobiWords{QStringLiteral("secrets.count"),
                                          {A::string(QLatin1String(c.found)), A::string(QString::number(c.slots))}}));
        EXPECT_EQ(card.slots.first().id, SecretID::tickle);
        EXPECT_EQ(card.slots.last().id, SecretID::peekaboo);
        const auto kiss = std::find_if(card.slots.begin(), card.slots.end(), [](const auto& s) { return s.id == SecretID::kiss; });
        ASSERT_NE(kiss, card.slots.end());
        EXPECT_TRUE(kiss->found);
        EXPECT_EQ(kiss->label, SecretIDs::name(SecretID::kiss));
        EXPECT_EQ(kiss->toast, (QuobiWords{QStringLiteral("secrets.found"), {A::words(SecretIDs::name(SecretID::kiss))}}));
        // An undiscovered slot must not give its name away: the label is the general hidden one
        // and the toast carries the hint.
        const auto tickle = card.slots.first();
        EXPECT_FALSE(tickle.found);
        EXPECT_EQ(tickle.label.key, QStringLiteral("secrets.hidden"));
        EXPECT_EQ(tickle.toast, (QuobiWords{QStringLiteral("secrets.riddle"), {A::words(SecretIDs::hint(SecretID::tickle))}}));
    }
    EXPECT_EQ(SecretIDs::name(SecretID::lovebirds).key, QStringLiteral("secret.lovebirds.name"));
    EXPECT_EQ(SecretIDs::hint(SecretID::lovebirds).key, QStringLiteral("secret.lovebirds.hint"));
}

TEST(SecretsCardModelTest, FoundToastCountsFromOne)
{
    using A = QuobiWords::Arg;
    // The set holds what was found before this secret, so the new one is added to the count and
    // the first toast reads 1 of 18.
    EXPECT_EQ(SecretsCardModel::foundToast(SecretID::wake, {}, false),
              (QuobiWords{QStringLiteral("toast.secret"),
                          {A::words(SecretIDs::name(SecretID::wake)), A::string(QStringLiteral("1")), A::string(QStringLiteral("18"))}}));
    // No toast for a secret that this build does not count, nor for one that is already in the
    // set.
    EXPECT_FALSE(SecretsCardModel::foundToast(SecretID::snap, {}, false));
    EXPECT_FALSE(SecretsCardModel::foundToast(SecretID::wake, {QStringLiteral("wake")}, true));
}

// Every input the mascot's toys pass on: the Today scene in each of its moods
// (taps, holds, drags, waiting), the streak card's feather, the sound settings'
// peek, the streak page's sky, the friends page's couple, and the wallet jar's
// flip. The card counts exactly what these can find.
TEST(SecretsCardModelTest, EverySecretTheCardCountsHasATriggerAPersonCanReach)
{
    // The flip is entered by hand, so its trigger in the wallet jar is taken as given here.
    QSet<SecretID> triggered{SecretID::flip};
    const auto take = [&](const QList<SceneCue>& cues) {
        for (const SceneCue& cue : cues)
            if (cue.kind == SceneCue::Kind::secret)
                triggered.insert(cue.secret);
    };
    const auto takeTimed = [&](const QList<TimedCue>& cues) {
        for (const TimedCue& timed : cues)
            take({timed.cue});
    };
    // The actors of the moods put together. A mood is also sent names that it may not have, which
    // simply yields no cues.
    const QStringList actors{"quobi", "girl", "owner", "bush", "cage", "card1", "card2", "card3"};
    using M = SceneMood;
    // Listed by hand: a new mood has to be added here for its secrets to count as triggered. Each
    // gets a fresh reactor, so no count or absence carries over.
    for (SceneMood mood : {M::free, M::watching, M::creeping, M::chase, M::caged, M::hooked, M::focus}) {
        SceneReactor reactor(mood);
        // Six taps on an actor take half a second, enough for the counted secrets, which need up
        // to five in a short window. Taps and holds come before the drags, because an actor that
        // has been dragged off no longer answers them.
        double t = 0.1;
        for (const QString& actor : actors)
            for (int i = 0; i < 6; ++i, t += 0.1)
                takeTimed(reactor.tap(actor, t, {0.5, 0.5}));
        for (const QString& actor : actors)
            takeTimed(reactor.longPress(actor, t));
        // Pushes outwards on both sides, well past the drag thresholds. The time stands still, so
        // all the cards are gone at once, as the snap requires.
        for (const QString& actor : actors)
            for (const int side : {1, -1})
                takeTimed(reactor.dragEnded(actor, 200 * side, 0, t, side));
        // 12 s without input is past the 11 s that the duet waits for.
        takeTimed(reactor.idle(t + 12));
    }
    take(SmallSecrets::featherTap());
    take(SmallSecrets::peekTap());
    SkyTaps sky;
    for (int i = 0; i < SkyTaps::kFlyBy; ++i)
        take(sky.tap());
    take(FriendsPageModel::coupleTap());

    for (const bool walletRuns : {true, false}) {
        const QList<SecretID> counted = SecretIDs::reachable(walletRuns);
        for (SecretID secret : counted)
            EXPECT_TRUE(triggered.contains(secret)) << sceneRaw(secret).toStdString() << " has no trigger";
        QSet<QString> all;
        for (SecretID secret : triggered)
            all.insert(sceneRaw(secret));
        // The set also holds secrets that the build without a wallet leaves out. The count must
        // still read n of n, never more found than there are slots.
        const SecretsCardModel card(all, walletRuns);
        using A = QuobiWords::Arg;
        const QString n = QString::number(counted.size());
        EXPECT_EQ(card.count, (QuobiWords{QStringLiteral("secrets.count"), {A::string(n), A::string(n)}}));
    }
}
