// Draws every mascot kit component, the waiting indicator and the theme
// controls, light and dark side by side, for people to look at.
#include "core/kit/NVWaitStep.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiCard.h"
#include "gui/kit/QuobiChip.h"
#include "gui/kit/QuobiLink.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/kit/QuobiSheetFrame.h"
#include "gui/kit/QuobiWait.h"
#include "gui/kit/QuobiWaitBird.h"
#include "gui/mascot/ThemeCard.h"
#include "gui/mascot/ThemeCards.h"
#include "gui/mascot/ThemeToggleButton.h"

#include "support/Gallery.h"
#include "support/Screens.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Wraps long words, so a label cannot force its column wider than the frame, and belongs to the
// parent it is given.
QLabel* text(const QString& words, const QuobiTextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(words, parent);
    label->setWordWrap(true);
    quobi(label, style);
    return label;
}

// One column: a sheet frame in a world, holding every component.
QWidget* column(bool dark, QuobiWorld world)
{
    // The canvas is returned without an owner visible here; the caller puts it into a layout,
    // which takes it over along with everything inside.
    QWidget* canvas = test::galleryCanvas(dark);
    // Set on the canvas, so the whole column finds its appearance and world by way of its parents.
    // The application's own mode is a separate setting, made by the test.
    nvScope(canvas, {.dark = dark, .world = world});
    QVBoxLayout* outer = nvVStack(0, {}, canvas);
    auto* frame = new QuobiSheetFrame(world, 480, canvas);
    outer->addWidget(frame);
    QVBoxLayout* c = frame->content();

    c->addWidget(text(QStringLiteral("Buttons"), QuobiTokens::Typography::section, frame));
    auto* buttons = new QWidget(frame);
    QHBoxLayout* row = nvHStack(8, {}, buttons);
    // Indexed by the kind's number: the order must match the enum, and a new kind needs a name
    // here as well.
    const char* names[] = {"Primary", "Gold", "Green", "Ghost", "Dark"};
    for (QuobiButtonKind kind : kAllQuobiButtonKinds)
        row->addWidget(new QuobiButton(QString::fromLatin1(names[int(kind)]), {kind, true}, buttons));
    c->addWidget(buttons);
    c->addWidget(new QuobiButton(QStringLiteral("Keep my limit"), {QuobiButtonKind::primary, false, true}, frame));
    auto* off = new QuobiButton(QStringLiteral("Not available"), {QuobiButtonKind::ghost, false, true}, frame);
    off->setEnabled(false);
    c->addWidget(off);

    auto* card = new QuobiCard(16, frame);
    auto* inside = new QWidget(card);
    QHBoxLayout* cardRow = nvHStack(12, {}, inside);
    cardRow->addWidget(new QuobiPicture(QStringLiteral("quobi_18_perched_singing"), 64, QStringLiteral("Quobi"), inside));
    auto* words = new QWidget(inside);
    QVBoxLayout* wordsColumn = nvVStack(6, {}, words);
    wordsColumn->addWidget(text(QStringLiteral("A card with a picture"), QuobiTokens::Typography::row, words));
    auto* chips = new QWidget(words);
    QHBoxLayout* chipRow = nvHStack(6, {}, chips);
    chipRow->addWidget(new QuobiChip(QStringLiteral("Plain"), QuobiChipKind::plain, chips));
    chipRow->addWidget(new QuobiChip(QStringLiteral("On track"), QuobiChipKind::ok, chips));
    chipRow->addWidget(new QuobiChip(QStringLiteral("Close"), QuobiChipKind::warn, chips));
    chipRow->addWidget(new QuobiChip(QStringLiteral("Over"), QuobiChipKind::bad, chips));
    chipRow->addStretch();
    wordsColumn->addWidget(chips);
    wordsColumn->addWidget(new QuobiLink(QStringLiteral("Read the help page"),
                                         QUrl(QStringLiteral("https://norvale.example/help")), words));
    // The stretch gives the words all the width that the picture leaves over.
    cardRow->addWidget(words, 1);
    card->content()->addWidget(inside);
    c->addWidget(card);

    auto* pictures = new QWidget(frame);
    QHBoxLayout* pictureRow = nvHStack(12, {}, pictures);
    // The last name has no picture on purpose, so the column also shows what the component does
    // without one. Together with the card's picture that makes four components in a column, three
    // of which have something to draw.
    for (const char* name : {"quobi_08_flying_free", "quobi_18_perched_singing", "no_such_picture"})
        pictureRow->addWidget(new QuobiPicture(QString::fromLatin1(name), 56, std::nullopt, pictures));
    pictureRow->addStretch();
    c->addWidget(pictures);

    c->addWidget(text(QStringLiteral("Waiting"), QuobiTokens::Typography::section, frame));
    // The two waits cover the bare and the full form. The first has no note and no function to
    // call; the second has a note and a function that does nothing but still counts as set.
    c->addWidget(new QuobiWait(NVWaitSteps::line(NVWaitStep::sync), {std::nullopt, {}, true}, frame));
    c->addWidget(new QuobiWait(NVWaitSteps::line(NVWaitStep::signInSend),
                               {QStringLiteral("The code can take a minute to arrive."), [] {}, false, std::nullopt,
                                true},
                               frame));

    c->addWidget(text(QStringLiteral("Theme"), QuobiTokens::Typography::section, frame));
    auto* themeRow = new QWidget(frame);
    QHBoxLayout* themeLayout = nvHStack(12, {}, themeRow);
    themeLayout->addWidget(new ThemeCards(themeRow), 1);
    // Aligned to the top, the button keeps its own height instead of being stretched to that of
    // the cards beside it.
    themeLayout->addWidget(new ThemeToggleButton(themeRow), 0, Qt::AlignTop);
    c->addWidget(themeRow);
    return canvas;
}

