/*
 * Tests the first settings page in two steps. A table calls the static sub() with a page, facts, a
 * language, an appearance mode and a fixed time, and compares the summary it returns, or its
 * absence. Then a whole page is built over a guard state from the store, and its rows, rules,
 * spoken names and click callback are checked. The table needs no widgets, so odd values such as
 * NaN or an unknown language are tried there.
 */
#include "gui/settings/SettingsFirstPage.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/QuobiLocale.h"
#include "gui/kit/NVHairline.h"
#include "gui/settings/SettingsNavRow.h"
#include "support/GuardStore.h"

#include <gtest/gtest.h>

using namespace nv;
using P = NVSettingsPage;
using Mode = NVAppearance::Mode;

namespace {
// Pins the language to English, so the expected texts do not depend on the language current in the
// test run.
QString en(const char* key, const QuobiStrings::Args& args = {})
{
    return QuobiLocale::text(QString::fromLatin1(key), args, QStringLiteral("en"));
}
} // namespace

TEST(SettingsFirstPageTest, EachRowSummarisesItsArea)
{
    // The moment is fixed and passed to sub(), so "ended a minute ago" and "until" give the same
    // result whenever the test runs.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    using F = SettingsFirstPage::Facts;
    // The starting point is a running engine with 900 for both limits and no alarm. Each case
    // edits only the facts it is about, so a wrong summary points to that edit.
    const auto facts = [](auto&& edit) {
        F f;
        f.engineRunning = true;
        f.ytDaily = 900;
        f.igDaily = 900;
        edit(f);
        return f;
    };
    const QDateTime later = now.addSecs(3600);
    const struct {
        const char* name;
        P page;
        F facts;
        QString language;
        Mode mode;
        // Empty means the row has no summary. Limits show it for 1e300 and NaN, which cannot
        // become a whole number of minutes; 899.9 can, and 899.9 / 60 = 14.998 is cut to 14.
        std::optional<QString> expected;
    } cases[] = {
        {"engine not answering", P::protection, facts([](F& f) { f.engineRunning = false; }), "en", Mode::system,
         en("settings2.needsYou")},
        {"a health alarm", P::protection, facts([](F& f) { f.healthAlarm = true; }), "en", Mode::system,
         en("settings2.needsYou")},
        {"a failed self-test", P::protection, facts([](F& f) { f.selfTestFailed = true; }), "en", Mode::system,
         en("settings2.needsYou")},
        {"all well", P::protection, facts([](F&) {}), "en", Mode::system, en("settings2.on")},
        {"limits truncate", P::limits, facts([](F& f) { f.ytDaily = 899.9; f.igDaily = 60; }), "en", Mode::system,
         en("settings2.limitsSub", {QuobiStrings::Arg::number(14), QuobiStrings::Arg::number(1)})},
        {"a limit past any whole number", P::limits, facts([](F& f) { f.ytDaily = 1e300; }), "en", Mode::system,
         std::nullopt},
        {"no number", P::limits, facts([](F& f) { f.igDaily = NAN; }), "en", Mode::system, std::nullopt},
        {"focus ended a minute ago", P::focus, facts([&](F& f) { f.focusUntil = now.addSecs(-60); }), "en",
         Mode::system, en("settings2.off")},
        {"focus on", P::focus, facts([&](F& f) { f.focusUntil = later; }), "en", Mode::system,
         en("settings.until", {QuobiStrings::Arg::text(NVFormat::hhmm(later))})},
        {"a Deep Focus session runs", P::focus, facts([&](F& f) { f.deepUntil = later; }), "en", Mode::system,
         en("deep.activeTitle", {QuobiStrings::Arg::text(NVFormat::hhmm(later))})},
        {"a session over, a Focus Lock on", P::focus,
         facts([&](F& f) {
             // One second past is already over, so the finished session must not hide the Focus
             // Lock that still runs.
             f.deepUntil = now.addSecs(-1);
             f.focusUntil = later;
         }),
         "en", Mode::system, en("settings.until", {QuobiStrings::Arg::text(NVFormat::hhmm(later))})},
        {"linked without contact", P::account, facts([](F& f) { f.account.linked = true; }), "en", Mode::system,
         std::nullopt},
        {"linked by phone", P::account,
         facts([](F& f) { f.account.linked = true; f.account.phoneMasked = QStringLiteral("+44 ••• 12"); }), "en",
         Mode::system, QStringLiteral("+44 ••• 12")},
        {"signed out", P::account, facts([](F&) {}), "en", Mode::system, en("settings.signIn")},
        {"a build without accounts, whatever the engine's file says", P::account, facts([](F& f) {
             // The account is linked and has a masked address, yet this flag outranks both and the
             // row stays without a summary.
             f.accountsInBuild = false;
             f.account.linked = true;
             f.account.emailMasked = QStringLiteral("s***@example.com");
         }), "en", Mode::system, std::nullopt},
        {"unknown language, light", P::look, facts([](F&) {}), "xx", Mode::light,
         QStringLiteral("xx \u00B7 ") + QuobiLocale::text(QStringLiteral("settings.light"), {}, QStringLiteral("xx"))},
        {"English, dark", P::look, facts([](F&) {}), "en", Mode::dark,
         QStringLiteral("English \u00B7 ") + en("settings.dark")},
        {"help has none", P::help, facts([](F&) {}), "en", Mode::system, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsFirstPage::sub(c.page, c.facts, c.language, c.mode, now), c.expected) << c.name;
}

TEST(SettingsFirstPageTest, SevenRowsWithSixRulesBetweenThem)
{
    test::guard::Store store;
    GuardState& state = store.make();
    // Collects the pages the callback is given; a click on a row reports its page here.
    QList<P> gone;
    SettingsFirstPage page(state, [&](P p) { gone << p; });
    // Rules stand only between rows, so seven rows need 7 - 1 = 6; one above the first or below
    // the last would make this fail.
    EXPECT_EQ(page.findChildren<NVHairline*>().size(), 6);
    const auto rows = page.findChildren<SettingsNavRow*>();
    // Stops the test when the count is wrong, before the single rows are looked at.
    ASSERT_EQ(rows.size(), 7);
    for (SettingsNavRow* row : rows) {
        EXPECT_TRUE(row->hasPlate());
        EXPECT_FALSE(row->title().isEmpty());
    }
    // A row without a summary shows one line and reads its title alone.
    EXPECT_FALSE(page.row(P::help)->sub());
    EXPECT_EQ(page.row(P::help)->accessibleName(), page.row(P::help)->title());
    // With a summary the spoken name is the title, a comma and the summary, so a screen reader
    // gets both lines of the row.
    EXPECT_EQ(page.row(P::limits)->accessibleName(),
              page.row(P::limits)->title() + QStringLiteral(", ") + *page.row(P::limits)->sub());
    page.row(P::advanced)->click();
    EXPECT_EQ(gone, QList<P>{P::advanced});
}
