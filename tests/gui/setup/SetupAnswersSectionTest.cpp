/*
 * Checks the settings section that shows the setup answers and lets the person change or remove
 * them. Most tests start a simulated engine, put a SetupDesk and a CategoryDesk over temporary
 * preferences, then press the section's buttons or its sheets and read the result back from the
 * desk. The desk's answers can be checked straight after a press, but the rows are rebuilt later
 * through the event loop, so checks on labels and buttons after a change often wait. Later tests
 * cover a full disk, row heights after a rebuild, and the facts kept by the account.
 */
#include "gui/setup/SetupAnswersSection.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/base/SaveTrouble.h"
#include "core/l10n/NVText.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupPlaceText.h"
#include "core/setupdesks/SetupDesk.h"
#include "core/setupdesks/SetupSim.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/setup/NVAboutChip.h"
#include "gui/setup/SetupAgeSheet.h"
#include "gui/setup/SetupPlaceSheet.h"
#include "support/AboutSim.h"
#include "support/Screens.h"
#include "support/TextSizeLooks.h"
#include "support/LayoutFaults.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using test::SetupSim;

namespace {

// The common starting answers. Tests change single fields of a copy and compare against a fresh
// stored() to show that the other fields were left alone.
NVSetupAnswers stored()
{
    NVSetupAnswers a;
    a.strictness = QStringLiteral("balanced");
    a.gender = NVSetupGender::f;
    a.levels = {{QStringLiteral("social"), 2}, {QStringLiteral("gaming"), 4}};
    a.answeredAt = 1750000000;
    a.aboutYou = true;
    a.ageGroup = QStringLiteral("25-34");
    a.country = QStringLiteral("DE");
    return a;
}

// Members are built in the order they are declared further down: the directory, then the
// preferences file inside it, then the desk that keeps a pointer to those preferences. Destruction
// runs backwards, so reordering them would leave the desk with a dangling pointer.
struct Desks {
    Desks() : prefs(dir.filePath(QStringLiteral("prefs.json"))), setup(&prefs, SetupDesk::liveBackend()),
              categories(CategoryDesk::liveBackend())
    {
    }
    // Gives the section fixed limits of 900 seconds each and a fixed 48 from the second callback.
    // The section refers to the desks, so it must be destroyed before this struct.
    std::unique_ptr<SetupAnswersSection> section()
    {
        auto s = std::make_unique<SetupAnswersSection>(
            setup, categories, [] { return std::pair{900.0, 900.0}; }, [] { return qint64(48); });
        s->resize(720, 640);
        s->show();
        return s;
    }
    test::TempDir dir;
    Prefs prefs;
    SetupDesk setup;
    CategoryDesk categories;
};

// Looks for an exact text in both kinds of text widget the section uses. isHidden() is true only
// for a widget that was itself hidden, so a label inside a hidden parent still counts as shown.
bool shows(QWidget* w, const QString& text)
{
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->text() == text && !l->isHidden())
            return true;
    for (NVRunsText* r : w->findChildren<NVRunsText*>())
        if (r->text() == text && !r->isHidden())
            return true;
    return false;
}

// Keys reach a sheet's shortcuts only while its window is the active one.
bool active(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Returns null when no sheet is open or the open one is of another type. The window is made active
// first, because the tests go on to send Return and Escape to it.
template <typename Sheet>
Sheet* opened(SetupAnswersSection& section)
{
    auto* sheet = qobject_cast<Sheet*>(section.openSheet());
    if (sheet) {
        EXPECT_TRUE(active(sheet));
    }
    return sheet;
}

} // namespace

