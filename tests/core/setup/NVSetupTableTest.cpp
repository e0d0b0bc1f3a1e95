/*
 * Feeds the built-in setup table, whole or edited, to NVSetupTable::fromJson and checks what is
 * refused, what is read leniently and what the table then answers. The edit helpers turn a slash
 * path into a change on a freshly parsed copy, so no case sees another's edit. Later tests skip
 * the JSON and ask NVSetupBuiltIn::table() or the static helpers directly. Many expected numbers
 * are the built-in table's own, so a change to its contents has to be followed here.
 */
#include "core/base/Resources.h"
#include "core/setup/NVSetupBuiltIn.h"
#include "core/setup/NVSetupInstall.h"
#include "core/setup/NVSetupLayout.h"
#include "core/setup/NVSetupTable.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace nv;

namespace {

QJsonObject builtIn()
{
    return QJsonDocument::fromJson(NVSetupBuiltIn::json()).object();
}

// Edits one member of a JSON object by a path of keys and indexes.
using Edit = std::function<void(QJsonObject&)>;

QJsonObject edited(const Edit& edit)
{
    QJsonObject o = builtIn();
    edit(o);
    return o;
}

// Rebuilds the path from the inside out, because Qt hands out nested arrays and objects as copies:
// each level takes its child, lets walk change it and puts it back. A segment that reads as a
// number is an array index, so an object key made of digits can't be reached. A missing object key
// is created on the way, while an array index must already exist.
void setIn(QJsonObject& root, const QStringList& path, const QJsonValue& value)
{
    std::function<QJsonValue(const QJsonValue&, int)> walk = [&](const QJsonValue& node, int depth) -> QJsonValue {
        if (depth == path.size())
            return value;
        bool isIndex = false;
        const int index = path[depth].toInt(&isIndex);
        if (isIndex) {
            QJsonArray a = node.toArray();
            // Undefined stands for removal. Assigned into an array it would become null and keep
            // the length, so the element is taken out: "levels/5" leaves five of the six levels.
            if (value.isUndefined() && depth + 1 == path.size())
                a.removeAt(index);
            else
                a[index] = walk(a.at(index), depth + 1);
            return a;
        }
        QJsonObject o = node.toObject();
        if (value.isUndefined() && depth + 1 == path.size())
            o.remove(path[depth]);
        else
            o[path[depth]] = walk(o.value(path[depth]), depth + 1);
        return o;
    };
    root = walk(root, 0).toObject();
}

Edit set(const QString& path, const QJsonValue& value)
{
    // Path and value are captured by copy, because the edit runs after set has returned.
    return [=](QJsonObject& o) { setIn(o, path.split(u'/'), value); };
}

Edit drop(const QString& path)
{
    return set(path, QJsonValue(QJsonValue::Undefined));
}

QJsonObject category(const char* id, const char* kind, const char* name)
{
    return {{"id", id}, {"kind", kind}, {"name", name}};
}

Edit appendCategory(const QJsonObject& entry)
{
    return [=](QJsonObject& o) {
        QJsonArray a = o.value("categories").toArray();
        a.append(entry);
        o["categories"] = a;
    };
}

} // namespace

TEST(NVSetupTableTest, TheBuiltInTableReads)
{
    const auto t = NVSetupTable::fromJson(builtIn());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->version, 4);
    EXPECT_EQ(t->levels.size(), 6);
    EXPECT_EQ(t->levels[1], (NVSetupTable::Level{1, "Sometimes", "15 minutes a day, in 5-minute opens", "daily", 3, 5}));
    EXPECT_EQ(t->levels[4].mode, "blocked");
    EXPECT_EQ(t->cards[3], (NVSetupTable::Card{"max", "Max", "Everything at its strictest.", 300, "all", 5, 300, 300}));
    EXPECT_EQ(t->sliders().size(), 6);
    EXPECT_EQ(t->balanced.value("m").value("gaming"), 4);
    EXPECT_TRUE(t->layers.isEmpty());
    EXPECT_TRUE(t->shortsDomains.isEmpty());
    EXPECT_EQ(t->category("yt-ig")->fixedText, "{minutes} min a day");
    EXPECT_FALSE(t->card(std::nullopt));
    EXPECT_FALSE(t->card(QStringLiteral("gentle")));
}

