/*
 * Builds kit widgets under plain parents, gives a parent a theme or a scope, and reads back the
 * language, colours, sizes and opacities the widgets resolve. A theme set on one widget reaches
 * the widgets inside it, so the parent chain in each test is part of what is checked. The stored
 * language goes through the shared Prefs, with a language fixture alive around it. The button and
 * screen tests wait for an exposed window, and the last one saves a light and a dark column made
 * by the same helper.
 */
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Card.h"
#include "gui/kit/V3Chip.h"
#include "gui/kit/V3Grid.h"
#include "gui/kit/V3Ring.h"
#include "gui/kit/V3SheetFrame.h"
#include "gui/kit/V3SoftButton.h"
#include "gui/kit/V3Theme.h"

#include "core/base/Prefs.h"
#include "core/kit/V3Language.h"
#include "core/l10n/L10nFixture.h"
#include "support/Screens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(V3ThemeTest, TheLanguageIsTheThemesOrTheStoredChoiceAtEachLook)
{
    // Both languages are registered as ready and loaded before the first lookup, so "hi" is a
    // language the application knows when Prefs names it.
    test::L10nFixture fixture;
    fixture.languages({QStringLiteral("en:ready"), QStringLiteral("hi:ready")}).load();
    QWidget top;
    // The chain is top, inner, fixed: a theme on top reaches inner, while fixed can later carry
    // one of its own nearer by.
    auto* inner = new QWidget(&top);
    auto* fixed = new QWidget(inner);

    EXPECT_EQ(v3Lang(inner), V3Language::defaultLang()); // no theme above

    // This theme names no language, so the lookup falls through to the stored choice. It is set
    // once and Prefs changes twice after it, which shows that the language is read at each look
    // and not kept from when the theme was set.
    v3Theme(&top, QuobiWorld::free);
    Prefs::shared().setText(QStringLiteral("nv.language"), QStringLiteral("hi"));
    EXPECT_EQ(v3Lang(inner), QStringLiteral("hi"));
    Prefs::shared().setText(QStringLiteral("nv.language"), QStringLiteral("en"));
    EXPECT_EQ(v3Lang(inner), QStringLiteral("en"));

    // The stored choice is "en" by now, so getting "hi-IN" back proves that the theme's own
    // language wins over it. The mode is left out, as only the language matters here.
    v3Theme(fixed, QuobiWorld::free, std::nullopt, QStringLiteral("hi-IN"));
    EXPECT_EQ(v3Lang(fixed), QStringLiteral("hi-IN"));
    EXPECT_EQ(v3Script(v3Lang(fixed)), QuobiScript::deva);
    // The test for "HI" is case-sensitive and true for "HI_x" alone. That tag has to give
    // Devanagari in spite of its capitals and underscore, while the other three, "ar" included,
    // give Latin.
    for (const char* other : {"en", "ar", "HI_x", "fr-FR"})
        EXPECT_EQ(v3Script(QString::fromLatin1(other)), QString::fromLatin1(other).startsWith(u"HI")
                                                             ? QuobiScript::deva
                                                             : QuobiScript::latn);
}

TEST(V3ThemeTest, AModeFixesTheColoursAndNoModeFollowsTheAppearance)
{
    QWidget top;
    auto* card = new V3Card(std::nullopt, &top);
    // The card already exists when its parent gets the scope and the theme, so faceColor() has to
    // reflect what was set after construction. Scope and theme disagree on purpose: dark from the
    // scope, light from the theme's mode, and light must win.
    nvScope(&top, {.dark = true}); // the application shows dark
    v3Theme(&top, QuobiWorld::trapped, QuobiMode::light);
    EXPECT_EQ(card->faceColor(), QuobiColors::trappedLight.surface.resolve(Scheme::light));

    QWidget other;
    nvScope(&other, {.dark = true});
    // Here the scope and the theme sit on different ancestors, and the chip has to combine them:
    // the free world from inside, the dark scheme from other.
    auto* inside = new QWidget(&other);
    auto* chip = new V3Chip(QStringLiteral("deep.clockM"), std::nullopt, std::nullopt, inside);
    v3Theme(inside, QuobiWorld::free);
    EXPECT_EQ(chip->fillColor(), QuobiColors::freeDark.softBlue.resolve(Scheme::dark));
    EXPECT_EQ(chip->inkColor(), QuobiColors::freeDark.accentInk.resolve(Scheme::dark));
    EXPECT_EQ(chip->text(), QStringLiteral("deep.clockM")); // shown as given, never looked up

    // A colour handed to the card goes before the theme's surface, though the card still sits
    // under the dark free theme.
    auto* tinted = new V3Card(Color::nvHex(0x123456), inside);
    EXPECT_EQ(tinted->faceColor(), QColor(0x123456));
}