// Starts with nothing stored: the section offers no removal, only a button to set the answers, and
// saving the untouched sheet is enough to create them.
TEST(SetupAnswersSectionTest, WithoutAnswersTheSheetCreatesThem)
{
    SetupSim sim;
    Desks d;
    auto section = d.section();
    EXPECT_TRUE(shows(section.get(), QStringLiteral("No setup answers on this computer")));
    EXPECT_EQ(section->button(QStringLiteral("nv.set.gender.remove")), nullptr);
    section->button(QStringLiteral("nv.set.setupAnswers.set"))->click();
    auto* sheet = opened<SetupAnswersSheet>(*section);
    ASSERT_NE(sheet, nullptr);
    // Return saves without a slider having moved. The card comes from the limits given to the
    // section: 900 seconds each is "light".
    QTest::keyClick(sheet, Qt::Key_Return);
    ASSERT_TRUE(d.setup.answers());
    EXPECT_EQ(d.setup.answers()->strictness, "light");
    // The answers are stored at once, but the rows for them appear only when the section rebuilds,
    // so both the new button and the disappearance of the old text are waited for.
    ASSERT_TRUE(nv::test::waitUntil([&] { return section->button(QStringLiteral("nv.set.categories.change")); }, 2000));
    EXPECT_TRUE(nv::test::waitUntil([&] { return !shows(section.get(), QStringLiteral("No setup answers on this computer")); }, 2000));
}

TEST(SetupAnswersSectionTest, RowsShowTheAnswersAndChangeThemThroughTheDesk)
{
    SetupSim sim;
    // The engine holds level 4 for social while stored() says 2, so the summary below shows which
    // of the two was used.
    auto social = sim.setup.category(QStringLiteral("social"));
    social.level = 4;
    sim.setup.setCategory(QStringLiteral("social"), social);
    Desks d;
    d.setup.save(stored());
    auto section = d.section();
    // The engine's level wins over the stored answer in the summary.
    ASSERT_TRUE(nv::test::waitUntil([&] { return d.categories.list().has_value(); }, 5000));
    // The stored levels are passed in, yet the summary must begin with the name of level 4. This
    // holds only once the category list has arrived, hence the wait above.
    const QString summary = SetupAnswersSection::summary(d.setup, d.categories, d.setup.answers()->levels);
    EXPECT_TRUE(summary.startsWith(QStringLiteral("Social media: ") + d.setup.table().levels[4].name))
        << summary.toStdString();
    // The band is stored as "25-34" with a hyphen but shown with an en dash.
    EXPECT_TRUE(shows(section.get(), QStringLiteral("25\u201334")));
    EXPECT_TRUE(shows(section.get(), QStringLiteral("Germany")));


    // Removing one answer turns it into "not said" and leaves the levels as they were; its button
    // goes away with the next rebuild.
    section->button(QStringLiteral("nv.set.gender.remove"))->click();
    EXPECT_EQ(d.setup.answers()->gender, NVSetupGender::notSaid);
    EXPECT_EQ(d.setup.answers()->levels, stored().levels);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !section->button(QStringLiteral("nv.set.gender.remove")); }, 2000));

    // The name behaves differently from the gender: its button stays but is disabled, and the
    // row's text says that the name was removed.
    section->button(QStringLiteral("nv.set.name.remove"))->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return section->button(QStringLiteral("nv.set.name.remove")) &&
                                              !section->button(QStringLiteral("nv.set.name.remove"))->isEnabled(); },
                                2000));
    EXPECT_TRUE(shows(section.get(), QStringLiteral("Removed. Your account keeps no name.")));

    section->button(QStringLiteral("nv.set.place.remove"))->click();
    EXPECT_FALSE(d.setup.answers()->country);
    EXPECT_EQ(d.setup.answers()->ageGroup, "25-34"); // the other answer stays
}

