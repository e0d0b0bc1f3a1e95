/*
 * Checks the language list, its rows and the sheet around them, mostly against a small registry
 * loaded into a language fixture. A click on a row sets the picked language, and the list then
 * draws its rows anew, so a row pointer taken before a choice must not be used after it. The
 * list's status line follows the saving state of the desk it was given. The fixture is loaded
 * before a list or sheet is built, while the last two tests make single rows by hand and need no
 * registry.
 */
#include "gui/l10n/LanguageChoices.h"
#include "support/Patience.h"

#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/settingsdesks/LanguageDesk.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/l10n/LanguageRow.h"
#include "gui/l10n/LanguageSheet.h"
#include "support/InkBounds.h"
#include "support/Screens.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Joins one registry entry as JSON text without any escaping, so the arguments must be free of
// quotes and backslashes. Script and plural forms are the same for each entry, Arabic too, which
// leaves the direction as what sets a right-to-left language apart.
QByteArray language(const char* code, const char* name, const char* native, const char* status,
                    const char* dir = "ltr")
{
    return QByteArray(R"({"code":")") + code + R"(","name":")" + name + R"(","native":")" + native
        + R"(","script":"latn","dir":")" + dir + R"(","tier":1,"status":")" + status
        + R"(","plurals":["one","other"]})";
}

// The product's own texts.
QByteArray mainCatalog()
{
    // A file that cannot be opened gives empty bytes and no failure at this point.
    QFile file(nv::TestFolders::source(QStringLiteral("resources/")) + QLatin1String(L10nTables::kMainCatalog));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// English and German ready, Arabic ready and right to left, Spanish in beta,
// French and Japanese still to come.
void registry(test::L10nFixture& l10n)
{
    // The escapes in these narrow strings turn into bytes of the compiler's execution character
    // set, which must be UTF-8 for the names to be valid JSON. load() comes last, once the
    // registry, the beta list and the catalogue are all in place.
    l10n.registry("{\"languages\":[" + language("en", "English", "English", "ready") + ","
                  + language("de", "German", "Deutsch", "ready") + ","
                  + language("ar", "Arabic", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "ready", "rtl") + ","
                  + language("es", "Spanish", "Espa\u00f1ol", "beta") + ","
                  + language("fr", "French", "Fran\u00e7ais", "soon") + ","
                  + language("ja", "Japanese", "\u65e5\u672c\u8a9e", "soon") + "]}")
        .beta(R"(["es"])", "{}")
        .file(L10nTables::kMainCatalog, mainCatalog())
        .load();
}

// Object names in the order of the rows, so one comparison covers both which rows there are and
// how they are sorted.
QStringList ids(const QList<LanguageRow*>& rows)
{
    QStringList out;
    for (LanguageRow* r : rows)
        out << r->objectName();
    return out;
}

QString word(const char* key)
{
    // Looks the text up in the language current at the time of the call. An expectation written
    // with it therefore still holds after a test has switched the language.
    return QuobiLocale::text(QString::fromLatin1(key), {}, QuobiLocale::current());
}

} // namespace

