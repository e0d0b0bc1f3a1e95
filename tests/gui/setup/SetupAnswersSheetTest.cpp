/*
 * Checks the sheet where the person sets a level for each category and a gender, from opening to
 * saving. The sheet starts from the stored answers or a default card and moves to the engine's
 * levels when the category list arrives, unless a slider was already moved. Saving sends the
 * changed levels through CategoryDesk first and stores the answers through SetupDesk afterwards;
 * with nothing to send it stores at once. The tests therefore look both at the requests the
 * simulated engine received and at the answers the desk ends up with.
 */
#include "gui/setup/SetupAnswersSheet.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/setupdesks/SetupSim.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/QuobiSegmentedBar.h"
#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVTitleRuns.h"
#include "gui/setup/SetupAgeSheet.h"
#include "gui/setup/NVSetupRail.h"
#include "gui/setup/NVSetupSliderRow.h"
#include "support/Screens.h"
#include "support/TempDir.h"
#include "support/TextSizeLooks.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::SetupSim;

namespace {

const QString kRules = QStringLiteral("rules");
const QString kLevel = QStringLiteral("category-level");

// Social is 3 here while tests put the engine at another level, so a slider's position tells which
// source it came from.
NVSetupAnswers sheetAnswers()
{
    NVSetupAnswers a;
    a.strictness = QStringLiteral("balanced");
    a.gender = NVSetupGender::f;
    a.levels = {{QStringLiteral("social"), 3}, {QStringLiteral("gaming"), 4}};
    a.answeredAt = 1750000000;
    return a;
}

void startAt(SetupSim& sim, const QString& id, qint64 level)
{
    auto c = sim.setup.category(id);
    c.level = level;
    sim.setup.setCategory(id, c);
}

// The two desks over the test's own preferences file, talking to the stand-in.
struct SheetDesks {
    // The preferences are built from dir, and the desk keeps a pointer to them, so the order of
    // the members below matters both for building and for destruction.
    SheetDesks() : prefs(dir.filePath(QStringLiteral("prefs.json"))), setup(&prefs, SetupDesk::liveBackend()),
              categories(CategoryDesk::liveBackend())
    {
    }
    // The defaults of 900 and 600 seconds would give the card "light", which differs from the
    // "balanced" in sheetAnswers(). A test can thus tell a kept card from a newly worked out one.
    std::unique_ptr<SetupAnswersSheet> sheet(double yt = 900, double ig = 600)
    {
        auto s = std::make_unique<SetupAnswersSheet>(
            setup, categories, [yt, ig] { return std::pair{yt, ig}; }, [] { return qint64(48); });
        s->show();
        return s;
    }
    test::TempDir dir;
    Prefs prefs;
    SetupDesk setup;
    CategoryDesk categories;
};

// Gives an empty text both when the category has no note and when the note lacks that part, so an
// empty result stands for "not shown" in either case.
QString noteText(SetupAnswersSheet& sheet, const QString& id, const char* part)
{
    QWidget* note = sheet.note(id);
    if (!note)
        return {};
    auto* label = note->findChild<QLabel*>(QString::fromLatin1(part));
    return label ? label->text() : QString();
}

} // namespace