TEST(V3ThemeTest, ButtonsWrapAndGrowPressAndDim)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    // The label is long so that it needs several lines at a width of 150 but has ample room at
    // 2000.
    auto* raised = new V3Button(QStringLiteral("Start a deep focus session of two hours right now"),
                                V3ButtonKind::accent, false, false, &window);
    auto* soft = new V3SoftButton(QStringLiteral("Not now"), &window);
    row->addWidget(raised);
    row->addWidget(soft);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_GE(raised->heightForWidth(2000), int(V3Button::kMinHeight + V3Button::kLip));
    EXPECT_GT(raised->heightForWidth(150), raised->heightForWidth(2000)); // wraps and grows
    EXPECT_GE(soft->heightForWidth(200), int(V3SoftButton::kMinHeight));

    int clicks = 0;
    QObject::connect(raised, &QAbstractButton::clicked, [&] { ++clicks; });
    // Taken before the press, because the face moves while the button is held and the sink is
    // measured from here.
    const QRectF rest = raised->faceRect();
    QTest::mousePress(raised, Qt::LeftButton, {}, raised->rect().center());
    EXPECT_EQ(raised->faceRect().top(), rest.top() + V3Button::kSink);
    QTest::mouseRelease(raised, Qt::LeftButton, {}, raised->rect().center());
    // The lip's room below the face takes clicks too.
    QTest::mouseClick(raised, Qt::LeftButton, {}, QPoint(raised->width() / 2, raised->height() - 1));
    raised->setFocus(Qt::TabFocusReason);
    QTest::keyClick(raised, Qt::Key_Return);
    QTest::keyClick(raised, Qt::Key_Space);
    // One click each from the press and release at the centre, the click on the bottom row of
    // pixels, Return and Space.
    EXPECT_EQ(clicks, 4);

    EXPECT_EQ(soft->drawnOpacity(), 1.0);
    // setDown() holds the pressed state without a mouse event, so the opacity can be read while
    // nothing else changes.
    soft->setDown(true);
    EXPECT_EQ(soft->drawnOpacity(), V3SoftButton::kPressedOpacity);
    soft->setEnabled(false);
    EXPECT_EQ(soft->drawnOpacity(), V3SoftButton::kDisabledOpacity); // even while pressed

    // Full width and stretch fill what is offered.
    V3Button filling(QStringLiteral("Go"), V3ButtonKind::green, true, true);
    // The policies are read from a button that has no parent and was never shown, so they must be
    // in place once it is constructed.
    EXPECT_EQ(filling.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(filling.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

TEST(V3ThemeTest, RingSizes)
{
    // The ring's measures are static functions of its size, so they need no widget. At 60 the ring
    // counts as small and has no inset; at 92 the inset is 4.5, half of the line's 9.
    EXPECT_FALSE(V3Ring::isLarge(60));
    EXPECT_EQ(V3Ring::lineWidth(60), 5);
    EXPECT_EQ(V3Ring::inset(60), 0);
    EXPECT_EQ(V3Ring::numberStyle(60), QuobiTokens::Typography::numberLg);
    EXPECT_EQ(V3Ring::lineWidth(92), 9);
    EXPECT_EQ(V3Ring::inset(92), 4.5);
    EXPECT_EQ(V3Ring::numberStyle(92).size, 34);
    EXPECT_EQ(V3Ring::numberStyle(92).maxScale, 1.0);
    // Scaling the line of 9 at size 92 up to 140 gives 9 × 140 / 92 = 13.69…, expected as the
    // whole number 14.
    EXPECT_EQ(V3Ring::lineWidth(140), 14); // 13.69… rounds
    EXPECT_EQ(V3Ring::shownFraction(-0.5), 0);
    EXPECT_EQ(V3Ring::shownFraction(1.7), 1);
    // NaN compares false with every number, so a clamp gives it whichever bound its comparisons
    // happen to fall to. The ring is pinned to showing full.
    EXPECT_EQ(V3Ring::shownFraction(std::nan("")), 1);
    // Zero and below give no digit at all, rather than "0". QString() compares equal to an empty
    // string, so null and empty both pass.
    EXPECT_EQ(V3Ring::digitText(0), QString());
    EXPECT_EQ(V3Ring::digitText(-3), QString());
    EXPECT_EQ(V3Ring::digitText(7), QStringLiteral("7"));
    V3Ring ring(3, 0.4, 92);
    EXPECT_EQ(ring.size(), QSize(92, 92));
}

// The frame has no parent when it is returned, so the caller must take it over. In the screen test
// the board's layout does that, and the board then deletes both columns.
QWidget* kitColumn(bool dark)
{
    auto* frame = new V3SheetFrame(420);
    v3Theme(frame, QuobiWorld::free, dark ? QuobiMode::dark : QuobiMode::light, QStringLiteral("en"));
    auto* c = frame->content();
    c->addWidget(new NVEyebrow(QStringLiteral("Deep focus")));
    auto* grid = new QWidget;
    auto* layout = new V3Grid(2, 10, false, grid);
    for (V3ButtonKind kind : kAllV3ButtonKinds) {
        // Indexed by the kind's number, so the names must stay in the enum's order, and a new kind
        // needs a name here or the lookup runs past the end.
        static const char* names[] = {"Accent", "Green", "Gold", "Violet", "Dark", "Ghost", "Danger"};
        layout->addWidget(new V3Button(QString::fromLatin1(names[int(kind)]), kind, true));
    }
    auto* soft = new V3SoftButton(QStringLiteral("Maybe later"));
    layout->addWidget(soft);
    auto* off = new V3Button(QStringLiteral("Disabled, with a label long enough to wrap"), V3ButtonKind::accent, true);
    off->setEnabled(false);
    layout->addWidget(off);
    v3GridFullRow(off, true);
    c->addWidget(grid);
    auto* card = new V3Card(QuobiTokens::Notice::surface); // rings sit on the notice's face
    auto* cardRow = new QHBoxLayout;
    // The two rings show both cases of digitText(): 3 puts a digit inside the ring, 0 leaves it
    // empty.
    cardRow->addWidget(new V3Ring(3, 0.65, 92));
    cardRow->addWidget(new V3Ring(0, 0.3, 60));
    cardRow->addWidget(new V3Chip(QStringLiteral("2 h 30 min")));
    cardRow->addWidget(new V3Chip(QStringLiteral("Paid"), QuobiTokens::Palette::gold, QuobiTokens::Fixed::onGold));
    cardRow->addStretch();
    card->content()->addLayout(cardRow);
    c->addWidget(card);
    c->addWidget(new NVHairline);
    return frame;
}

TEST(V3ThemeTest, Screens)
{
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(kitColumn(false));
    row->addWidget(kitColumn(true));
    // Two frames of 420 side by side make 840, which holds because the row has neither margins nor
    // spacing.
    board.resize(840, 720);
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    // A non-empty path means that the picture was written. Its look is not compared with anything.
    EXPECT_FALSE(test::saveScreen(&board, QStringLiteral("v3-kit")).isEmpty());
}

} // namespace
} // namespace nv