TEST(LanguageChoicesTest, ListsTheChoosableLanguagesAndMarksTheChosenOne)
{
    test::L10nFixture l10n;
    registry(l10n);
    int effects = 0;
    // The first function stands for the save and succeeds at once; the second counts how often the
    // desk announces a change of language.
    LanguageDesk desk({[](const QString&) { return AccountResult<Done>(Done{}); }, [&] { ++effects; }});
    LanguageChoices list(nullptr, desk);
    list.show();
    // Automatic comes first, then the ready and beta languages in registry order; French and
    // Japanese are left out as still to come. The indexes used below follow from this: 2 is
    // German, 3 Arabic, 4 Spanish.
    EXPECT_EQ(ids(list.rows()), QStringList({"nv.lang.auto", "nv.lang.en", "nv.lang.de", "nv.lang.ar", "nv.lang.es"}));
    EXPECT_TRUE(list.rows().first()->isChecked());
    EXPECT_TRUE(list.betaNote());
    // An Arabic title reads right to left in an English interface.
    EXPECT_EQ(list.rows()[3]->titleText()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(list.rows()[2]->titleText()->layoutDirection(), Qt::LeftToRight);

    // Choosing Spanish (beta): chosen at once, both chips, nothing to save without an account.
    LanguageRow* before = list.rows()[4];
    // The pick and the effect are checked with no wait, so both must happen within the click
    // itself. The redraw comes later, and from then on the old pointer serves for comparison
    // alone, as its row may be gone.
    QTest::mouseClick(before, Qt::LeftButton);
    EXPECT_EQ(QuobiLocale::picked(), QStringLiteral("es"));
    EXPECT_EQ(effects, 1);
    // Drawn again in the new language.
    ASSERT_TRUE(nv::test::waitUntil([&] { return list.rows().size() == 5 && list.rows()[4] != before; }, 2000));
    EXPECT_TRUE(list.rows()[4]->isChecked());
    LanguageRow* spanish = list.rows()[4];
    EXPECT_FALSE(list.rows().first()->isChecked());
    // The name is compared with the beta word of the language just chosen, since word() follows
    // the switch.
    EXPECT_TRUE(spanish->accessibleName().endsWith(word("lang.beta"))) << qPrintable(spanish->accessibleName());
    EXPECT_TRUE(list.statusLine()->isHidden());

    // Back to Automatic by keyboard.
    list.rows().first()->setFocus();
    QTest::keyClick(list.rows().first(), Qt::Key_Space);
    // Automatic is kept as no picked language at all, not as a language with an id of its own.
    EXPECT_FALSE(QuobiLocale::picked());
}

TEST(LanguageChoicesTest, TheSaveStatusFollowsTheDesk)
{
    test::L10nFixture l10n;
    registry(l10n);
    // This save answers with an error at once, and no effects function is given.
    LanguageDesk desk({[](const QString&) { return AccountResult<Done>(err(AccountError::make(QStringLiteral("x")))); },
                       {}});
    LanguageChoices list(nullptr, desk);
    desk.choose(QStringLiteral("de"), true);
    // Although the save function fails immediately, the line must first read as loading, so the
    // answer reaches the desk later. This check has to come before any events run.
    EXPECT_EQ(list.statusLine()->text(), word("lang.loading"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.saving() == LanguageDesk::Saving::failed; }, 5000));
    // The desk can reach its failed state before the list has shown it, so events run for a moment
    // before the line is read.
    QTest::qWait(10);
    EXPECT_EQ(list.statusLine()->text(), word("lang.accountFail"));
    EXPECT_FALSE(list.statusLine()->isHidden());
}

TEST(LanguageChoicesTest, TheSheetShowsTheLanguagesToComeAndClosesOnEscape)
{
    test::L10nFixture l10n;
    registry(l10n);
    LanguageSheet sheet(nullptr, true);
    nvRoot(&sheet);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    auto* soon = sheet.findChild<QWidget*>(QStringLiteral("nv.lang.soon"));
    ASSERT_TRUE(soon);
    const auto rows = soon->findChildren<LanguageRow*>();
    // French and Japanese. Spanish is in beta and so can be chosen, which keeps it out of this
    // part.
    ASSERT_EQ(rows.size(), 2);
    for (LanguageRow* row : rows) {
        EXPECT_FALSE(row->isEnabled());
        EXPECT_FALSE(row->isChecked());
        EXPECT_TRUE(row->accessibleName().endsWith(word("lang.soon")));
    }
    // Qt gives a disabled widget no mouse events, so clicking a language still to come must not
    // pick it.
    QTest::mouseClick(rows.first(), Qt::LeftButton);
    EXPECT_NE(QuobiLocale::picked(), QStringLiteral("fr"));
    // Saved before Escape, while the sheet is still on screen.
    EXPECT_FALSE(test::saveScreen(&sheet, QStringLiteral("language-page")).isEmpty());
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
}