// The sheets name the product as it is shown, "Norvale Test" in the test
// edition; the answers sheet's title is read as a heading.
TEST(SetupAnswersSheetTest, TheSheetsNameTheEditionAndTheTitleIsAHeading)
{
    SetupSim sim;
    SheetDesks d;
    const auto shows = [](QWidget& w, const QString& text) {
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == text)
                return true;
        return false;
    };
    for (const bool testEdition : {false, true}) {
        // The edition is set before the sheets are built, since they are expected to carry its
        // name from the start.
        DemoTestBuild::setState(testEdition ? std::optional(DemoTestBuild::Case::accepted) : std::nullopt);
        const QString name = testEdition ? QStringLiteral("Norvale Test") : QStringLiteral("Norvale");
        auto sheet = d.sheet();
        EXPECT_TRUE(shows(*sheet, "Move each slider to how often it pulls you in. The line under it is what " + name +
                                      " will allow."))
            << name.toStdString();
        auto* title = sheet->findChild<NVTitleRuns*>();
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->isHeading());
        EXPECT_TRUE(title->accessibleDescription().isEmpty());

        SetupAgeSheet age(d.setup);
        age.show();
        EXPECT_TRUE(shows(age, "Changing these answers moves no slider and no limit. They only change what " + name +
                                   " suggests."))
            << name.toStdString();
        EXPECT_EQ(age.saveButton()->text(), "Save");
        // The layout is measured only with the longer name, "Norvale Test", as it needs the most
        // room. Both sheets stay open while the text size changes, so they must adapt in place.
        if (testEdition) {
            for (const test::TextSizeLook& look : test::textSizeLooks()) {
                if (look.dark)
                    continue;
                NVAppearance::shared().setTextSize(look.size);
                QTest::qWait(100);
                const QStringList faults = test::layoutFaults(sheet.get()) + test::layoutFaults(&age);
                EXPECT_TRUE(faults.isEmpty()) << look.name << ": " << faults.join(u'\n').toStdString();
                test::saveScreen(sheet.get(), QStringLiteral("setup-answers-sheet-test-edition-") + look.name);
                test::saveScreen(&age, QStringLiteral("setup-age-sheet-test-edition-") + look.name);
            }
            // The appearance is shared by the whole program; without this the following tests
            // would run at the last size of the loop.
            NVAppearance::shared().setTextSize(DynamicTypeSize::large);
        }
    }
    // The edition is global as well and must be put back for the tests after this one.
    DemoTestBuild::setState(std::nullopt);
}

TEST(SetupAnswersSheetTest, StrictnessAndStartLevels)
{
    struct Case {
        double yt, ig;
        const char* card;
    };
    // The larger of the two limits decides: below 600 seconds is "strict", from 600 to 899
    // "balanced", from 900 on "light". So 300 and 900 give "light", and 599 misses "balanced" by
    // one second.
    for (const Case& c : {Case{599, 0, "strict"}, Case{600, 0, "balanced"}, Case{899, 0, "balanced"},
                          Case{0, 900, "light"}, Case{300, 900, "light"}})
        EXPECT_EQ(SetupAnswersSheet::strictness(c.yt, c.ig), QString::fromLatin1(c.card)) << c.yt << " " << c.ig;

    const NVSetupTable& table = SetupDesk::fallback();
    // The list holds social alone, at level 1. That leaves gaming to the answers and news to the
    // card, one category for each source.
    NVCategoryList list;
    NVCategoryStatus social;
    social.id = QStringLiteral("social");
    social.level = 1;
    list.items << social;
    // In force wins, then the answers, then the answers' card; without answers the balanced card.
    const auto withAnswers = SetupAnswersSheet::startLevels(table, sheetAnswers(), list);
    EXPECT_EQ(withAnswers.value("social"), 1);
    EXPECT_EQ(withAnswers.value("gaming"), 4);
    EXPECT_EQ(withAnswers.value("news"), table.start("news", QStringLiteral("balanced"), NVSetupGender::f));
    // The result has an entry for each slider of the table, including those that neither the list
    // nor the answers mention.
    EXPECT_EQ(withAnswers.size(), table.sliders().size());
    const auto none = SetupAnswersSheet::startLevels(table, std::nullopt, std::nullopt);
    EXPECT_EQ(none.value("gaming"), table.start("gaming", QStringLiteral("balanced"), std::nullopt));

    // Only categories the engine holds, and only where the level differs, are sent; clamped.
    QMap<QString, qint64> levels = withAnswers;
    // Social goes from 1 to 9 and is sent as 5, the highest level. Gaming is changed too but is
    // not in the engine's list, so it is not sent and one change remains.
    levels["social"] = 9;
    levels["gaming"] = 0;
    const auto sent = SetupAnswersSheet::changes(table, levels, list);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].first.id, "social");
    EXPECT_EQ(sent[0].second, 5);
    // Without a list there is nothing to compare with, so no change is sent at all.
    EXPECT_TRUE(SetupAnswersSheet::changes(table, levels, std::nullopt).isEmpty());
}

