/*
 * Checks how the status object becomes short lines of text for the user: locale choice first, then
 * clock, weekday and date pieces, then whole lines from make and exam. Expected lines are looked
 * up through QuobiLocale with the same keys, so a change of wording in the string table does not
 * break them.
 */
#include "core/l10n/QuobiLocale.h"
#include "core/study/NVStudyStatusLine.h"

#include "tests/support/JsonText.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace nv::nvstudy_status_line_test {
namespace {

using namespace NVStudyStatusLine;
using test::json;

const QTimeZone berlin("Europe/Berlin");
// Monday 2025-06-02 13:05 in Berlin.
const qint64 kMonday = QDateTime(QDate(2025, 6, 2), QTime(13, 5), berlin).toSecsSinceEpoch();

// QChar::isDigit is true for decimal digits of other scripts too, so the code point check is what
// catches Devanagari ones.
bool allLatinDigits(const QString& s)
{
    for (QChar c : s)
        if (c.isDigit() && c.unicode() > 0x7f)
            return false;
    return true;
}

QString text(const char* key, const QString& a, const QString& b = {})
{
    QuobiStrings::Args args{QuobiStrings::Arg::text(a)};
    if (!b.isEmpty())
        args << QuobiStrings::Arg::text(b);
    return QuobiLocale::text(QString::fromLatin1(key), args, QStringLiteral("en"));
}

TEST(StudyStatusLine, LocalesClocksAndDays)
{
    // The numbers=latn part asks ICU for Latin digits; it belongs to the id only, and the QLocale
    // name below has none.
    EXPECT_EQ(formattingLocaleId("hi"), "hi_IN@numbers=latn");
    EXPECT_EQ(formattingLocaleId("en"), "en_GB");
    EXPECT_EQ(formattingLocaleId("pt-BR"), "pt_BR@numbers=latn");
    EXPECT_EQ(formattingLocale("pt-BR").name(), "pt_BR");

    EXPECT_EQ(clock(kMonday, berlin), "13:05");
    EXPECT_EQ(weekday(kMonday, berlin, "en"), "Mon");
    EXPECT_EQ(weekdayDay(kMonday, berlin, "en"), "Mon 2 Jun");
    EXPECT_EQ(dayName("2025-06-10", "en"), "10 June 2025");
    // A day that is not in ISO form comes back as it went in.
    EXPECT_EQ(dayName("10.06.2025", "en"), "10.06.2025");

    // Hindi words with Latin figures, whatever the locale would draw.
    const QString hiDay = weekdayDay(kMonday, berlin, "hi");
    EXPECT_NE(hiDay, weekdayDay(kMonday, berlin, "en"));
    EXPECT_TRUE(hiDay.contains(u'2'));
    EXPECT_TRUE(allLatinDigits(dayName("2025-06-10", "hi")));
    EXPECT_TRUE(dayName("2025-06-10", "hi").contains("2025"));
    EXPECT_EQ(latinDigits(QStringLiteral("\u0967\u0968:\u0966\u096B")), "12:05");
    EXPECT_EQ(clock(kMonday, berlin), "13:05"); // 24-hour in every language
}

TEST(StudyStatusLine, LinesFromTheStatus)
{
    struct Case {
        const char* status;
        std::optional<QString> line;
    };
    const QString ends = QString::number(kMonday);
    // No line appears unless active is the JSON boolean true and a usable time is there; 1, "true"
    // and a time held as a string do not count.
    const QList<Case> cases{
        {R"({"in_window":true,"ends_at":1})", std::nullopt},
        {R"({"active":1,"in_window":true,"ends_at":1})", std::nullopt},
        {R"({"active":"true","in_window":true,"ends_at":1})", std::nullopt},
        {R"({"active":true,"in_window":true})", std::nullopt},
        {R"({"active":true,"in_window":true,"ends_at":"1749000000"})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(make(json(c.status).toObject(), berlin, "en"), c.line) << c.status;
    const QJsonObject in{{"active", true}, {"in_window", true}, {"ends_at", kMonday}};
    EXPECT_EQ(make(in, berlin, "en"), text("sched2.now", "13:05"));
    // With no ends_at, make falls back to next_start even though in_window is true.
    const QJsonObject next{{"active", true}, {"in_window", true}, {"next_start", kMonday}};
    EXPECT_EQ(make(next, berlin, "en"), text("sched2.next", "Mon", "13:05"));
    EXPECT_EQ(make(next, berlin, "hi"),
              QuobiLocale::text("sched2.next", {QuobiStrings::Arg::text(weekday(kMonday, berlin, "hi")),
                                                QuobiStrings::Arg::text("13:05")},
                                "hi"));

    EXPECT_EQ(exam(json(R"({"exam":{"day":"2025-06-10"}})").toObject(), berlin, "en"),
              text("study.exam", "10 June 2025"));
    // The exam line needs day as a string; until alone or a number as day gives no line.
    EXPECT_EQ(exam(json(R"({"exam":{"until":5}})").toObject(), berlin, "en"), std::nullopt);
    EXPECT_EQ(exam(json(R"({"exam":{"day":5}})").toObject(), berlin, "en"), std::nullopt);
}

} // namespace
} // namespace nv::nvstudy_status_line_test
