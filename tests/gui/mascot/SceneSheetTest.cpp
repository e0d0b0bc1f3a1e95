/*
 * Shows scene sheets and checks them as a user meets them: colours and column width, closing,
 * moving by keyboard, and the fonts of their texts. A test adds its own widgets to the sheet's
 * page(), which sits in a scrolling column under a bar with the close button, then shows the sheet
 * and lets events run so that the layout is final before anything is measured. The language test
 * also changes the text size shared by the whole program, so it sets it back at the end.
 */
#include "gui/mascot/SceneSheet.h"

#include "core/l10n/L10nFixture.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiVoice.h"
#include "gui/design/AppFonts.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiChip.h"
#include "gui/mascot/SceneButton.h"
#include "gui/mascot/SceneChip.h"
#include "gui/mascot/SceneWordsText.h"

#include "support/Gallery.h"
#include "support/Screens.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

TEST(SceneSheetTest, FreeColoursACenteredColumnAndEscapeCloses)
{
    std::unique_ptr<QWidget> trapped(test::galleryCanvas(false));
    nvScope(trapped.get(), {.world = QuobiWorld::trapped});
    trapped->show();
    int closed = 0;
    // The sheet belongs to the trapped canvas, whose world it would otherwise take on. The
    // callback counts how often the sheet was closed.
    auto* sheet = new SceneSheet({QStringLiteral("streak.title"), {}}, QStringLiteral("nv.streak"), [&] { ++closed; },
                                 trapped.get());
    auto* filler = new QWidget(sheet->pageWidget());
    filler->setMinimumHeight(40);
    sheet->page()->addWidget(filler);
    sheet->resize(900, 600);
    sheet->show();
    // The layout is worked out while events run; widths read before this could be stale.
    QApplication::processEvents();
    EXPECT_EQ(NVViewEnv::of(sheet->pageWidget()).quobiColors.world, QuobiWorld::free)
        << "opened from a trapped screen, drawn in the free world";
    EXPECT_EQ(sheet->pageWidget()->objectName(), QStringLiteral("nv.streak"));
    EXPECT_EQ(sheet->closeButton()->objectName(), QStringLiteral("nv.sheet.close"));
    EXPECT_TRUE(sheet->title()->isHeading());
    EXPECT_EQ(sheet->pageWidget()->width(), SceneSheet::kColumn) << "a wide sheet keeps the column at 640";
    // The middle of the column in the sheet's own coordinates, expected near 450 for a width of
    // 900; 2 pixels are allowed for rounding.
    const int middle = sheet->pageWidget()->mapTo(sheet, QPoint(sheet->pageWidget()->width() / 2, 0)).x();
    EXPECT_NEAR(middle, sheet->width() / 2, 2);
    EXPECT_EQ(sheet->scroller()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QImage drawn = sheet->grab().toImage();
    const Scheme scheme = NVViewEnv::of(sheet).scheme();
    EXPECT_EQ(drawn.pixelColor(2, 2), QuobiColors::following(QuobiWorld::trapped).appBg.resolve(scheme))
        << "the strip behind the bar keeps the presenting screen's colour";
    // The column leaves (900 - 640) / 2 = 130 pixels free at each side, so this point near the
    // bottom left shows the sheet's background and not the page.
    EXPECT_EQ(drawn.pixelColor(2, drawn.height() - 3), QuobiColors::following(QuobiWorld::free).appBg.resolve(scheme));

    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sheet->isVisible());
    // Closing hides the sheet without destroying it, so the same one can be shown again and closed
    // by the other route.
    sheet->show();
    QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
    EXPECT_EQ(closed, 2) << "the button closes the same way";
}

// Tab goes from the close button to the page's controls and back, with no
// stop on the scrolling column itself (it would show no ring and say
// nothing), and a control far down the page comes into view as Tab reaches it.
TEST(SceneSheetTest, TabReachesOnlyTheControlsAndScrollsThePageToThem)
{
    auto* sheet = new SceneSheet({QStringLiteral("streak.title"), {}}, QStringLiteral("nv.streak"), {});
    // This sheet has no parent, so the pointer has to delete it.
    std::unique_ptr<SceneSheet> owner(sheet);
    auto* filler = new QWidget(sheet->pageWidget());
    // Taller than the sheet, which puts the button after it out of view until the page scrolls.
    filler->setMinimumHeight(1500);
    sheet->page()->addWidget(filler);
    auto* far = new QPushButton(QStringLiteral("Far down"), sheet->pageWidget());
    sheet->page()->addWidget(far);
    sheet->resize(SceneSheet::kIdealWidth, SceneSheet::kIdealHeight);
    sheet->show();
    QApplication::setActiveWindow(sheet);
    // Without an active window there is no focus widget, and the key clicks below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    sheet->closeButton()->setFocus(Qt::TabFocusReason);

    QList<QWidget*> stops;
    // Four steps make two full rounds of the two stops, so a third stop anywhere in the chain
    // would show up.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget();
    }
    EXPECT_EQ(stops, (QList<QWidget*>{far, sheet->closeButton(), far, sheet->closeButton()}));
    // The loop ended on the close button, so one more Tab lands on the far control and the page
    // has to scroll down to it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), far);
    const QRect shown = sheet->scroller()->viewport()->rect();
    EXPECT_TRUE(shown.contains(QRect(far->mapTo(sheet->scroller()->viewport(), QPoint(0, 0)), far->size())))
        << "the far control is scrolled into view";
}

