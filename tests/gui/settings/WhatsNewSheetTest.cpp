/*
 * Checks a sheet that lists release notes: the words appear exactly as sent, Return runs the
 * callback, and a long list scrolls instead of growing past the height limit. The tests build
 * their notes with one helper and find the parts of the sheet by object name. The second test also
 * lays a light and a dark sheet side by side for a saved picture.
 */
#include "gui/settings/WhatsNewSheet.h"

#include "gui/design/AppFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Builds notes with ids n1 to n<count>. The second has a null body, so a list of two covers both
// an entry with an explanation and one without.
QList<NVWhatsNew> notes(int count)
{
    QList<NVWhatsNew> out;
    for (int i = 1; i <= count; ++i)
        out.append({QStringLiteral("n%1").arg(i), QStringLiteral("Change %1 of this release").arg(i),
                    i == 2 ? QString()
                           : QStringLiteral("A longer explanation of what changed in this release, and why it helps you "
                                            "keep the limits you set for yourself on every site."),
                    std::nullopt});
    return out;
}

} // namespace

TEST(WhatsNewSheetTest, ShowsTheServersWordsAndReturnRunsDone)
{
    QWidget window;
    window.resize(1180, 780);
    window.show();
    int done = 0;
    QList<NVWhatsNew> list = notes(2);
    list[0].title = QStringLiteral("<b>Change 1</b>");
    WhatsNewSheet sheet(list, [&done] { ++done; }, false, &window);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));

    // Plain text as sent; the entry without a body has its title only.
    QWidget* first = sheet.findChild<QWidget*>(QStringLiteral("note.n1"));
    QWidget* second = sheet.findChild<QWidget*>(QStringLiteral("note.n2"));
    ASSERT_TRUE(first && second);
    QLabel* title = first->findChild<QLabel*>(QStringLiteral("title"));
    EXPECT_EQ(title->text(), "<b>Change 1</b>");
    // text() gives back the raw string even when a label renders markup, so the format needs its
    // own check. Under QLabel's default, AutoText, these tags would be drawn as bold type.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    // Read as a heading by its role, with its words as its name.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(title);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::Heading);
    EXPECT_EQ(read->text(QAccessible::Name), "<b>Change 1</b>");
    EXPECT_TRUE(title->accessibleDescription().isEmpty());
    EXPECT_TRUE(first->findChild<QLabel*>(QStringLiteral("body")));
    EXPECT_FALSE(second->findChild<QLabel*>(QStringLiteral("body")));
    EXPECT_GE(sheet.height(), WhatsNewSheet::kMinHeight);

    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(done, 1);
}

TEST(WhatsNewSheetTest, ALongListScrollsWithinItsHeight)
{
    AppFonts::registerAll();
    QWidget window;
    window.resize(1180, 900);
    window.show();
    QWidget sheetRow;
    auto* row = nvHStack(24, {24, 24, 24, 24}, &sheetRow);
    QList<WhatsNewSheet*> sheets;
    for (const bool dark : {false, true}) {
        auto* box = new QWidget(&sheetRow);
        nvScope(box, {.dark = dark});
        auto* sheet = new WhatsNewSheet(notes(8), {}, false, box);
        // Drops any window flag, so the sheet is laid out inside its box and not as a window of
        // its own; otherwise the row's picture would lack it.
        sheet->setWindowFlags(Qt::Widget);
        nvVStack(0, {}, box)->addWidget(sheet);
        row->addWidget(box);
        sheets << sheet;
    }
    sheetRow.show();
    sheetRow.adjustSize();
    QApplication::processEvents();
    for (WhatsNewSheet* sheet : sheets) {
        EXPECT_LE(sheet->height(), WhatsNewSheet::kMaxHeight);
        ASSERT_TRUE(sheet->scroller());
        // A maximum above 0 means the eight notes are taller than the visible area, so the limit
        // above was really put to use.
        EXPECT_GT(sheet->scroller()->verticalScrollBar()->maximum(), 0);
    }
    EXPECT_FALSE(test::saveScreen(&sheetRow, QStringLiteral("whats-new")).isEmpty());

    // The same eight notes with the third argument true: the sheet then has no scroller at all.
    WhatsNewSheet whole(notes(8), {}, true);
    EXPECT_FALSE(whole.scroller());
}
