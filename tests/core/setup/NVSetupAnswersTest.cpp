/*
 * Checks the setup answers on their way out and back: as parameters for the profile, as stored
 * JSON, and as a place for choosing a table. Age, country and region count only once aboutYou is
 * set, which the parameters and place() both respect. Outgoing values are tidied, with levels
 * brought into range and names shortened, while stored answers of a wrong type are refused as a
 * whole. The last test reads the reply to a sent profile, including a corrected age group.
 */
#include "core/setup/NVSetupAnswers.h"
#include "core/setup/NVSetupProfileReply.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {

NVSetupAnswers answers()
{
    NVSetupAnswers a;
    a.strictness = "balanced";
    a.gender = NVSetupGender::f;
    a.levels = {{"social", 3}, {"news", 1}};
    a.presetVersion = 4;
    a.answeredAt = 1760000000;
    return a;
}

using Params = QMap<QString, QString>;

} // namespace

TEST(NVSetupAnswersTest, ProfileItemsLeaveOutWhatWasNotAnswered)
{
    NVSetupAnswers a = answers();
    a.ageGroup = "25-34";
    a.country = "DE";
    a.region = "BY";
    // Gender is blank although answers() sets f, and it stays blank once aboutYou is true. The
    // levels are written in key order, so news comes before social.
    const Params base{{"strictness", "balanced"}, {"gender", ""}, {"levels", R"({"news":1,"social":3})"},
                      {"preset_version", "4"}, {"answered_at", "1760000000"}};
    EXPECT_EQ(a.profileParams(std::nullopt), base); // aboutYou absent: no age or place

    a.aboutYou = true;
    Params about = base;
    about.insert({{"age_group", "25-34"}, {"country", "DE"}, {"region", "BY"}});
    EXPECT_EQ(a.profileParams(std::nullopt), about);

    a.country.reset(); // a region without a country is not sent
    EXPECT_EQ(a.profileParams(std::nullopt).value("country"), "");
    EXPECT_EQ(a.profileParams(std::nullopt).value("region"), "");
    a.country = "DE";
    a.region.reset();
    EXPECT_EQ(a.profileParams(std::nullopt).value("region"), "");

    // A cleared field is sent as an empty value, but an answer given for it wins: city is in the
    // list and still goes out as Munich.
    a.clearedAboutMe = QStringList{"city", "birth_year"};
    a.city = "Munich";
    // An empty display name is sent as such, while nullopt above leaves the key out. The
    // contains() checks are needed because value() on a missing key also compares equal to "".
    const Params p = a.profileParams(QStringLiteral(""));
    EXPECT_EQ(p.value("city"), "Munich");
    EXPECT_TRUE(p.contains("birth_year"));
    EXPECT_EQ(p.value("birth_year"), "");
    EXPECT_TRUE(p.contains("display_name"));
    EXPECT_EQ(p.value("display_name"), "");
}

TEST(NVSetupAnswersTest, LevelsAreWrittenAsJsonWithEscapedIds)
{
    NVSetupAnswers a = answers();
    a.levels = {{"social", 7}, {"adult", -1}};
    // Levels are held between 0 and 5: 7 becomes 5 and -1 becomes 0.
    EXPECT_EQ(a.levelsJSON(), R"({"adult":0,"social":5})");
    a.levels = {};
    EXPECT_EQ(a.levelsJSON(), "{}");
    // Ids come from a preferences file a user can edit: quotes stay inside the id.
    a.levels = {{R"(x","y":9,"z)", 2}};
    // Written without escaping, the quote after x would end the key early and the text would no
    // longer parse.
    const QJsonDocument doc = QJsonDocument::fromJson(a.levelsJSON().toUtf8());
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.object().keys(), QStringList{R"(x","y":9,"z)"});
}

TEST(NVSetupAnswersTest, DisplayNamesAreOneLineOfFortyCharacters)
{
    // Each run of spaces, tabs and line breaks becomes one space, and the ends are trimmed.
    EXPECT_EQ(NVSetupAnswers::cleanName(" \tAnna \n  Berg \t"), "Anna Berg");
    EXPECT_EQ(NVSetupAnswers::cleanName(QString(45, u'a')), QString(40, u'a'));
    EXPECT_EQ(NVSetupAnswers::cleanName(""), "");
    // Forty flags stay whole: each is one character to the reader.
    const QString flag = QString::fromUtf8("\U0001F1E9\U0001F1EA");
    QString flags;
    for (int i = 0; i < 45; ++i)
        flags += flag;
    // A flag is two code points of two UTF-16 units each, so 40 flags are 160 units. Counting
    // units would keep just 10 of them.
    EXPECT_EQ(NVSetupAnswers::cleanName(flags), flags.left(40 * flag.size()));
}