// A scene sheet's texts are set in the letters of the mascot's language, the
// language its words are said in, while the mascot kit's own button and chip
// beside them keep the interface language's.
TEST(SceneSheetTest, ItsTextsTakeTheMascotLanguagesScript)
{
    AppFonts::registerAll();
    // Builds one entry of the string table: the same text in English, Hindi and Hindi in Latin
    // letters.
    const auto texts = [](const char* en, const char* hi, const char* hinglish) {
        return test::L10nFixture::translated({{"en", en}, {"hi", hi}, {"hi-Latn", hinglish}});
    };
    test::L10nFixture l10n;
    l10n.threeLanguagesApart("{\"streak.title\":" + texts("Your streak", "आपकी लकीर", "Aapki streak")
                             + ",\"common.close\":" + texts("Close", "बंद करें", "Band karo")
                             + ",\"streak.chip\":" + texts("7 days", "7 दिन", "7 din") + "}");
    // The size is fixed at large because only the family is compared, and the family is expected
    // to be the same at both text sizes below.
    const auto family = [](const QuobiTextStyle& style, QuobiScript script) {
        return style.macSetting(DynamicTypeSize::large, script).font().family();
    };
    namespace T = QuobiTokens::Typography;
    // If two scripts shared a family, the comparisons below would pass whichever script a widget
    // had picked.
    ASSERT_NE(family(T::button, QuobiScript::latn), family(T::button, QuobiScript::deva));
    ASSERT_NE(family(T::button, QuobiScript::latn), family(T::button, QuobiScript::jpan));

    for (const auto& [size, name] : {std::pair{DynamicTypeSize::large, "scene-sheet-languages-100"},
                                     std::pair{DynamicTypeSize::accessibility2, "scene-sheet-languages-200"}}) {
        // Set before the sheet is made, so the whole sheet is built at this size.
        NVAppearance::shared().setTextSize(size);
        SceneSheet sheet({QStringLiteral("streak.title"), {}}, QStringLiteral("nv.streak"), [] {});
        // The chip's words come from QuobiVoice and are in the mascot's language; the two kit
        // widgets get theirs from tr() and are in the interface language.
        auto* chip = new SceneChip(QuobiVoice::say({QStringLiteral("streak.chip"), {}}));
        auto* kitButton = new QuobiButton(tr(QStringLiteral("common.close")));
        auto* kitChip = new QuobiChip(tr(QStringLiteral("streak.chip")), QuobiChipKind::ok);
        // The casts give the list one element type. Adding the widgets to the page's layout also
        // gives them a parent, so they are deleted with the sheet.
        for (QWidget* w : {static_cast<QWidget*>(chip), static_cast<QWidget*>(kitButton), static_cast<QWidget*>(kitChip)})
            sheet.page()->addWidget(w, 0, Qt::AlignLeft);
        sheet.resize(600, 612);
        sheet.show();
        QApplication::processEvents();

        EXPECT_EQ(sheet.title()->text(), "Aapki streak");
        EXPECT_EQ(sheet.closeButton()->text(), "Band karo");
        // The sheet's own texts and the scene chip are in Latin letters, while the kit button and
        // chip below use the Devanagari family, although they sit on the same page.
        EXPECT_EQ(sheet.title()->drawnFont().family(), family(T::sheetTitle, QuobiScript::latn));
        EXPECT_EQ(sheet.closeButton()->labelSetting().font().family(), family(T::button, QuobiScript::latn));
        EXPECT_EQ(chip->textSetting().font().family(), family(T::label, QuobiScript::latn));
        EXPECT_EQ(kitButton->labelSetting().font().family(), family(T::button, QuobiScript::deva));
        EXPECT_EQ(kitChip->textSetting().font().family(), family(T::label, QuobiScript::deva));
        EXPECT_FALSE(test::saveScreen(&sheet, QString::fromLatin1(name)).isEmpty());
    }
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
}