TEST(NVSetupTableTest, TheShippedResourceIsTheBuiltInTableWithDomains)
{
    QFile file(Resources::file(QStringLiteral("setup/presets.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto shipped = NVSetupTable::fromJson(QJsonDocument::fromJson(file.readAll()).object());
    ASSERT_TRUE(shipped);
    EXPECT_FALSE(shipped->shortsDomains.isEmpty());
    // The domains are the one difference allowed. With them cleared both tables must be equal, so
    // a change to the resource or to the built-in table needs the same change in the other.
    shipped->shortsDomains.clear();
    EXPECT_EQ(*shipped, NVSetupBuiltIn::table());
}

TEST(NVSetupTableTest, EveryBrokenRuleRefusesTheWholeTable)
{
    // Several cases sit at an edge: a start value of 6 or -6 is refused where the next test lets
    // -5 pass. A gender level of 6, 2.5 or true fails too, so neither clamping nor rounding
    // rescues a bad level.
    const struct {
        const char* what;
        Edit edit;
    } refused[] = {
        {"no version", drop("version")},
        {"version 0", set("version", 0)},
        {"version as text", set("version", "4")},
        {"five levels", drop("levels/5")},
        {"seven levels", [](QJsonObject& o) { QJsonArray a = o["levels"].toArray(); a.append(a.at(5)); o["levels"] = a; }},
        {"level not its index", set("levels/2/level", 3)},
        {"level name blank", set("levels/2/name", " \n")},
        {"empty presets", set("presets", QJsonObject{})},
        {"daily 450", set("presets/strictness/1/daily_limit_seconds", 450)},
        {"start 6", set("presets/strictness/0/start/value", 6)},
        {"start -6", set("presets/strictness/0/start/value", -6)},
        {"start mode", set("presets/strictness/0/start/mode", "some")},
        {"no light card", set("presets/strictness/0/id", "gentle")},
        {"category without name", appendCategory({{"id", "pets"}, {"kind", "slider"}})},
        {"adult as slider", set("categories/2/kind", "slider")},
        {"adult without fixed text", drop("categories/2/fixed_text")},
        {"gender lacks a slider", drop("presets/balanced_levels/f/news")},
        {"gender level 6", set("presets/balanced_levels/m/news", 6)},
        {"gender level 2.5", set("presets/balanced_levels/m/news", 2.5)},
        {"gender level true", set("presets/balanced_levels/x/news", true)},
        {"no gender x", drop("presets/balanced_levels/x")},
        {"huge version", set("version", 1e9)},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(NVSetupTable::fromJson(edited(c.edit))) << c.what;
}

TEST(NVSetupTableTest, LenientPartsAreReadAsTheirRulesSay)
{
    // Start value -5 passes; an unknown category with all texts is skipped;
    // a second "social" is skipped; the first of two "balanced" cards wins.
    auto t = NVSetupTable::fromJson(edited([](QJsonObject& o) {
        set("presets/strictness/0/start/value", -5)(o);
        appendCategory(category("pets", "slider", "Pets"))(o);
        appendCategory(category("social", "slider", "Second social"))(o);
        QJsonArray cards = o["presets"].toObject()["strictness"].toArray();
        QJsonObject second = cards.at(1).toObject();
        // Same id but another name, so the name tells which of the two cards was kept.
        second["name"] = "Second balanced";
        cards.append(second);
        set("presets/strictness", cards)(o);
        set("presets/strictness/1/limits", QJsonObject{{"yt", 900}, {"ig", 450}})(o);
        set("presets/strictness/2/limits", QJsonObject{{"yt", 600}})(o);
        set("layers", QJsonArray{"base", 3, ""})(o);
        set("levels/1/rule/opens", "3")(o);
    }));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->cards[0].startValue, -5);
    EXPECT_FALSE(t->category("pets"));
    EXPECT_EQ(t->category("social")->name, "Social media");
    EXPECT_EQ(t->cards[1].name, "Balanced");
    EXPECT_EQ(t->cards[1].ytSeconds, 600); // 900 is capped by the card's daily 600
    EXPECT_EQ(t->cards[1].igSeconds, 600); // 450 is no choice: the daily value
    // 600 was asked for and 300 comes back, capped like the 900 above.
    EXPECT_EQ(t->cards[2].ytSeconds, 300);
    // Only the number is dropped from the layers; the empty text stays, unlike in the domains
    // below.
    EXPECT_EQ(t->layers, QStringList({"base", ""}));
    // Text where a number belongs costs just this field, whereas a version given as text refuses
    // the table.
    EXPECT_EQ(t->levels[1].opens, std::nullopt);
}

TEST(NVSetupTableTest, ShortVideoDomainsAreLowerCasedOnceEachAndBounded)
{
    // 249 letters plus ".com" make 253 characters, which is kept; one more, 254, is dropped.
    const QString longest = QString(249, u'a') + ".com";
    const QString tooLong = QString(250, u'a') + ".com";
    const auto t = NVSetupTable::fromJson(edited(set(
        "categories/1/domains", QJsonArray{"TikTok.com", "tiktok.com", "", 7, longest, tooLong})));
    ASSERT_TRUE(t);
    // Duplicates are judged after lower-casing, so both spellings leave one entry. The empty text
    // and the number are skipped without refusing the table.
    EXPECT_EQ(t->shortsDomains, QStringList({"tiktok.com", longest}));
}

TEST(NVSetupTableTest, StartingLevelsFollowTheCardAndTheGender)
{
    const NVSetupTable& t = NVSetupBuiltIn::table();
    const std::optional<QString> none;
    // The gender picks the balanced level and the card then moves it: gaming for m is 4, and light
    // brings it to 3. An unknown card or none leaves the 4. A missing gender gives the same level
    // as notSaid, and max gives 5 even for the adult category, which is no slider.
    const struct {
        const char* category;
        std::optional<QString> card;
        std::optional<NVSetupGender> gender;
        qint64 level;
    } cases[] = {
        {"social", QStringLiteral("max"), NVSetupGender::f, 5},
        {"adult", QStringLiteral("max"), std::nullopt, 5},
        {"gaming", QStringLiteral("light"), NVSetupGender::m, 3},
        {"gaming", QStringLiteral("nope"), NVSetupGender::m, 4},
        {"gaming", none, NVSetupGender::m, 4},
        {"adult", QStringLiteral("strict"), NVSetupGender::m, 1},
        {"adult", QStringLiteral("light"), NVSetupGender::m, 0},
        {"shopping", QStringLiteral("balanced"), NVSetupGender::notSaid, 2},
        {"shopping", QStringLiteral("balanced"), std::nullopt, 2},
        {"shopping", QStringLiteral("balanced"), NVSetupGender::f, 4},
        {"social", QStringLiteral("strict"), NVSetupGender::f, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.start(c.category, c.card, c.gender), c.level) << c.category << " " << c.card.value_or("-").toStdString();
}

TEST(NVSetupTableTest, InstallArgumentsAndSliderPositions)
{
    NVSetupTable::Card card{"light", "Light", "p", 900, "shift", -1, 600, 900};
    EXPECT_EQ(NVSetupInstall::arguments(card, false), (NVSetupInstall{true, false, 15, 10, 15}));
    card.dailyLimitSeconds = 420;
    // Seconds are handed over as minutes. 420 would be 7, yet 15 still comes out, and the 10 and
    // 15 beside it aren't lowered to 7 either.
    EXPECT_EQ(NVSetupInstall::arguments(card, true), (NVSetupInstall{true, true, 15, 10, 15}));
    EXPECT_TRUE(NVSetupTable::strictNetworkCardIDs().contains("max"));
    EXPECT_FALSE(NVSetupTable::strictNetworkCardIDs().contains("balanced"));

    // Six equal bands: 0.1666 * 6 is just under 1 and gives level 0, while 0.17 * 6 = 1.02 gives
    // 1. Positions outside 0 to 1 go to the nearer end. NaN fails every ordered comparison, so its
    // result hangs on how the bounds are tested; it must be 5.
    const std::pair<double, qint64> positions[] = {{-0.2, 0}, {0.1666, 0}, {0.17, 1}, {0.84, 5}, {1.3, 5},
                                                   {0.5, 3}, {std::nan(""), 5}, {-std::numeric_limits<double>::infinity(), 0}};
    for (const auto& [at, level] : positions)
        EXPECT_EQ(NVSetupLayout::level(at), level) << at;
}

TEST(NVSetupTableTest, SpokenValuesAndLoweredFirstWords)
{
    const NVSetupTable& t = NVSetupBuiltIn::table();
    EXPECT_EQ(t.spokenValue(1), "level 1 of 5, Sometimes. Allows 15 minutes a day, in 5-minute opens.");
    EXPECT_EQ(t.spokenValue(3), "level 3 of 5, Every day. Allows once a day, 5 minutes.");
    // 9 is cut to 5 and -1 to 0. These end levels speak a plain sentence, without the "Allows" and
    // lowered first word of levels 1 and 3.
    EXPECT_EQ(t.spokenValue(9), "level 5 of 5, Can't stop. Always blocked.");
    EXPECT_EQ(t.spokenValue(-1), "level 0 of 5, Rarely. No limit.");

    // A second capital in the first word, as in "TV," or "YouTube", keeps it as written, while the
    // single letter "A" is lowered. Non-ASCII capitals count as well.
    const std::pair<const char*, const char*> words[] = {
        {"", ""}, {"Once a day", "once a day"}, {"TV, at night", "TV, at night"}, {"YouTube only", "YouTube only"},
        {"A day", "a day"}, {"Ärger", "ärger"}, {"15 minutes", "15 minutes"}};
    for (const auto& [in, out] : words)
        EXPECT_EQ(NVSetupTable::lowerFirst(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