TEST(NVSetupAnswersTest, StoredAnswersDecodeStrictly)
{
    NVSetupAnswers a = answers();
    a.aboutYou = true;
    a.birthYear = 1990;
    a.clearedAboutMe = QStringList{"city"};
    EXPECT_EQ(NVSetupAnswers::decode(a.encoded()), a);
    // The city was cleared, not answered, so it appears inside clearedAboutMe but not as a key of
    // its own.
    EXPECT_FALSE(a.toJson().contains("city"));

    QJsonObject none = answers().toJson();
    none["gender"] = "none";
    EXPECT_EQ(NVSetupAnswers::fromJson(none)->gender, NVSetupGender::notSaid);

    // An undefined value stands for removing the key. The other cases give a wrong type, an
    // unknown gender or a fractional time, and one such field is enough to refuse the answers.
    const std::pair<const char*, QJsonValue> broken[] = {
        {"gender", "female"}, {"gender", QJsonValue(QJsonValue::Undefined)}, {"levels", QJsonArray{}},
        {"presetVersion", "4"}, {"answeredAt", 1.5}, {"aboutYou", "yes"}, {"birthYear", "1990"},
        {"clearedAboutMe", QJsonArray{1}}, {"strictness", 3}};
    for (const auto& [key, value] : broken) {
        QJsonObject o = answers().toJson();
        if (value.isUndefined())
            o.remove(key);
        else
            o[key] = value;
        EXPECT_FALSE(NVSetupAnswers::fromJson(o)) << key;
    }
    EXPECT_FALSE(NVSetupAnswers::decode("not json"));
}

TEST(NVSetupAnswersTest, PlaceComesOnlyWithTheAboutYouAnswers)
{
    NVSetupAnswers a = answers();
    a.country = "US";
    EXPECT_FALSE(a.place());
    a.aboutYou = true;
    a.region = "CA";
    // Without a regionName the code stands in as the name.
    EXPECT_EQ(a.place(), (NVSetupPlace{NVSetupPlace::Country::of("US"), NVSetupPlace::Region::of("CA", "CA")}));
    a.regionName = "California";
    a.country.reset();
    // A missing country becomes "rather not say" and the region stays, unlike in profileParams(),
    // which sends no region without a country.
    EXPECT_EQ(a.place(),
              (NVSetupPlace{NVSetupPlace::Country::ratherNotSay(), NVSetupPlace::Region::of("CA", "California")}));
}

TEST(NVSetupAnswersTest, ProfileRepliesAndTheirAgeCorrections)
{
    const QJsonObject ok{{"ok", true}, {"saved", true}, {"sent", true}};
    EXPECT_EQ(NVSetupProfileReply::fromJson(ok), (NVSetupProfileReply{true, true, {}, {}, {}}));
    // Both ok and saved are needed, and ok must be a boolean.
    EXPECT_FALSE(NVSetupProfileReply::fromJson({{"ok", true}}));
    EXPECT_FALSE(NVSetupProfileReply::fromJson({{"ok", "true"}, {"saved", true}}));
    // The first flag follows saved, not ok: a reply that is ok but not saved gives false.
    EXPECT_EQ(NVSetupProfileReply::fromJson({{"ok", true}, {"saved", false}, {"message", "Later"}}),
              (NVSetupProfileReply{false, false, {}, QStringLiteral("Later"), {}}));

    // An undefined age leaves out setup_profile altogether, so a listed correction can be tested
    // without its value.
    auto corrected = [&](const QJsonValue& age, const QJsonArray& fields = {"age_group"}) {
        QJsonObject o = ok;
        o["corrected"] = fields;
        if (!age.isUndefined())
            o["setup_profile"] = QJsonObject{{"age_group", age}};
        return NVSetupProfileReply::fromJson(o)->correctedAge;
    };
    // An empty string means the age was corrected to no answer, which "none" and the number 30
    // both give. Nullopt means there is no correction, because the profile is missing or age_group
    // is not in the list.
    EXPECT_EQ(corrected("25-34"), "25-34");
    EXPECT_EQ(corrected("none"), "");
    EXPECT_EQ(corrected(30), "");
    EXPECT_EQ(corrected(QJsonValue(QJsonValue::Undefined)), std::nullopt);
    EXPECT_EQ(corrected("25-34", {"city"}), std::nullopt);
}