// Walks the age sheet through its ways out: Return on an untouched sheet, Escape after a choice,
// and the save button after a choice.
TEST(SetupAnswersSectionTest, TheAgeSheetStoresOnlyAChangedBand)
{
    SetupSim sim;
    Desks d;
    // The band "25-34" stays in the answers while the flag is off, which separates a band that is
    // stored from one that counts.
    NVSetupAnswers off = stored();
    off.aboutYou = false;
    d.setup.save(off);
    auto section = d.section();
    // About-you answers off: the stored band does not count.
    EXPECT_TRUE(shows(section.get(), QStringLiteral("Rather not say")));
    section->button(QStringLiteral("nv.set.age.change"))->click();
    auto* sheet = opened<SetupAgeSheet>(*section);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->age(), NVSetupAge::notSaid);
    EXPECT_TRUE(sheet->chips().last()->chosen());
    // The spoken name uses words in place of the dash, so that a screen reader reads it as a
    // range.
    EXPECT_EQ(sheet->chips().first()->accessibleName(), "18 to 24");
    // Saving "rather not say" with the flag off still stores: the flag turns on.
    QTest::keyClick(sheet, Qt::Key_Return);
    // The old band is gone as well: turning the flag on must not bring "25-34" back when the
    // person chose not to say.
    EXPECT_EQ(d.setup.answers()->aboutYou, true);
    EXPECT_FALSE(d.setup.answers()->ageGroup);

    // The sheet is fetched again after each opening, since the earlier pointer belongs to a sheet
    // that was already closed.
    section->button(QStringLiteral("nv.set.age.change"))->click();
    sheet = opened<SetupAgeSheet>(*section);
    // Only one chip can be chosen: picking the fourth clears "rather not say", the last one.
    QTest::mouseClick(sheet->chips().at(3), Qt::LeftButton);
    EXPECT_TRUE(sheet->chips().at(3)->chosen());
    EXPECT_FALSE(sheet->chips().last()->chosen());
    test::saveScreen(sheet, QStringLiteral("setup-age-sheet"));
    // Escape drops the choice; the desk and the next opening of the sheet must both still show no
    // band.
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(d.setup.answers()->ageGroup);
    section->button(QStringLiteral("nv.set.age.change"))->click();
    sheet = opened<SetupAgeSheet>(*section);
    EXPECT_EQ(sheet->age(), NVSetupAge::notSaid); // Cancel kept nothing
    // choose() sets the band without a mouse, and the button then stores it, which covers the
    // other way to save besides Return.
    sheet->choose(NVSetupAge::a45plus);
    sheet->saveButton()->click();
    EXPECT_EQ(d.setup.answers()->ageGroup, "45+");
}

// Return and Escape mean different things depending on where the focus is. In the open list they
// act on the list, and on the sheet itself Return saves, so each key is sent to a chosen widget.
TEST(SetupAnswersSectionTest, ThePlaceSheetPicksACountryFromTheKeyboard)
{
    SetupSim sim;
    Desks d;
    NVSetupAnswers a = stored();
    // With a stored country the locale would not be consulted, so it is removed before startPlace
    // is asked.
    a.country.reset();
    d.setup.save(a);
    // No stored country: the locale's own, or not set when the locale names none.
    EXPECT_EQ(SetupPlaceSheet::startPlace(d.setup, QLocale(QLocale::French, QLocale::Canada)).country,
              NVSetupPlace::Country::of(QStringLiteral("CA")));
    EXPECT_EQ(SetupPlaceSheet::startPlace(d.setup, QLocale::c()).country, NVSetupPlace::Country::notSet());

    // The sheet is built directly with an Austrian locale, so the result does not depend on the
    // computer the test runs on.
    SetupPlaceSheet sheet(d.setup, QLocale(QLocale::German, QLocale::Austria));
    sheet.show();
    ASSERT_TRUE(active(&sheet));
    EXPECT_EQ(sheet.placeLabel()->text(), "Austria");
    QTest::mouseClick(sheet.changeButton(), Qt::LeftButton);
    ASSERT_TRUE(sheet.pickerOpen());
    EXPECT_FALSE(sheet.search()->hasFocus()); // only a click or Tab puts the keys there
    // The keys are sent to the search field itself, so they arrive although it has no focus. "fra"
    // narrows the list until France is its first match.
    QTest::keyClicks(sheet.search(), QStringLiteral("fra"));
    test::saveScreen(&sheet, QStringLiteral("setup-place-picker"));
    // Return in the list picks the first match; it neither saves nor closes the sheet.
    QTest::keyClick(sheet.list(), Qt::Key_Return);
    EXPECT_FALSE(sheet.pickerOpen());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.place().country, NVSetupPlace::Country::of(QStringLiteral("FR")));
    // The spoken form puts the row's name before the country, so the label makes sense when heard
    // alone.
    EXPECT_EQ(NVSetupPlaceText::spoken(sheet.place()), NVSetupCopy::rowPlace() + ": France");

    // Escape in the list closes only the list; "rather not say" is first in it.
    sheet.openPicker();
    // Escape is sent from the search field this time: it too belongs to the open list and must not
    // reject the sheet.
    QTest::keyClick(sheet.search(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.pickerOpen());
    EXPECT_TRUE(sheet.isVisible());
    sheet.openPicker();
    // Row 0 is a real choice of its own. It gives ratherNotSay(), which is not the same value as
    // notSet().
    sheet.list()->setCurrentRow(0);
    QTest::keyClick(sheet.list(), Qt::Key_Return);
    EXPECT_EQ(sheet.place().country, NVSetupPlace::Country::ratherNotSay());
    sheet.setCountry(QStringLiteral("FR"));

    // With the list closed, Return on the sheet accepts it and stores the country; the age band
    // from stored() must survive that.
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(d.setup.answers()->country, "FR");
    EXPECT_EQ(d.setup.answers()->ageGroup, "25-34");
}

