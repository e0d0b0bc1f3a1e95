#include "core/setup/NVCategoryChoice.h"
#include "core/setup/NVCategoryList.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace nv;

namespace {

QJsonObject daily(int opens = 2, int minutes = 5)
{
    return {{"mode", "daily"}, {"opens", opens}, {"minutes", minutes}};
}

QJsonObject cat(const QJsonValue& level, const QJsonObject& rule)
{
    return {{"level", level}, {"rule", rule}};
}

std::optional<NVCategoryList> read(const QJsonObject& categories, const QJsonValue& order = QJsonValue::Undefined)
{
    QJsonObject o{{"ok", true}, {"categories", categories}};
    if (!order.isUndefined())
        o["order"] = order;
    return NVCategoryList::fromJson(o, [](const QString& id) -> std::optional<QString> {
        return id == u"news" ? std::optional<QString>("News & browsing") : std::nullopt;
    });
}

} // namespace

TEST(NVCategoryListTest, CategoriesAreReadInOrderAndUnreadableOnesLeftOut)
{
    const QJsonObject all{{"social", cat(2.9, daily())},
                          {"movies", cat(" 3 ", {{"mode", "free"}, {"opens", 3}})},
                          {"shopping", cat(6, daily())},
                          {"gaming", cat(-1, daily())},
                          {"betting", cat(1, daily(0))},
                          {"news", cat(0, {{"mode", "blocked"}})},
                          {"pets", cat(1, daily())}};
    const auto list = read(all);
    ASSERT_TRUE(list);
    QStringList ids;
    for (const auto& s : list->items)
        ids << s.id + u':' + QString::number(s.level);
    EXPECT_EQ(ids, QStringList({"social:2", "movies:3", "news:0"}));
    EXPECT_EQ(list->item("movies")->rule, (NVCategoryRule{"free", std::nullopt, std::nullopt}));
    EXPECT_EQ(list->item("news")->name, "News & browsing"); // from the lookup
    EXPECT_EQ(list->item("social")->name, "social");        // nothing knows it: the id
    EXPECT_EQ(list->source, "this_device");

    const auto ordered = read(all, QJsonArray{"news", "nothing", 3});
    ASSERT_TRUE(ordered);
    EXPECT_EQ(ordered->items.size(), 1);

    EXPECT_FALSE(read({}));
    EXPECT_FALSE(read({{"social", cat(7, daily())}}));
    EXPECT_FALSE(NVCategoryList::fromJson({{"ok", false}, {"categories", all}}));
}

TEST(NVCategoryListTest, OpensPendingLooseningsAndSentValues)
{
    QJsonObject social = cat(3, daily());
    social["open"] = true;
    social["open_until"] = 1760000000;
    social["left"] = "1";
    social["pending"] = QJsonObject{{"level", 1}, {"at", "1760100000"}, {"off", false}, {"minutes", 15}};
    social["off"] = true;
    social["minutes"] = 20;
    QJsonObject news = cat(2, {{"mode", "blocked"}});
    news["open"] = true;
    news["open_until"] = 1760000000;
    news["pending"] = QJsonObject{{"level", 2}, {"at", 1760100000}};
    news["minutes"] = -5;
    news["off"] = false;
    QJsonObject movies = cat(4, daily());
    movies["open"] = false;
    movies["open_until"] = 1760000000;
    movies["pending"] = QJsonObject{{"level", 1}};

    const auto list = read({{"social", social}, {"news", news}, {"movies", movies}});
    ASSERT_TRUE(list);
    const auto s = *list->item("social");
    EXPECT_EQ(s.openUntil, QDateTime::fromSecsSinceEpoch(1760000000, Qt::UTC));
    EXPECT_EQ(s.left, 1);
    ASSERT_TRUE(s.pending);
    EXPECT_EQ(s.pending->level, 1);
    EXPECT_EQ(s.pending->value, (NVFreeTimeValue{15, false}));
    EXPECT_EQ(s.sentValue, (NVFreeTimeValue{std::nullopt, true}));
    const auto n = *list->item("news");
    EXPECT_FALSE(n.openUntil);
    EXPECT_FALSE(n.pending);
    EXPECT_FALSE(n.sentValue);
    EXPECT_FALSE(list->item("movies")->openUntil);
    EXPECT_FALSE(list->item("movies")->pending);
}

TEST(NVCategoryListTest, FreeTimeOfRulesAndTheMatchingChoices)
{
    EXPECT_EQ(NVFreeTimeValue::of({"daily", 3, 10}), (NVFreeTimeValue{30, false}));
    EXPECT_EQ(NVFreeTimeValue::of({"weekly", 3, 10}), (NVFreeTimeValue{std::nullopt, false}));
    EXPECT_EQ(NVFreeTimeValue::of({"free", {}, {}}), (NVFreeTimeValue{std::nullopt, true}));
    EXPECT_EQ(NVFreeTimeValue::of({"blocked", {}, {}}), (NVFreeTimeValue{0, false}));

    const struct {
        NVFreeTimeValue value;
        std::optional<qint64> level;
    } cases[] = {{{std::nullopt, true}, 0}, {{15, false}, 1}, {{5, false}, 3}, {{0, false}, 4},
                 {{20, false}, std::nullopt}, {{15, true}, std::nullopt}, {{std::nullopt, false}, std::nullopt}};
    for (const auto& c : cases) {
        const auto choice = NVCategoryChoice::of(c.value);
        EXPECT_EQ(choice ? std::optional<qint64>(choice->level) : std::nullopt, c.level);
    }
    EXPECT_EQ(NVCategoryChoice::of(qint64(9)).level, 4);
    EXPECT_EQ(NVCategoryChoice::of(qint64(-1)).level, 0);
    EXPECT_EQ(NVCategoryChoice::all().at(0).engineParams(), (QMap<QString, QString>{{"off", "1"}}));
    EXPECT_EQ(NVCategoryChoice::all().at(4).engineParams(), (QMap<QString, QString>{{"minutes", "0"}}));
    EXPECT_EQ(NVCategoryChoice::all().at(2).title("en"), "10 min");
}
