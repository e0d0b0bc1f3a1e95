#include "gui/settings/LanguageSection.h"
#include "support/Patience.h"

#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/settingsdesks/LanguageDesk.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVTextLink.h"
#include "gui/l10n/LanguageRow.h"
#include "gui/l10n/LanguageSheet.h"
#include "support/GuardStore.h"
#include "support/Pixels.h"
#include "support/Screens.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Builds one catalogue entry as JSON text, such as "lang.auto":{"localizations":{"en":…,"de":…}}.
// It has no outer braces, so the caller joins entries with commas and wraps them. Without a German
// text the entry holds English alone. Nothing is escaped: a quote or backslash in a text would
// break the JSON.
QByteArray texts(const char* key, const char* en, const char* de = nullptr)
{
    QByteArray l = QByteArray(R"("en":{"stringUnit":{"state":"translated","value":")") + en + "\"}}";
    if (de)
        l += QByteArray(R"(,"de":{"stringUnit":{"state":"translated","value":")") + de + "\"}}";
    return QByteArray("\"") + key + R"(":{"localizations":{)" + l + "}}";
}

// Finds a row by its object name under the given root, or null. The sheet and the section both
// have rows named this way, so the root decides which one is meant.
LanguageRow* row(QWidget* root, const char* id)
{
    return root->findChild<LanguageRow*>(QString::fromLatin1(id));
}

} // namespace

// The Look page's language section leads to the sheet with the languages on
// the way; a choice there turns every text of the window to that language.
TEST(LanguageSectionTest, TheLinkOpensTheSheetAndAChoiceThereChangesTheWindowsTexts)
{
    test::L10nFixture l10n;
    // "fr" lacks the ready mark, which puts it on the way and gives the section its link.
    l10n.languages({"en:ready", "de:ready", "fr"})
        .beta("[]", "{}")
        .main("{" + texts("lang.auto", "Automatic", "Automatisch") + "," + texts("lang.title", "Language", "Sprache")
              + "," + texts("mac.lang.onTheWay", "Languages on the way") + ","
              + texts("common.done", "Done", "Fertig") + "}")
        .load();
    test::guard::Store store;
    GuardState& state = store.make();
    LanguageDesk desk({[](const QString&) { return AccountResult<Done>(Done{}); }, [] {}});
    QWidget window;
    auto* section = new LanguageSection(state, desk, &window);
    window.resize(560, 420);
    window.show();
    ASSERT_TRUE(section->sheetLink());
    EXPECT_EQ(section->sheetLink()->text(), "Languages on the way");

    section->sheetLink()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(section->sheetLink(), Qt::Key_Space);
    auto* sheet = window.findChild<LanguageSheet*>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    EXPECT_TRUE(sheet->findChild<QWidget*>(QStringLiteral("nv.lang.soon")));

    QTest::mouseClick(row(sheet, "nv.lang.de"), Qt::LeftButton);
    EXPECT_EQ(QuobiLocale::current(), "de");
    // The locale changes with the click itself, but the section's texts may follow later, so they
    // are waited for. The row is looked up anew on each try, which holds even if the section
    // replaces its rows.
    ASSERT_TRUE(nv::test::waitUntil([&] {
        LanguageRow* automatic = row(section, "nv.lang.auto");
        return automatic && automatic->accessibleName().startsWith("Automatisch");
    }, 2000));
    QTest::keyClick(sheet, Qt::Key_Escape);
    // The sheet must be gone from the window's children, not just hidden, and its deletion may
    // come only once events run.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !window.findChild<LanguageSheet*>(); }, 2000));
}

// With every language of the registry choosable there is nothing more to show.
TEST(LanguageSectionTest, NoLinkWhenNoLanguageIsOnTheWay)
{
    test::L10nFixture l10n;
    l10n.languages({"en:ready"}).beta("[]", "{}").main("{}").load();
    test::guard::Store store;
    LanguageDesk desk({[](const QString&) { return AccountResult<Done>(Done{}); }, [] {}});
    LanguageSection section(store.make(), desk);
    EXPECT_FALSE(section.sheetLink());
}

// The product's own registry and texts, light and dark.
TEST(LanguageSectionTest, Screens)
{
    for (const bool dark : {false, true}) {
        LanguageSheet sheet(nullptr);
        nvScope(&sheet, {.dark = dark});
        sheet.show();
        // Its heads read in the accent ink, as every eyebrow does, never grey.
        const QList<NVEyebrow*> eyebrows = sheet.findChildren<NVEyebrow*>();
        // Without this a sheet with no eyebrows would pass, as the loop would check nothing.
        EXPECT_FALSE(eyebrows.isEmpty());
        for (NVEyebrow* eyebrow : eyebrows) {
            // The colours are resolved in each eyebrow's own surroundings, so the dark round
            // compares with the dark values.
            const NVViewEnv env = NVViewEnv::of(eyebrow);
            EXPECT_TRUE(test::draws(eyebrow, env.resolve(env.palette.accentInk))) << eyebrow->text().toStdString();
            EXPECT_FALSE(test::draws(eyebrow, env.resolve(env.palette.text3))) << eyebrow->text().toStdString();
        }
        EXPECT_FALSE(test::saveScreen(&sheet, dark ? "language-sheet-dark" : "language-sheet").isEmpty());
    }
    // The section as the Look page holds it, with its link to the sheet.
    test::guard::Store store;
    LanguageDesk desk({[](const QString&) { return AccountResult<Done>(Done{}); }, [] {}});
    LanguageSection section(store.make(), desk);
    // The width is fixed and the height comes from the section's own hint, as no layout sizes it
    // here.
    section.resize(560, section.sizeHint().height());
    section.show();
    EXPECT_TRUE(section.sheetLink());
    EXPECT_FALSE(test::saveScreen(&section, "settings-language-section").isEmpty());
}