// Follows the status line through its states: no line without answers, then saved on this
// computer, then saved to the account once the hand-over has finished.
TEST(SetupAnswersSectionTest, StatusLineSaysWhereTheAnswersAre)
{
    SetupSim sim;
    Desks d;
    EXPECT_FALSE(SetupAnswersSection::statusLine(d.setup));
    d.setup.save(stored());
    EXPECT_EQ(SetupAnswersSection::statusLine(d.setup),
              "Saved on this computer. They go to your account when Norvale can reach it.");
    // The callback comes later through the event loop. done is captured by reference and must
    // outlive it, so the test waits here before going on.
    bool done = false;
    d.setup.handOver([&](const auto&) { done = true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return done; }, 10000));
    EXPECT_EQ(SetupAnswersSection::statusLine(d.setup), "Saved to your account.");

    // The name row has two lines only: the removal is the section's own
    // memory, so a stored empty name or a new section offers it again.
    auto section = d.section();
    EXPECT_TRUE(shows(section.get(), "Saved to your account."));
    EXPECT_TRUE(shows(section.get(), "Only for greetings. It goes to your account with your answers."));
    EXPECT_FALSE(shows(section.get(), "None given. A name is only for greetings and goes to your account with your answers."));
    EXPECT_TRUE(section->button(QStringLiteral("nv.set.name.remove"))->isEnabled());
    // The looks are built with their own sections over the same desks. Only faults that name the
    // name row fail this test; other rows are left out of it.
    const QStringList faults = test::faultsInEveryLook(
        [&](QWidget* window) {
            return new SetupAnswersSection(
                d.setup, d.categories, [] { return std::pair{900.0, 900.0}; }, [] { return qint64(48); }, window);
        },
        720, QStringLiteral("setup-answers-name"));
    // The name row is whole in every look.
    for (const QString& fault : faults)
        EXPECT_FALSE(fault.contains(u"Your name") || fault.contains(u"Only for greetings")) << fault.toStdString();
    // Removes the name through the desk and not through the button. A section built afterwards
    // knows nothing of that, so it shows the usual text and an enabled button.
    d.setup.removeName();
    auto again = d.section();
    EXPECT_TRUE(shows(again.get(), "Only for greetings. It goes to your account with your answers."));
    EXPECT_FALSE(shows(again.get(), "Removed. Your account keeps no name."));
    EXPECT_TRUE(again->button(QStringLiteral("nv.set.name.remove"))->isEnabled());
}

