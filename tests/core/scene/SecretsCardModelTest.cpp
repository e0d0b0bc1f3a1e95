#include "core/scene/SecretsCardModel.h"

#include <gtest/gtest.h>

using namespace nv;

TEST(SecretsCardModelTest, SlotsAndCountFollowTheBuild)
{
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
        EXPECT_EQ(card.count, (QuobiWords{QStringLiteral("secrets.count"),
                                          {A::string(QLatin1String(c.found)), A::string(QString::number(c.slots))}}));
        EXPECT_EQ(card.slots.first().id, SecretID::tickle);
        EXPECT_EQ(card.slots.last().id, SecretID::peekaboo);
        const auto kiss = std::find_if(card.slots.begin(), card.slots.end(), [](const auto& s) { return s.id == SecretID::kiss; });
        ASSERT_NE(kiss, card.slots.end());
        EXPECT_TRUE(kiss->found);
        EXPECT_EQ(kiss->label, SecretIDs::name(SecretID::kiss));
        EXPECT_EQ(kiss->toast, (QuobiWords{QStringLiteral("secrets.found"), {A::words(SecretIDs::name(SecretID::kiss))}}));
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
    EXPECT_EQ(SecretsCardModel::foundToast(SecretID::wake, {}, false),
              (QuobiWords{QStringLiteral("toast.secret"),
                          {A::words(SecretIDs::name(SecretID::wake)), A::string(QStringLiteral("1")), A::string(QStringLiteral("18"))}}));
    EXPECT_FALSE(SecretsCardModel::foundToast(SecretID::snap, {}, false));
    EXPECT_FALSE(SecretsCardModel::foundToast(SecretID::wake, {QStringLiteral("wake")}, true));
}