// A sign-out while the engine takes the new levels still stores the answers
// the person saved, with every level of the batch sent and its outcome said.
TEST(SetupAnswersSheetTest, ASignOutDuringTheSaveStillStoresTheAnswers)
{
    // Both categories start at 2 and are moved to 5, which makes a batch of two requests. The
    // sign-out falls between the start of that batch and its end.
    SetupSim sim;
    startAt(sim, "social", 2);
    startAt(sim, "gaming", 2);
    SheetDesks d;
    d.setup.save(sheetAnswers());
    auto sheet = d.sheet();
    d.categories.refresh();
    // Moving a slider before the list arrives would keep the sheet at the answers' levels, so the
    // test waits until the engine's 2 is shown.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->row("social") && sheet->row("social")->level() == 2; }, 5000));
    for (const char* id : {"social", "gaming"}) {
        NVSetupRail* rail = sheet->row(QString::fromLatin1(id))->rail();
        rail->setFocus();
        QTest::keyClick(rail, Qt::Key_End);
    }
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    // Makes sure that the engine is still being asked; otherwise the sign-out below would come
    // after the save and test nothing.
    ASSERT_TRUE(d.categories.busy());
    // As the application does when the account file says signed out.
    d.setup.signedOut();
    // The stored answers had gaming at 4, so a 5 can only come from this save.
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.setup.answers()->levels.value("gaming") == 5; }, 10000));
    EXPECT_EQ(d.setup.answers()->levels.value("social"), 5);
    EXPECT_EQ(sim.sent(kRules, kLevel).size(), 2);
    EXPECT_FALSE(d.categories.busy());
    EXPECT_TRUE(d.categories.levelStatus().has_value());
}

// Follows one slider from the stored level to the engine's level, through the keyboard, and on to
// the request and the stored answers.
TEST(SetupAnswersSheetTest, TakesTheLevelsInForceAndSendsThemBeforeStoringTheAnswers)
{
    SetupSim sim;
    startAt(sim, "social", 2);
    SheetDesks d;
    d.setup.save(sheetAnswers());
    auto sheet = d.sheet();
    // No list yet: the answers' levels.
    EXPECT_EQ(sheet->row("social")->level(), 3);
    EXPECT_EQ(sheet->genderBar()->selection(), QVariant(QStringLiteral("f")));

    // The list arrives before any slider moved: the sheet takes the levels in force.
    d.categories.refresh();
    // The row is looked up again on each try, so the check also works when the arriving list makes
    // the sheet build its rows anew.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->row("social") && sheet->row("social")->level() == 2; }, 5000));
    // A slider that stands at the level in force has no note; notes appear only for a difference.
    EXPECT_EQ(sheet->note("social"), nullptr);

    NVSetupRail* rail = sheet->row("social")->rail();
    rail->setFocus();
    // Two steps right go from 2 to 4, above the level in force, so the note says stricter. Home
    // then goes below 2 and the note changes to looser.
    QTest::keyClick(rail, Qt::Key_Right);
    QTest::keyClick(rail, Qt::Key_Right);
    EXPECT_EQ(noteText(*sheet, "social", "change"), nv::tr(QStringLiteral("mac.cat.stricter")));
    QTest::keyClick(rail, Qt::Key_Home);
    EXPECT_EQ(noteText(*sheet, "social", "change"), nv::tr(QStringLiteral("mac.cat.looser")));
    // End goes to 5 and Page Down takes one step back, so the slider ends at 4, the level expected
    // from here on.
    QTest::keyClick(rail, Qt::Key_End);
    QTest::keyClick(rail, Qt::Key_PageDown); // 4
    EXPECT_TRUE(sheet->touched());
    // A later list does not replace a moved slider.
    d.categories.refresh();
    // Nothing visible should happen, so there is no condition to wait for; the pause gives the
    // second list time to arrive.
    QTest::qWait(200);
    EXPECT_EQ(sheet->row("social")->level(), 4);

    // Pick a gender with the mouse, then Return saves.
    for (NVChoiceButton* b : sheet->genderBar()->segments())
        if (b->text() == nv::trEn(QStringLiteral("gender.x"), QStringLiteral("Other")))
            QTest::mouseClick(b, Qt::LeftButton);
    NVScope::on(sheet.get()).set({.dark = true});
    test::saveScreen(sheet.get(), QStringLiteral("setup-answers-sheet-dark"));
    NVScope::on(sheet.get()).set({});
    test::saveScreen(sheet.get(), QStringLiteral("setup-answers-sheet"));
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    // The sheet closes at once while the engine is still busy. The answers follow only when the
    // batch is done, so their level is waited for.
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(d.categories.busy());
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.setup.answers()->levels.value("social") == 4; }, 10000));
    const auto levelRequests = sim.sent(kRules, kLevel);
    // Gaming was not moved away from the level in force, so social is the only category in the
    // requests.
    ASSERT_EQ(levelRequests.size(), 1);
    EXPECT_EQ(levelRequests[0].items.value("cat"), "social");
    EXPECT_EQ(levelRequests[0].items.value("level"), "4");
    EXPECT_TRUE(d.categories.levelStatus().has_value());
    EXPECT_EQ(d.setup.answers()->gender, NVSetupGender::x);
    // Limits of 900 and 600 would give "light", so this shows that saving does not work out a new
    // card when one is stored.
    EXPECT_EQ(d.setup.answers()->strictness, "balanced"); // the stored card stays
}