// Rows built anew while the section is on screen (a desk's answer arriving)
// count at once: the height the section asks for at a 720-wide window holds
// every text at its height for its width, inside its row, at both text sizes.
TEST(SetupAnswersSectionTest, RowsBuiltAnewAreMeasuredWhole)
{
    // Each look gets a new window, shows the section first and only then causes the rebuild,
    // because rows made while on screen are the case being measured.
    SetupSim sim;
    Desks d;
    d.setup.save(stored());
    AppFonts::registerAll();
    // The heights of a row's title and of a value beside it, in each look: rows
    // made anew take the window's text size too.
    QList<int> titles, values;
    // Dark looks are skipped since colour does not change heights. The two light ones remain, and
    // the size checks at the end count on exactly two.
    for (const test::TextSizeLook& look : test::textSizeLooks()) {
        if (look.dark)
            continue;
        QWidget window;
        nvFill(&window, NVRoleKey::canvas);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* section = new SetupAnswersSection(
            d.setup, d.categories, [] { return std::pair{900.0, 900.0}; }, [] { return qint64(48); }, &window);
        column->addWidget(section);
        nvRoot(&window, look.size);
        window.resize(720, 900);
        window.show();
        QCoreApplication::processEvents();
        // Saving the same answers again is enough to make the section build its rows anew while it
        // is visible.
        d.setup.save(stored());
        // The height is asked for right after the save and the layout is activated by hand.
        // Letting the event loop run first would hide a section that reports the height of its old
        // rows.
        window.resize(720, window.heightForWidth(720));
        window.layout()->activate();
        QStringList faults = test::layoutFaults(&window);
        // Collects one title height per look. If the row were missing or appeared twice, the list
        // would not have two entries and the check below would stop the test.
        for (NVRunsText* text : section->findChildren<NVRunsText*>())
            if (text->text() == "You are" && text->isVisibleTo(&window))
                titles << text->sizeHint().height();
        for (QLabel* label : section->findChildren<QLabel*>())
            if (label->text() == "A woman" && label->isVisibleTo(&window))
                values << label->sizeHint().height();
        QList<QWidget*> texts;
        for (QLabel* label : section->findChildren<QLabel*>())
            texts << label;
        for (NVRunsText* text : section->findChildren<NVRunsText*>())
            texts << text;
        for (QWidget* text : texts) {
            // Only visible texts that wrap are measured; for others heightForWidth() gives no
            // height to compare with.
            if (!text->isVisibleTo(&window) || !text->hasHeightForWidth())
                continue;
            const QString name = test::faultName(text);
            if (text->height() < text->heightForWidth(text->width()))
                faults << name + QStringLiteral(" is shorter than its height for its width");
            // Climbs from the text to the settings row around it. A text outside such a row is
            // held against the section itself.
            QWidget* row = text->parentWidget();
            while (row && !qobject_cast<NVSettingsRow*>(row) && row != section)
                row = row->parentWidget();
            // The text's rectangle is moved into the row's coordinates first, as its own position
            // is relative to its direct parent.
            if (!row->rect().contains(QRect(text->mapTo(row, QPoint(0, 0)), text->size())))
                faults << name + QStringLiteral(" runs out of its row");
        }
        EXPECT_TRUE(faults.isEmpty()) << look.name << ": " << faults.join(u'\n').toStdString();
        test::saveScreen(&window, QStringLiteral("setup-answers-rebuilt-") + QString::fromLatin1(look.name));
    }
    ASSERT_EQ(titles.size(), 2);
    ASSERT_EQ(values.size(), 2);
    // Relies on textSizeLooks() listing the smaller size first. Equal heights would mean that the
    // rebuilt rows ignored the window's text size.
    EXPECT_GT(titles[1], titles[0]);
    EXPECT_GT(values[1], values[0]);
}

