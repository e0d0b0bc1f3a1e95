// The about-me rules as tables: the adult years, the city's cleaning (spaces,
// composition, the length in scalars), the phone check, the change items, the
// summary line, and the reader of the account's reply.
#include "core/account/NVAboutMe.h"
#include "core/account/NVAccountAboutMe.h"
#include "core/l10n/NVText.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace nv;

namespace {
const QDateTime kAboutNow(QDate(2026, 12, 19), QTime(12, 0));
const QString kAboutRegion = QStringLiteral("IN");

QJsonObject aboutObj(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}
} // namespace

TEST(NVAboutMeTest, AdultYearsRunFromEighteenYearsAgoTo1920)
{
    const struct {
        qint64 year;
        bool adult;
    } cases[] = {{2008, true}, {2009, false}, {1920, true}, {1919, false}, {1990, true}};
    for (const auto& c : cases)
        EXPECT_EQ(NVAboutMe::adult(c.year, kAboutNow), c.adult) << c.year;
    const QList<qint64> years = NVAboutMe::adultYears(kAboutNow);
    EXPECT_EQ(years.first(), 2008);
    EXPECT_EQ(years.last(), 1920);
    EXPECT_EQ(years.size(), 2008 - 1920 + 1);
}

TEST(NVAboutMeTest, CityIsCleanedComposedAndCutBySixtyScalars)
{
    const QString flag = QString::fromUtf8("\U0001F1EE\U0001F1F3"); // two scalars, one character
    const struct {
        QString typed;
        std::optional<QString> clean;
    } cases[] = {
        {"  New \n York  ", "New York"},
        {"Pune\t \t City", "Pune City"},
        {" \t \n ", std::nullopt},
        {QString(61, u'a'), QString(60, u'a')},
        {QString(59, u'a') + flag, QString(59, u'a')},
        {QString(58, u'a') + flag, QString(58, u'a') + flag},
        // An accent typed as a combining mark is one letter after composition.
        {QString(59, u'a') + QStringLiteral("e\u0301"), QString(59, u'a') + QStringLiteral("\u00E9")},
        {QStringLiteral("Sa\u0303o Paulo"), QStringLiteral("S\u00E3o Paulo")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVAboutMe::cleanCity(c.typed), c.clean) << c.typed.toStdString();
}

TEST(NVAboutMeTest, PhoneIsEmptyValidInE164OrInvalid)
{
    using K = NVAboutMe::PhoneCheck::Kind;
    const struct {
        const char* typed;
        K kind;
        const char* number;
    } cases[] = {
        {"", K::empty, ""},          {"   ", K::empty, ""},
        {"+44 20 7946 0958", K::valid, "+442079460958"},
        {"98765 43210", K::valid, "+919876543210"}, // national form: the region's dial code
        {"12", K::invalid, ""},      {"call me", K::invalid, ""},
    };
    for (const auto& c : cases) {
        const auto check = NVAboutMe::checkPhone(QString::fromUtf8(c.typed), kAboutRegion);
        EXPECT_EQ(check.kind, c.kind) << c.typed;
        EXPECT_EQ(check.number, QString::fromUtf8(c.number)) << c.typed;
    }
}

TEST(NVAboutMeTest, ChangeItemsHoldOnlyWhatChangedAndNothingWithABadPhone)
{
    const NVAboutMe start{1990, "Pune", "+919876543210", false};
    using Items = QMap<QString, QString>;
    const struct {
        const char* name;
        NVAboutMe form;
        std::optional<Items> items;
    } cases[] = {
        {"unchanged", start, Items{}},
        {"same city, other spaces", {1990, " Pune ", "+91 98765 43210", true}, Items{}},
        {"city cleared", {1990, "  ", "+919876543210", false}, Items{{"city", ""}}},
        {"year cleared", {std::nullopt, "Pune", "+919876543210", false}, Items{{"birth_year", ""}}},
        {"phone cleared", {1990, "Pune", "", false}, Items{{"contact_phone", ""}}},
        {"all new", {1985, "Mumbai", "+442079460958", false},
         Items{{"birth_year", "1985"}, {"city", "Mumbai"}, {"contact_phone", "+442079460958"}}},
        {"bad phone spoils everything", {1985, "Mumbai", "12", false}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.form.changeParams(start, kAboutRegion), c.items) << c.name;
    // From nothing: a phone typed in national form goes out in E.164.
    EXPECT_EQ((NVAboutMe{std::nullopt, "", "98765 43210", false}.changeParams({}, kAboutRegion)),
              (Items{{"contact_phone", "+919876543210"}}));
}

TEST(NVAboutMeTest, SummaryJoinsThePartsThatArePresent)
{
    const QString born = nv::tr(QStringLiteral("dk.about.bornIn"), QStringLiteral("1990"), inLanguage("en"));
    EXPECT_TRUE(born.contains("1990")) << born.toStdString(); // never "1,990"
    const struct {
        std::optional<qint64> year;
        std::optional<QString> city, phone;
        std::optional<QString> line;
    } cases[] = {
        {1990, std::nullopt, std::nullopt, born},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {1990, QString(), "+919876543210", born + QStringLiteral(" \u00B7 +919876543210")},
        {std::nullopt, "Pune", "+919876543210", QStringLiteral("Pune \u00B7 +919876543210")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVAboutMe::summary(c.year, c.city, c.phone, "en"), c.line);
}

TEST(NVAboutMeTest, AccountReplyIsReadStrictly)
{
    const struct {
        const char* json;
        std::optional<NVAccountAboutMe> facts;
    } cases[] = {
        {R"({"ok":true,"known":true,"has_profile":true,"birth_year":1990,"city":" Pune ","contact_phone":"+919876543210","other_apps":true})",
         NVAccountAboutMe{true, 1990, "Pune", "+919876543210", true}},
        {R"({"ok":"1","known":true})", NVAccountAboutMe{}},
        {R"({"ok":true})", std::nullopt},
        {R"({"ok":true,"known":false})", std::nullopt},
        {R"({"ok":true,"known":"true"})", std::nullopt},
        {R"({"ok":false,"known":true})", std::nullopt},
        // Wrong types and shapes are absent: a young year, a year as text, a
        // phone with a space, the switch as text.
        {R"({"ok":true,"known":true,"has_profile":"yes","birth_year":2015,"contact_phone":"+91 9876543210","other_apps":"true"})",
         NVAccountAboutMe{}},
        {R"({"ok":true,"known":true,"birth_year":"1990","city":"   "})", NVAccountAboutMe{}},
        {R"({"ok":true,"known":true,"birth_year":1990.5})", NVAccountAboutMe{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVAccountAboutMe::json(aboutObj(c.json), kAboutNow), c.facts) << c.json;
}