// Covers a level that was lowered but is not yet in force, and the sheet's offer to keep the
// present one.
TEST(SetupAnswersSheetTest, AWaitingLooseningOffersKeepAndCancelForgetsItsOutcome)
{
    SetupSim sim;
    // 86400 seconds are a whole day, so the lower level is certain to be still waiting while the
    // test runs.
    sim.setup.setLooseningDelay(86400);
    startAt(sim, "gaming", 4);
    SheetDesks d;
    d.categories.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.categories.list().has_value(); }, 5000));
    // Loosen gaming so a lower level waits.
    d.categories.setLevels({{*d.categories.list()->item("gaming"), 2}}, SetupDesk::fallback(), {});
    // The desk must be idle before the sheet opens, so that the pending level is in the list the
    // sheet starts from.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !d.categories.busy(); }, 10000));
    ASSERT_TRUE(d.categories.list()->item("gaming")->pending);

    // No answers stored: the start is the engine's levels, no gender chosen.
    auto sheet = d.sheet();
    // An invalid selection means that no segment is chosen, which is different from choosing
    // "rather not say".
    EXPECT_FALSE(sheet->genderBar()->selection().isValid());
    EXPECT_FALSE(noteText(*sheet, "gaming", "waiting").isEmpty());
    auto* keep = sheet->note("gaming")->findChild<NVButton*>(QStringLiteral("keep"));
    ASSERT_NE(keep, nullptr);
    keep->click();
    // The engine has to confirm the keep first; then the outcome takes the place of the waiting
    // text in the same note.
    ASSERT_TRUE(nv::test::waitUntil([&] { return !noteText(*sheet, "gaming", "kept").isEmpty(); }, 10000));
    EXPECT_TRUE(noteText(*sheet, "gaming", "waiting").isEmpty());

    // Escape cancels: nothing stored, the keep outcome forgotten.
    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
    // The outcome is held by the desk, which outlives the sheet. If cancelling did not clear it,
    // the next sheet would open with an old message.
    EXPECT_TRUE(d.categories.keepStatus().isEmpty());
    EXPECT_FALSE(d.setup.answers());

    // Saving without changes stores at once, asks the engine nothing, with no
    // gender as "rather not say" and the card of the larger daily limit.
    auto again = d.sheet(300, 540);
    // Levels were already changed earlier in this test, so the number of requests is compared with
    // the count before the save and not with zero.
    const qsizetype asked = sim.sent(kRules, kLevel).size();
    again->saveButton()->click();
    // Checked without waiting: with no level to send, the answers are stored within the click
    // itself.
    ASSERT_TRUE(d.setup.answers());
    EXPECT_EQ(sim.sent(kRules, kLevel).size(), asked);
    EXPECT_EQ(d.setup.answers()->gender, NVSetupGender::notSaid);
    // No card is stored, so it is worked out from 300 and 540 seconds. The larger, 540, is below
    // 600 and gives "strict".
    EXPECT_EQ(d.setup.answers()->strictness, "strict");
}
