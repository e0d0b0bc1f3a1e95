#include "gui/settings/LimitsAdvancedRows.h"

#include "gui/kit/NVCard.h"
#include "gui/kit/NVRunsText.h"
#include "gui/settings/SettingsNavRow.h"
#include "support/TextSizeLooks.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

// The end of the advanced limits page is one card: the note about other
// computers, then the row to the block list, then the always-closed adult
// row, with no heading of its own; laid whole at every text size.
TEST(LimitsAdvancedRowsTest, OneCardHoldsTheNoteTheBlockListAndTheAdultRowInOrder)
{
    const QStringList faults = test::faultsInEveryLook(
        [](QWidget* window) { return new LimitsAdvancedRows([] {}, true, window); }, 560,
        QStringLiteral("limits-advanced-rows"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    int opened = 0;
    LimitsAdvancedRows rows([&] { ++opened; }, true);
    rows.resize(560, rows.heightForWidth(560) > 0 ? rows.heightForWidth(560) : rows.sizeHint().height());
    rows.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(rows.findChildren<NVCard*>().size(), 1);
    int last = -1;
    for (const char* name : {"nv.settings.otherComputers", "nv.settings.blockList", "nv.settings.adultSites"}) {
        QWidget* part = rows.card()->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr) << name;
        const int y = part->mapTo(rows.card(), QPoint(0, 0)).y();
        EXPECT_GT(y, last) << name;
        last = y;
    }
    for (const NVRunsText* text : rows.findChildren<NVRunsText*>())
        EXPECT_NE(text->text(), QStringLiteral("Sites that stay closed"));
    QTest::mouseClick(rows.blockListRow(), Qt::LeftButton);
    EXPECT_EQ(opened, 1);
}

// The note asks to sign in with the same account only where this build has
// accounts; without them it says what is true there, and fits in every look.
TEST(LimitsAdvancedRowsTest, TheNoteSpeaksOfAnAccountOnlyWhereThisBuildHasAccounts)
{
    for (const bool accounts : {true, false}) {
        LimitsAdvancedRows rows([] {}, accounts);
        auto* text = rows.findChild<NVRunsText*>(QStringLiteral("nv.settings.otherComputersText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text().contains(u"account"), accounts) << text->text().toStdString();
        EXPECT_EQ(text->text(), accounts ? "Install it there and sign in with the same account to share your limits."
                                         : "Install it there too. Each computer keeps its own limits.");
    }
    const QStringList faults = test::faultsInEveryLook(
        [](QWidget* window) { return new LimitsAdvancedRows([] {}, false, window); }, 560,
        QStringLiteral("limits-advanced-rows-keyless"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