TEST(LanguageChoicesTest, AnEmptyRegistryLeavesAutomaticAlone)
{
    test::L10nFixture l10n;
    // With no languages and an empty catalogue, the row for Automatic has to come from the list
    // itself.
    l10n.registry(R"({"languages":[]})").main("{}").load();
    LanguageDesk desk({[](const QString&) { return AccountResult<Done>(Done{}); }, {}});
    LanguageChoices list(nullptr, desk);
    EXPECT_EQ(ids(list.rows()), QStringList{"nv.lang.auto"});
    EXPECT_FALSE(list.betaNote());
    LanguageSheet sheet(nullptr, true);
    // The part for languages to come is left out entirely when it would have no rows.
    EXPECT_FALSE(sheet.findChild<QWidget*>(QStringLiteral("nv.lang.soon")));
}

// A language's own name is whole: a row sized by the Latin face's metrics cut
// the vowel sign above "हिन्दी", whose Devanagari face reaches higher.
TEST(LanguageChoicesTest, EveryLanguagesOwnNameIsWhole)
{
    // One name has a sign above its letters, the other a cedilla below, so both edges of the label
    // are put to the test.
    for (const auto& [title, language] : {std::pair{QStringLiteral("हिन्दी"), QStringLiteral("hi")},
                                           std::pair{QStringLiteral("Français"), QStringLiteral("fr")}}) {
        SCOPED_TRACE(language.toStdString());
        LanguageRow row({title, std::nullopt, language, false, false, QStringLiteral("Soon")});
        nvRoot(&row);
        // Only the width is raised, to at least 360. The height stays what the row asked for, and
        // that is the value under test.
        row.resize(row.sizeHint().expandedTo(QSize(360, 0)));
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        NVRunsText* text = row.titleText();
        const QRect ink = test::inkBounds(text, text->rect(), QPoint(text->width() - 1, 0));
        // Without any ink the two edge checks below would say nothing about cutting.
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.top(), 0) << "cut at the top";
        // QRect::bottom() is the last row inside the rectangle. In a label 20 high the rows run
        // from 0 to 19, so ink must end at 18 or higher up to leave one clear row.
        EXPECT_LT(ink.bottom(), text->height() - 1) << "cut at the bottom";
    }
}

// A row is pressed in the earlier press look: its whole label sinks one point
// and comes back with the same glide, whatever the motion setting.
TEST(LanguageChoicesTest, APressedRowSinksItsLabelOnePointWithOrWithoutReducedMotion)
{
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "motion");
        LanguageRow row({QStringLiteral("Deutsch"), QStringLiteral("German"), QStringLiteral("de"), false, false,
                         std::nullopt});
        nvRoot(&row);
        nvScope(&row, {.forceReduceMotion = reduce});
        row.resize(row.sizeHint().expandedTo(QSize(360, 0)));
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        // Position and height are taken once the window is exposed and the row laid out, as
        // everything below is measured against them.
        const int rest = row.titleText()->y();
        const int height = row.height();
        QTest::mousePress(&row, Qt::LeftButton, {}, row.rect().center());
        // Read straight after the press: a jump would already have reached 1. The same holds with
        // reduced motion forced on.
        EXPECT_LT(row.sunk(), 1) << "glides rather than jumps";
        ASSERT_TRUE(nv::test::waitUntil([&] { return row.sunk() == 1; }, 2000));
        // Events run once more after the glide has ended, so that a pending layout can move the
        // label before its position is read.
        QApplication::processEvents();
        EXPECT_EQ(row.titleText()->y(), rest + 1);
        EXPECT_EQ(row.height(), height) << "the row keeps its size";
        QTest::mouseRelease(&row, Qt::LeftButton, {}, row.rect().center());
        // On release the row must still be partly sunk, which rules out a jump back to rest.
        EXPECT_GT(row.sunk(), 0) << "the same glide back";
        ASSERT_TRUE(nv::test::waitUntil([&] { return row.sunk() == 0; }, 2000));
        QApplication::processEvents();
        EXPECT_EQ(row.titleText()->y(), rest);
    }
}