// Answers given while the disk is full are not called saved until the disk
// has taken them; then the section says so by itself.
TEST(SetupAnswersSectionTest, AnswersTheFullDiskRefusedAreNotCalledSavedUntilItTakesThem)
{
    SetupSim sim;
    test::TempDir dir;
    // Declared after dir, so it is destroyed before the directory it lies in. Where such a disk
    // cannot be mounted the test is skipped, not failed.
    test::SmallDisk disk(dir.filePath(QStringLiteral("disk")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    Prefs prefs(disk.folder() + QStringLiteral("/prefs.json"));
    SetupDesk setup(&prefs, SetupDesk::liveBackend());
    CategoryDesk categories(CategoryDesk::liveBackend());
    SetupAnswersSection section(setup, categories, [] { return std::pair{900.0, 900.0}; }, [] { return qint64(48); });
    section.resize(720, 640);
    section.show();

    // The disk is filled only after the preferences, desks and section exist, so the refused write
    // is the one made by save().
    ASSERT_TRUE(disk.fill());
    setup.save(stored());
    const QString waiting = QStringLiteral("Not saved on this computer yet: Norvale saves them once it can write to its "
                                           "folder. They go to your account when Norvale can reach it.");
    // The desk knows of the refusal at once, so statusLine() is checked directly; the label on
    // screen follows through the event loop and is waited for.
    EXPECT_EQ(SetupAnswersSection::statusLine(setup), waiting);
    EXPECT_TRUE(nv::test::waitUntil([&] { return shows(&section, waiting); }, 2000));
    EXPECT_FALSE(test::saveScreen(&section, "setup-answers-not-saved").isEmpty());

    disk.free();
    const QString saved = QStringLiteral("Saved on this computer. They go to your account when Norvale can reach it.");
    // Nothing calls save() again: the retry must come by itself. Twice the first retry delay
    // leaves room for that one attempt.
    EXPECT_TRUE(nv::test::waitUntil([&] { return shows(&section, saved); }, 2 * SaveTrouble::kFirstRetryMs));
    // A second Prefs opened on the same path reads what is on the disk, so the answers are shown
    // to be in the file and not only in memory.
    EXPECT_TRUE(Prefs(prefs.filePath()).contains(SetupDesk::kAnswers));
}

namespace {

// The about-me rows over the stand-in; the section is shown.
struct AboutRows {
    test::AboutSim sim;
    CategoryDesk categories{CategoryDesk::liveBackend()};
    std::unique_ptr<SetupAnswersSection> section;

    // Kept apart from construction so that a test can put answers or account facts in place before
    // the section appears.
    void show()
    {
        section = std::make_unique<SetupAnswersSection>(sim.setup, categories, [] { return std::pair{900.0, 900.0}; },
                                                        [] { return qint64(60); });
        section->showAboutMe({*sim.state, *sim.about, sim.other});
        section->resize(720, 900);
        section->show();
    }
    // The about-me row's lines under its title.
    QString aboutSub() const
    {
        // The row is recognised by the button inside it. Its words carry their lines as the
        // accessible description, which gives the text without depending on single labels.
        for (NVSettingsRow* row : section->findChildren<NVSettingsRow*>())
            if (row->findChild<NVButton*>(QStringLiteral("nv.set.aboutMe")))
                return row->words()->accessibleDescription();
        return {};
    }
    // Compares only the ending, because the facts themselves, such as the birth year, come before
    // this sentence.
    bool saysUnder(const char* key) const { return aboutSub().endsWith(nv::tr(QString::fromLatin1(key))); }
};

} // namespace

// Here the facts lie in the stored answers, so removing them changes those answers; the next test
// covers facts that only the account keeps.
TEST(SetupAnswersSectionTest, AboutMeFactsStandAfterTheAboutRowsAndAreRemovedFromTheAnswers)
{
    AboutRows r;
    NVSetupAnswers a = stored();
    a.birthYear = 1990;
    a.city = QStringLiteral("Pune");
    a.contactPhone = QStringLiteral("+919876543210");
    // Stored before show(), so the section has these facts from the start.
    r.sim.setup.keepQuietly(a);
    r.show();
    // Appearing reads the account's facts, without the sheet.
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.sim.asked("about-me") == 1 && r.sim.about->check() == NVAboutMeCheck::known; },
                                5000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.saysUnder("dk.about.fromAccount"); }, 10000)) << r.aboutSub().toStdString();
    EXPECT_TRUE(r.aboutSub().contains(u"1990")) << r.aboutSub().toStdString();
    // The order: the about rows' note, the about-me row, the other-apps row, then the categories
    // (once the rows built anew are laid out, which takes the event loop a few turns).
    const auto top = [&](const QString& name) {
        // Positions are measured in the section's coordinates, since the widgets have different
        // parents. A missing widget gives -1.
        QWidget* w = r.section->findChild<QWidget*>(name);
        return w ? w->mapTo(r.section.get(), QPoint(0, 0)).y() : -1;
    };
    const QStringList order = {"aboutNote", "nv.set.aboutMe", "nv.set.otherApps", "nv.set.categories.change"};
    // Each top must lie strictly below the one before it. Tops of 0, 80 and 80 fail at the third,
    // so rows not yet laid out do not pass by chance.
    const auto inOrder = [&] {
        int last = -1; // a missing row reads -1, and is never in order
        for (const QString& name : order) {
            const int y = top(name);
            if (y <= last)
                return false;
            last = y;
        }
        return true;
    };
    // Written into the failure message, so that a wrong order shows where each row stood.
    const auto tops = [&] {
        QStringList out;
        for (const QString& name : order)
            out << name + u' ' + QString::number(top(name));
        return out.join(u", ").toStdString();
    };
    EXPECT_TRUE(nv::test::waitUntil(inOrder, 10000)) << tops();
    EXPECT_EQ(r.section->button("nv.set.aboutMe")->accessibleName(), nv::tr(QStringLiteral("mc.about.title")));
    // heightForWidth() may be -1; the size hint is then the height used for the pictures.
    r.section->resize(720, r.section->heightForWidth(720) > 0 ? r.section->heightForWidth(720) : r.section->sizeHint().height());
    for (const bool dark : {false, true}) {
        NVScope::on(r.section.get()).set({.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(r.section.get(), dark ? "setup-answers-dark" : "setup-answers").isEmpty());
    }
    // Drops the forced dark setting, so the rest of the test runs with the section's usual look.
    NVScope::on(r.section.get()).set({});

    NVButton* remove = r.section->button("nv.set.aboutMeRemove");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->accessibleName(), nv::tr(QStringLiteral("dk.about.removeSpoken")));
    remove->click();
    EXPECT_FALSE(r.sim.setup.answers()->birthYear);
    // A removed text may be left unset or kept as an empty string; value_or() accepts both.
    EXPECT_TRUE(r.sim.setup.answers()->city.value_or(QString()).isEmpty());
    EXPECT_TRUE(r.sim.setup.answers()->contactPhone.value_or(QString()).isEmpty());
    EXPECT_EQ(r.sim.setup.answers()->ageGroup, "25-34"); // nothing else is touched
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.saysUnder("dk.about.removed"); }, 10000)) << r.aboutSub().toStdString();
    // With nothing left to remove, the button must go as well.
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.section->button("nv.set.aboutMeRemove") == nullptr; }, 10000));
}