TEST(MascotKitScreenTest, EveryComponentLightAndDarkWithTheMascotsPictures)
{
    // The appearance is shared by the whole process. It is made dark here because the theme cards
    // show the application's choice, and it goes to system at the end so that later tests do not
    // start out dark.
    NVAppearance::shared().setMode(NVAppearance::Mode::dark);
    QWidget sheet;
    QHBoxLayout* row = nvHStack(0, {}, &sheet);
    // All three canvases start without a parent and pass to the sheet through its layout. The
    // sheet lives on the stack and deletes them when the test ends.
    QWidget* light = column(false, QuobiWorld::free);
    QWidget* dark = column(true, QuobiWorld::free);
    QWidget* trapped = column(true, QuobiWorld::trapped);
    for (QWidget* c : {light, dark, trapped})
        row->addWidget(c);
    sheet.show();
    // Fits the window to the three columns, after which events run so that the layouts and any
    // waiting paints are done before the picture is taken.
    sheet.adjustSize();
    QApplication::processEvents();

    // The pictures are really there: the waiting mascot, the card art, the theme backgrounds.
    for (QuobiWaitBird* bird : sheet.findChildren<QuobiWaitBird*>())
        EXPECT_TRUE(bird->hasPicture());
    // Counts what was really loaded, since a component whose picture is missing is still found
    // among the children.
    int shown = 0;
    for (QuobiPicture* picture : sheet.findChildren<QuobiPicture*>())
        shown += picture->hasPicture() ? 1 : 0;
    // Three columns with three pictures each: one in the card and two of the three in the row. The
    // missing one must not count, so 9 of the 12 components have a picture.
    EXPECT_EQ(shown, 3 * 3);
    // Night has to be the selected card in all three columns, the light one included, as the cards
    // follow the application's mode and not the scope around them.
    for (ThemeCard* card : sheet.findChildren<ThemeCard*>())
        EXPECT_EQ(card->selected(), card->theme() == QuobiTheme::night);

    const QString path = test::saveScreen(&sheet, QStringLiteral("mascot-kit"));
    ASSERT_FALSE(path.isEmpty());
    // A flat, empty image compresses to very little, so a minimum size catches a picture that was
    // saved with next to nothing on it.
    EXPECT_GT(QFileInfo(path).size(), 50'000);
    NVAppearance::shared().setMode(NVAppearance::Mode::system);
}

} // namespace
} // namespace nv