// No answers are stored on this computer, so the removal has to be a request to the engine. The
// second half shows that without a linked account no such request is made.
TEST(SetupAnswersSectionTest, WithoutAnswersTheAccountsFactsAreRemovedThroughTheEngine)
{
    AboutRows r;
    // The account keeps a birth year and a city.
    bool stored = false;
    // The facts are put into the account first and the reply is awaited, so that the section finds
    // them when it appears.
    r.sim.about->change({{"birth_year", "1990"}, {"city", "Pune"}}, [&](const ControlReply& reply) { stored = reply.ok(); });
    ASSERT_TRUE(nv::test::waitUntil([&] { return stored; }, 5000));
    r.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.section->button("nv.set.aboutMeRemove") != nullptr; }, 5000));
    r.section->button("nv.set.aboutMeRemove")->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.saysUnder("dk.about.removed"); }, 5000)) << r.aboutSub().toStdString();
    const sim::Request change = r.sim.sent("about-me").last();
    // The default "absent" tells an empty value from a missing key: removal sends the key with an
    // empty text, while a fact the account never had is not sent.
    EXPECT_EQ(change.items.value("birth_year", "absent"), QString());
    EXPECT_EQ(change.items.value("city", "absent"), QString());
    EXPECT_FALSE(change.items.contains("contact_phone")); // the account kept none

    // Facts read while signed in, then signed out: the removal asks to sign in.
    // Each request answered before the count is taken: a late one would count as the removal's.
    bool changed = false, read = false;
    r.sim.about->change({{"city", "Goa"}}, [&](const ControlReply&) { changed = true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return changed; }, 10000));
    // Reads the facts back after the change, so the section has something to remove again before
    // the sign-out.
    r.sim.about->refresh(true, true, [&](const auto&) { read = true; });
    ASSERT_TRUE(nv::test::waitUntil([&] { return read; }, 10000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.section->button("nv.set.aboutMeRemove") != nullptr; }, 5000));
    r.sim.setLinked(false);
    r.sim.state->refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !r.sim.state->account().linked && !r.sim.about->asking() && !r.sim.about->changing(); }, 10000));
    const qsizetype before = r.sim.asked("about-me");
    // The button stays after the sign-out because the facts already read are still shown. Pressing
    // it gives the sign-in text.
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.section->button("nv.set.aboutMeRemove") != nullptr; }, 5000));
    r.section->button("nv.set.aboutMeRemove")->click();
    ASSERT_TRUE(nv::test::waitUntil([&] { return r.saysUnder("dk.about.signIn"); }, 10000)) << r.aboutSub().toStdString();
    // The count is the same as before the press, so the removal stopped before reaching the
    // engine.
    EXPECT_EQ(r.sim.asked("about-me"), before);
}
