/*
 * Exercises the widget view from its plain value rules up to painted pixels: palettes, chosen
 * texts, level picking, keyboard use, screen reader names, label shrinking and smooth corners.
 * Tests take ready(), a full snapshot, or a variation built on it, and change the fields they are
 * about. input() wraps a snapshot for a whole NVWidgetView or NVWidgetFrame, while context() feeds
 * single blocks and text rules without a view. Widgets that are shown get a turn of the event loop
 * before anything is read, since layout and painting happen there. The text size lives in the
 * shared NVAppearance, so tests that change it put the old value back at their end.
 */
#include "gui/widgets/NVWidgetView.h"

#include "gui/design/NVAppearance.h"
#include "gui/widgets/NVWidgetBlocks.h"
#include "gui/widgets/NVWidgetContext.h"
#include "gui/widgets/NVWidgetFirstThatFits.h"
#include "gui/widgets/NVWidgetFrame.h"
#include "gui/widgets/NVWidgetLabel.h"
#include "gui/widgets/NVWidgetLayouts.h"
#include "gui/widgets/NVWidgetLinkButton.h"
#include "gui/widgets/NVWidgetType.h"
#include "gui/widgets/NVWidgetWeekBars.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVScope.h"
#include "support/Gallery.h"
#include "support/LayoutFaults.h"
#include "support/PaintedFaults.h"
#include "support/Screens.h"
#include "support/SmoothCorners.h"
#include "support/VisibleTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <QAccessible>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace nv;
using Snap = NVWidgetSnapshot;
using Imp = NVWidgetSnapshot::Improvement;
using Mark = Imp::Day::Mark;

namespace {

// A week under way: four days, last week present, signed in.
Snap ready()
{
    // Many expectations below repeat these literals word for word, so a changed text here needs
    // the same change in the tests that look for it.
    Snap s;
    s.writtenAt = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    s.setup = Snap::Setup::ready;
    s.appearance = Snap::Appearance::light;
    Imp b;
    b.streak = 3;
    // The figure and the words are set apart from each other: nothing here derives words.main or
    // words.spoken from this number. Tests that need another figure change it alone.
    b.daysOnTrack7 = 3;
    // Half of last week's 7200 seconds, which is what the texts "50% less than last week", "1 h"
    // and "2 h" below say. Keep numbers and texts in step by hand.
    b.thisWeekSeconds = 3600;
    b.lastWeekSeconds = 7200;
    b.days = {{"2026-01-05", "M", Mark::on}, {"2026-01-06", "T", Mark::on}, {"2026-01-07", "W", Mark::off},
              {"2026-01-08", "T", Mark::today}};
    b.todayWithin = true;
    b.signedIn = true;
    // A reference into b, so the texts must all be filled in before b is copied into the snapshot
    // at the end; a later write through w would not reach s.
    auto& w = b.words;
    w.language = "en";
    w.eyebrow = "Last 7 days";
    w.unit = "days on track";
    w.main = "3 days on track";
    w.streak = "3-day streak";
    w.best = "Best day: Tuesday";
    w.better = "50% less than last week";
    w.thisWeek = "This week: 1 h";
    w.thisWeekLabel = "This week";
    w.thisWeekValue = "1 h";
    w.lastWeekLabel = "Last week";
    w.lastWeekValue = "2 h";
    w.todayWithin = "Today: within your limit";
    w.open = "Open Norvale";
    w.notAnswering = "Protection is not answering";
    w.notSetUp = "Norvale is not set up on this computer.";
    w.notSetUpHint = "Open Norvale to set it up.";
    w.spoken = "3 days on track. 3-day streak";
    w.deepTitle = "Deep Focus";
    // Each preset holds its minutes, the label drawn on the button and the words spoken for it.
    // The minutes also end up in the button's object name, such as preset-25, and in its address.
    w.deepPresets = QList<Imp::DeepPreset>{{15, "15 min", "15 minutes"}, {25, "25 min", "25 minutes"}};
    // "Nice and easy today." is the mood's line and "Easy day" its shortLine; the small widget's
    // line prefers the short one.
    b.mood = Imp::Mood{"happy-dance", "quobi-happy-dance.webp", "Nice and easy today.", "Easy day", false};
    s.improvement = b;
    return s;
}

// Last week is removed as seconds and as texts, because the comparison needs both. On the medium
// widget the day strip then appears where the comparison would be.
Snap firstWeek()
{
    Snap s = ready();
    s.improvement->lastWeekSeconds.reset();
    s.improvement->words.lastWeekValue.reset();
    s.improvement->words.better.reset();
    // Agrees with the four days that ready() lists and with the text on the next line.
    s.improvement->firstWeekDay = 4;
    s.improvement->words.firstWeek = "Day 4 of your first week";
    return s;
}

// Built on firstWeek(), so last week is absent here too. The start text takes the place of the
// numeral: EveryFamilyInEveryState looks for it where it otherwise looks for "3".
Snap starting()
{
    Snap s = firstWeek();
    s.improvement->words.start = "Your first day";
    s.improvement->days = {{"2026-01-08", "T", Mark::today}};
    return s;
}

// The figures stay, so the widget keeps its normal layout and adds the warning to it, rather than
// falling back to the message card.
Snap stopped()
{
    Snap s = ready();
    s.setup = Snap::Setup::engineStopped;
    return s;
}

// The flag and the text go together: ready() carries no signIn text, so clearing signedIn alone
// would leave nothing to show.
Snap signedOut()
{
    Snap s = ready();
    s.improvement->signedIn = false;
    s.improvement->words.signIn = "Sign in for all devices";
    return s;
}

// The moment equals the snapshot's writtenAt, so the data is exactly as old as the view's clock
// says. The environment keeps its defaults; tests for larger text set its dts afterwards.
NVWidgetView::Input input(NVWidgetFamily family, std::optional<Snap> snapshot, NVWidgetLook look = NVWidgetLook::fullColor)
{
    NVWidgetView::Input in;
    in.family = family;
    in.date = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    in.snapshot = std::move(snapshot);
    in.look = look;
    return in;
}

// Dereferences s.improvement without a check, so pass only a snapshot that has one. Scheme and
// contrast are fixed to light and normal, which leaves the snapshot's own appearance to decide the
// colours.
NVWidgetContext context(const Snap& s, NVWidgetFamily family = NVWidgetFamily::small)
{
    return {s, *s.improvement, s.writtenAt, NVWidgetPalette::resolve(s.appearance, false, false, NVWidgetLook::fullColor),
            DynamicTypeSize::large, family};
}

} // namespace

TEST(NVWidgetViewTest, PaletteForEveryAppearanceSchemeContrastAndLook)
{
    using A = Snap::Appearance;
    // Arguments in order: the snapshot's appearance, whether the system scheme is dark, and
    // whether contrast is increased. The look stays full colour throughout.
    const auto full = [](std::optional<A> a, bool dark, bool more) {
        return NVWidgetPalette::resolve(a, dark, more, NVWidgetLook::fullColor);
    };
    // No appearance is dark whatever the scheme; system follows it; light and dark ignore it.
    EXPECT_EQ(full(std::nullopt, false, false).surface, QColor(0x1A2148));
    // A QColor made from a plain RGB number is opaque, so these comparisons also require the
    // full-colour surfaces to have no transparency, unlike the accented surface further down.
    EXPECT_EQ(full(A::system, false, false).surface, QColor(0xFFFFFF));
    EXPECT_EQ(full(A::system, true, false).surface, QColor(0x1A2148));
    EXPECT_EQ(full(A::light, true, false).surface, QColor(0xFFFFFF));
    EXPECT_EQ(full(A::dark, false, false).surface, QColor(0x1A2148));
    const NVWidgetPalette light = full(A::light, false, false);
    EXPECT_EQ(light.text, QColor(0x182140));
    EXPECT_EQ(light.text2, QColor(0x5A6585));
    EXPECT_EQ(light.hairline, QColor(0xDCE5F4));
    EXPECT_EQ(light.meterGone, QColor(0xE6ECF7));
    EXPECT_EQ(light.money, QColor(0x8A6400));
    EXPECT_EQ(light.moneyHi, QColor(0xF5B70A));
    EXPECT_EQ(light.accentInk, QColor(0x134FC4));
    EXPECT_FALSE(light.accented);
    // Increased contrast folds the quiet colours into ink, and the gone meter into ink2.
    for (const bool dark : {false, true}) {
        const NVWidgetPalette more = full(dark ? A::dark : A::light, false, true);
        // The same appearance at normal contrast is the baseline. Folded colours are compared
        // within the high-contrast palette, and the ones that must not move are compared with this
        // one.
        const NVWidgetPalette plain = full(dark ? A::dark : A::light, false, false);
        EXPECT_EQ(more.text2, more.text);
        EXPECT_EQ(more.text3, more.text);
        EXPECT_EQ(more.hairline, more.text);
        EXPECT_EQ(more.control, more.text);
        EXPECT_EQ(more.hatch, more.text);
        // Compared with the plain text2, because the high-contrast text2 has itself become the
        // full ink by now and is no longer the tone meant here.
        EXPECT_EQ(more.meterGone, plain.text2);
        // Surfaces, buttons, accent ink and track stay put: contrast rises by darkening or
        // lightening what is drawn on them, not by moving the background.
        EXPECT_EQ(more.surface, plain.surface);
        EXPECT_EQ(more.buttonBg, plain.buttonBg);
        EXPECT_EQ(more.accentInk, plain.accentInk);
        EXPECT_EQ(more.track, plain.track);
    }
    // Accented: the same white tones whatever the rest says.
    const NVWidgetPalette tinted = NVWidgetPalette::resolve(A::light, false, false, NVWidgetLook::accented);
    EXPECT_TRUE(tinted.accented);
    // The second call differs in appearance, scheme and contrast all at once, so equality shows
    // that the accented look overrides each of the three.
    EXPECT_EQ(tinted, NVWidgetPalette::resolve(std::nullopt, true, true, NVWidgetLook::accented));
    // An alpha rounded to 8 bits moves in steps of 1/255 and can be off by just under 0.002. Here
    // 0.06 * 255 = 15.3 becomes 15, which reads back as 0.0588.
    EXPECT_NEAR(tinted.surface.alphaF(), 0.06, 0.002);
    EXPECT_NEAR(tinted.text2.alphaF(), 0.86, 0.002);
    EXPECT_NEAR(tinted.buttonBg.alphaF(), 0.14, 0.002);
    EXPECT_EQ(NVWidgetType::row(), NVWidgetType::message());
}

// Takes away the small line's candidates one at a time to show their order: mood short line, hours
// won back, best day, streak, then nothing. Each step builds on the one before, so the order of
// the edits matters.
TEST(NVWidgetViewTest, SpokenAndTheSmallLine)
{
    Snap s = ready();
    EXPECT_EQ(context(s).spoken(), "3 days on track. 3-day streak");
    EXPECT_EQ(context(s).smallLine(), "Easy day");
    // Emptied, not removed: an empty short line has to count as missing, or the widget would show
    // a blank line.
    s.improvement->mood->shortLine.clear();
    // ready() has no wonBack text. Setting it while the best day is still present shows that it
    // comes first of the two.
    s.improvement->words.wonBack = "You won back 3 h";
    EXPECT_EQ(context(s).smallLine(), "You won back 3 h");
    s.improvement->words.wonBack.reset();
    EXPECT_EQ(context(s).smallLine(), "Best day: Tuesday");
    s.improvement->words.best.reset();
    EXPECT_EQ(context(s).smallLine(), "3-day streak");
    s.improvement->words.streak.reset();
    EXPECT_EQ(context(s).smallLine(), std::nullopt);
    // Every ordinary candidate is gone by now, so the warning is the only thing left that can fill
    // the line.
    s.setup = Snap::Setup::engineStopped;
    EXPECT_EQ(context(s).smallLine(), "Protection is not answering");
    EXPECT_EQ(context(s).spoken(), "3 days on track. 3-day streak. Protection is not answering");
    // With no summary the warning must stand alone, without a leading ". " from the join.
    s.improvement->words.spoken.clear();
    EXPECT_EQ(context(s).spoken(), "Protection is not answering");
    // With both parts empty the result is an empty string, not a stray separator.
    s.improvement->words.notAnswering.clear();
    EXPECT_EQ(context(s).spoken(), "");
}

TEST(NVWidgetViewTest, PickTrackAndPresetAddress)
{
    using P = NVWidgetFirstThatFits;
    EXPECT_EQ(P::pick({100.5, 50}, 100.0), 0) << "half a point too tall still fits";
    // The limit is the offered height plus 0.5: 100.51 is past 100.5, so the pick moves on to 50.
    EXPECT_EQ(P::pick({100.51, 50}, 100.0), 1);
    // The first level that fits wins, not the smallest: 150 is taken although 100 would fit as
    // well. Levels must therefore be listed from the fullest to the barest.
    EXPECT_EQ(P::pick({300, 150, 100}, 200.0), 1);
    EXPECT_EQ(P::pick({300, 250}, 200.0), 1) << "none fits: the last";
    // Without an offered height there is nothing to be too tall for, so the first level is taken
    // even though neither was compared.
    EXPECT_EQ(P::pick({300, 250}, std::nullopt), 0);
    // An empty list also gives 0, so the result is not proof that a level exists; check the list
    // before using it as an index.
    EXPECT_EQ(P::pick({}, 10.0), 0);
    // Comparisons with NaN are false, so a test written as "taller than the limit" would let it
    // through. This pins that it is passed over.
    EXPECT_EQ(P::pick({std::nan(""), 50}, 100.0), 1) << "not a number never fits";
    // Measuring stops at the first that fits; no offered height measures none.
    int measured = -1;
    EXPECT_EQ(P::pick({300, 150, 100, 50}, 200.0, &measured), 1);
    // 300 and 150 were measured and the search ended there. Measuring a level can mean laying it
    // out, so the remaining two must not be touched.
    EXPECT_EQ(measured, 2);
    EXPECT_EQ(P::pick({300, 150}, std::nullopt, &measured), 0);
    EXPECT_EQ(measured, 0);
    using W = NVWidgetWeekBars;
    // Two empty weeks must not divide zero by zero; both bars come out as 0.
    EXPECT_EQ(W::scaled(0, 0), (W::Bars{0, 0}));
    // Both values are divided by the larger one, so the longer week fills its track: 3600 / 7200 =
    // 0.5 and 7200 / 7200 = 1.
    EXPECT_EQ(W::scaled(3600, 7200), (W::Bars{0.5, 1}));
    // The fill is the share times the track width, held between a stub of 8 and the track's own
    // width. A zero share still draws the stub, so an empty week stays visible.
    EXPECT_EQ(W::fillWidth(0, 200), 8);
    EXPECT_EQ(W::fillWidth(1.5, 200), 200);
    EXPECT_EQ(W::fillWidth(-0.2, 200), 8);
    // A share that is not a number falls to the stub as well, instead of passing NaN on to the
    // painting.
    EXPECT_EQ(W::fillWidth(std::nan(""), 200), 8);
    // 0.5 * 4 would be 2, and the track itself is only 4 wide. The stub of 8 wins over both
    // limits.
    EXPECT_EQ(W::fillWidth(0.5, 4), 8) << "a narrow bar still shows the stub";
    EXPECT_EQ(NVWidgetBlocks::presetURL(25), QUrl("norvale://deep-focus?minutes=25"));
    // The height does not follow the input in proportion: halving 60 to 30 only brings it from 26
    // down to 21.
    EXPECT_EQ(NVWidgetBlocks::glyphHeight(60), 26);
    EXPECT_NEAR(NVWidgetBlocks::glyphHeight(30), 21, 1e-9);
    // 52 / 40 makes the factor 1.3 at this text size.
    EXPECT_EQ(NVWidgetBlocks::numeralFactor(DynamicTypeSize::accessibility3) * 40, 52);
}

namespace {
// A level of a fixed natural height.
struct Level final : QWidget {
    explicit Level(int h) : natural(h) {}
    // The one source of the level's natural height: QWidget reports no height for width by
    // default, so whatever width is offered, the hint decides.
    QSize sizeHint() const override { return {100, natural}; }
    int natural;
};
} // namespace

// The level shown takes its own height (past the bottom when none fits); a
// size asked without a height is the first level's.
TEST(NVWidgetViewTest, FirstThatFitsShowsOneLevelAtItsOwnHeight)
{
    NVWidgetFirstThatFits fits;
    // The levels are made without a parent. findChildren finds them under fits further down, so
    // addLevel has made them its children and they are deleted together with it.
    for (const int h : {300, 150, 100})
        fits.addLevel(new Level(h));
    fits.resize(200, 200);
    fits.show();
    QTest::qWait(0);
    // 300 is too tall for 200 and 150 fits, so the second level shows.
    EXPECT_EQ(fits.shownIndex(), 1);
    // Relies on findChildren listing the levels in the order they were added. Raising a level
    // would reorder the child list and break this match. The index is read again at each call, so
    // the lambda follows a resize.
    const auto shown = [&] { return fits.findChildren<Level*>()[fits.shownIndex()]; };
    EXPECT_EQ(shown()->height(), 150);
    // The size asked for stays that of the first level while a smaller one is showing. If it
    // followed the shown level, a widget once squeezed would never ask for its full height again.
    EXPECT_EQ(fits.sizeHint().height(), 300);
    EXPECT_EQ(fits.heightForWidth(200), 300);
    fits.resize(200, 50);
    QTest::qWait(0);
    // None of 300, 150 and 100 fits into 50, so the last level is taken and keeps its full 100.
    EXPECT_EQ(fits.shownIndex(), 2);
    EXPECT_EQ(shown()->height(), 100) << "the last level runs past the bottom";
    EXPECT_TRUE(shown()->isVisible());
    EXPECT_EQ(fits.sizeHint().height(), 300);
}

TEST(NVWidgetViewTest, EveryFamilyInEveryState)
{
    struct State {
        // Used in the failure message and also to choose which expectations apply, so renaming a
        // state here silently drops its checks below.
        const char* name;
        std::optional<Snap> snapshot;
    };
    // Keeps its figures although nothing is installed, so the setup value alone has to bring up
    // the "not set up" text.
    Snap notSetUp = ready();
    notSetUp.setup = Snap::Setup::notInstalled;
    Snap noBlock = ready();
    noBlock.improvement.reset();
    Snap demo = ready();
    demo.isDemo = true;
    const QList<State> states{{"ready", ready()},        {"first week", firstWeek()}, {"start", starting()},
                              {"stopped", stopped()},    {"sign in", signedOut()},    {"no snapshot", std::nullopt},
                              {"not set up", notSetUp},  {"no block", noBlock},       {"demo", demo}};
    for (const NVWidgetFamily family : NVWidgetFamilies::allCases()) {
        for (const State& st : states) {
            // No link handler is passed, as nothing is pressed in this test.
            NVWidgetView view(input(family, st.snapshot), {});
            view.resize(NVWidgetFamilies::size(family).toSize());
            view.show();
            QTest::qWait(0);
            const QStringList shown = test::visibleTexts(&view);
            const std::string where = NVWidgetFamilies::rawValue(family).toStdString() + " / " + st.name;
            // Taken from the view's own static rule, so the next check asks that the built widgets
            // agree with it. The text checks after that pin what particular states must say.
            const bool card = !NVWidgetView::showsLayout(st.snapshot);
            EXPECT_EQ(view.findChild<QWidget*>("message") != nullptr, card) << where;
            // st.name is a C string; comparing it with a std::string compares the characters,
            // where == between two char pointers would compare addresses.
            if (st.name == std::string("no snapshot") || st.name == std::string("no block")) {
                EXPECT_TRUE(shown.contains("Your progress shows here soon.")) << where;
            }
            if (st.name == std::string("not set up")) {
                EXPECT_TRUE(shown.contains("Norvale is not set up on this computer.")) << where;
            }
            if (st.name == std::string("demo")) {
                EXPECT_TRUE(shown.contains("Demo")) << where;
            } else {
                EXPECT_FALSE(shown.contains("Demo")) << where;
            }
            // A card has no figures to check, and for "no snapshot" and "no block" there is no
            // improvement block to dereference on the next line.
            if (card)
                continue;
            const Imp& b = *st.snapshot->improvement;
            if (b.words.start) {
                EXPECT_TRUE(shown.contains(*b.words.start)) << where;
            } else {
                // The list must contain an item that is exactly "3"; "3 days on track" does not
                // count. So the big figure has to be a text of its own.
                EXPECT_TRUE(shown.contains("3")) << where;
            }
            if (st.name == std::string("stopped")) {
                EXPECT_TRUE(shown.contains("Protection is not answering")) << where;
            }
            // The small widget is left out: this test asks nothing of it about signing in.
            if (family != NVWidgetFamily::small && st.name == std::string("sign in")) {
                EXPECT_TRUE(shown.contains("Sign in for all devices")) << where;
            }
            // On the medium widget the comparison and the day strip exclude each other: with a
            // last week there is the comparison and no strip, and in the first week it is the
            // strip with the day count.
            if (family == NVWidgetFamily::medium && st.name == std::string("ready")) {
                EXPECT_TRUE(shown.contains("50% less than last week") && !view.findChild<QWidget*>("strip")) << where;
            }
            if (family == NVWidgetFamily::medium && st.name == std::string("first week")) {
                EXPECT_TRUE(shown.contains("Day 4 of your first week") && view.findChild<QWidget*>("strip")) << where;
            }
            const bool buttons = family == NVWidgetFamily::large || family == NVWidgetFamily::extraLarge;
            // Checked in both directions: the larger two families must have the button, and the
            // smaller two must not.
            EXPECT_EQ(view.findChild<QAbstractButton*>("open") != nullptr, buttons) << where;
        }
    }
}

TEST(NVWidgetViewTest, LargeAndExtraLargeDropLevelsAsTheHeightShrinks)
{
    for (const NVWidgetFamily family : {NVWidgetFamily::large, NVWidgetFamily::extraLarge}) {
        // One view goes through all the heights, so this also checks that the level is picked
        // again on a resize and not only when the view is built.
        NVWidgetView view(input(family, ready()), {});
        const QSize size = NVWidgetFamilies::size(family).toSize();
        QList<int> shown;
        for (const int height : {900, size.height(), 260, 120}) {
            view.resize(size.width(), height);
            view.show();
            QTest::qWait(0);
            // Looked up again at each height, so the test does not depend on the same object
            // surviving the resize.
            auto* levels = view.findChild<NVWidgetFirstThatFits*>("levels");
            ASSERT_TRUE(levels);
            shown << levels->shownIndex();
        }
        EXPECT_EQ(shown.first(), 0) << NVWidgetFamilies::rawValue(family).toStdString();
        // Sorted allows repeats, so two neighbouring heights may share a level, as in 0, 1, 1, 3.
        // What must not happen is a fuller level at a lower height.
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << NVWidgetFamilies::rawValue(family).toStdString();
        EXPECT_EQ(shown.last(), 3) << NVWidgetFamilies::rawValue(family).toStdString();
    }
}

TEST(NVWidgetViewTest, TabReachesTheButtonsAndSpaceOpensTheirAddresses)
{
    // Declared before the window, so it outlives the view whose handler holds a reference to it.
    QList<QUrl> opened;
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* view = new NVWidgetView(input(NVWidgetFamily::large, ready()), [&](const QUrl& u) { opened << u; }, &window);
    box->addWidget(view);
    window.resize(364, 382);
    window.show();
    // Keyboard focus belongs to the active window; without this focusWidget() could stay null and
    // the Tab presses would reach nothing.
    QApplication::setActiveWindow(&window);
    QTest::qWait(10);
    QStringList reached;
    // Six presses are more than the three buttons need, so a button may be reached and pressed
    // twice. That is why the checks below ask for presence and not for exact lists.
    for (int i = 0; i < 6; ++i) {
        // Before the first Tab there may be no focus widget, and the window itself takes the key.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
        if (auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
            reached << b->objectName();
            // A key click is a press and a release, and a button activates on the release of
            // Space.
            QTest::keyClick(b, Qt::Key_Space);
        }
    }
    EXPECT_TRUE(reached.contains("preset-15") && reached.contains("preset-25") && reached.contains("open"))
        << reached.join(',').toStdString();
    EXPECT_TRUE(opened.contains(QUrl("norvale://deep-focus?minutes=25")));
    EXPECT_TRUE(opened.contains(QUrl("norvale://today")));
    auto* preset = view->findChild<QAbstractButton*>("preset-25");
    // The spoken form from the preset, not the shorter "25 min" drawn on the button.
    EXPECT_EQ(preset->accessibleName(), "25 minutes");
    EXPECT_GE(preset->height(), 32);
    EXPECT_GE(view->findChild<QAbstractButton*>("open")->height(), 36);
}

TEST(NVWidgetViewTest, MessageCardTexts)
{
    using L = NVWidgetLayouts::MessageTexts;
    Snap notSetUp = ready();
    notSetUp.setup = Snap::Setup::notInstalled;
    notSetUp.improvement->words.notSetUp = "Stored title";
    // The second argument lists the preferred languages. Texts stored in the snapshot win over it:
    // with Hindi preferred, the title and the hint are still the stored ones.
    EXPECT_EQ(NVWidgetLayouts::messageTexts(notSetUp, {"hi-IN"}), (L{"Stored title", "Open Norvale to set it up."}));
    // Without the improvement block there are no stored words, so the title has to come from the
    // built-in texts in the preferred language.
    Snap bare = notSetUp;
    bare.improvement.reset();
    EXPECT_EQ(NVWidgetLayouts::messageTexts(bare, {"en-GB"}).title, "Norvale is not set up on this computer.");
    // Asks only that the Hindi title differs from the English one, so the translation can be
    // reworded without touching this test.
    EXPECT_NE(NVWidgetLayouts::messageTexts(bare, {"hi-IN"}).title, "Norvale is not set up on this computer.");
    // An empty language list falls back to English.
    EXPECT_EQ(NVWidgetLayouts::messageTexts(std::nullopt, {}).hint, "Open Norvale once to start.");
    // A bare language code works as well as one with a region, such as hi-IN above.
    EXPECT_NE(NVWidgetLayouts::messageTexts(std::nullopt, {"hi"}).hint, "Open Norvale once to start.");
    Snap running = ready();
    running.improvement.reset();
    EXPECT_EQ(NVWidgetLayouts::messageTexts(running, {}).title, "Your progress shows here soon.");
}

// Every family in each state and look, at the default text size and at twice
// it; the last row's texts are long enough to shrink and then be cut.
TEST(NVWidgetViewTest, FamiliesScreen)
{
    struct Row {
        const char* name;
        std::optional<Snap> snapshot;
    };
    Snap longer = ready();
    longer.improvement->mood->line = QStringLiteral("It's the weekend. Go outside, Quobi will mind the computer for you.");
    longer.improvement->words.open = QStringLiteral("Open Norvale and see the whole of your day");
    longer.improvement->words.deepPresets =
        QList<Imp::DeepPreset>{{15, "15 minutes of quiet", "15 minutes"}, {25, "25 minutes of quiet", "25 minutes"}};
    const QList<Row> rows{{"ready", ready()}, {"first week", firstWeek()}, {"stopped", stopped()}, {"card", std::nullopt},
                          {"long", longer}};
    // The text size is shared by the whole process; it is kept here so that later tests do not
    // inherit the doubled one.
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const DynamicTypeSize dts : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        // Every text takes the person's text size, as on the desktop.
        NVAppearance::shared().setTextSize(dts);
        // Indexed by look, then by row * 4 + family, in the order the shots are taken below.
        QList<QList<QImage>> sheets;
        for (const int look : {0, 1, 2}) { // light, dark, accented
            QList<QImage> shots;
            for (const Row& r : rows) {
                for (const NVWidgetFamily family : NVWidgetFamilies::allCases()) {
                    // A copy, so that setting the appearance for this look does not carry over
                    // into the row used by the next one.
                    std::optional<Snap> s = r.snapshot;
                    // The card row has no snapshot to hold an appearance, so its light and dark
                    // shots come from the same input.
                    if (s)
                        s->appearance = look == 1 ? Snap::Appearance::dark : Snap::Appearance::light;
                    NVWidgetView::Input in = input(family, s, look == 2 ? NVWidgetLook::accented : NVWidgetLook::fullColor);
                    // The size goes into the view's environment as well as the shared appearance
                    // set above; the two must agree, or parts of the widget would be laid out for
                    // different sizes.
                    in.environment.dts = dts;
                    NVWidgetFrame frame(in, {});
                    frame.show();
                    QTest::qWait(0);
                    // The format has an alpha channel, so the area outside the frame's rounded
                    // corners stays transparent in the shot.
                    QImage shot(frame.size(), QImage::Format_ARGB32_Premultiplied);
                    // The accented palette is made of translucent tones, which need something
                    // behind them to be seen at all.
                    shot.fill(look == 2 ? QColor(0x3A4A8A) : Qt::transparent);
                    QPainter p(&shot);
                    // Only the children are drawn. render() also paints the window background by
                    // default, and that would fill the cut corners.
                    frame.render(&p, {}, {}, QWidget::DrawChildren);
                    shots << shot;
                }
            }
            sheets << shots;
        }
        // One block per look; in each, a row per state with the four families side by side.
        const int count = int(rows.size());
        // The four family widths and five gaps give 1590 + 80 = 1670. A row is 382 + 16 = 398
        // high, so a block of five rows takes 398 * 5 + 16 = 2006, and the three looks make a
        // sheet 6018 high.
        const int gap = 16, rowHeight = 382 + gap, blockWidth = 170 + 364 + 364 + 692 + 5 * gap;
        QImage sheet(blockWidth, (rowHeight * count + gap) * 3, QImage::Format_ARGB32_Premultiplied);
        // An opaque mid grey, against which light and dark widgets and their transparent corners
        // all stand out.
        sheet.fill(QColor(0x80, 0x80, 0x80));
        QPainter p(&sheet);
        for (int look = 0; look < 3; ++look)
            for (int r = 0; r < count; ++r) {
                int x = gap;
                for (int f = 0; f < 4; ++f) {
                    // The 4 is the number of families and must match NVWidgetFamilies::allCases().
                    // Row 2, family 1 is shot 9.
                    const QImage& shot = sheets[look][r * 4 + f];
                    // For look 1 and row 2 the top is 2006 + 2 * 398 + 16 = 2818.
                    p.drawImage(QPoint(x, look * (rowHeight * count + gap) + r * rowHeight + gap), shot);
                    x += shot.width() + gap;
                }
            }
        // The painter has to let go of the sheet before it is turned into a pixmap.
        p.end();
        QLabel shown;
        shown.setPixmap(QPixmap::fromImage(sheet));
        shown.resize(sheet.size());
        // Each text size gets its own name, so the second pass does not overwrite the first
        // picture.
        const QString name = dts == DynamicTypeSize::large ? QStringLiteral("widget-families") : QStringLiteral("widget-families-200");
        EXPECT_FALSE(test::saveScreen(&shown, name).isEmpty());
    }
    // Only EXPECT checks come before this line, so a failed one does not return early and skip
    // putting the size back.
    NVAppearance::shared().setTextSize(before);
}

// The big number is whole, with one digit and with two: in a box too narrow
// or too low it shrinks, down to 0.6, rather than lose a digit or the feet of
// its digits.
TEST(NVWidgetViewTest, TheNumeralShrinksRatherThanLoseADigit)
{
    const struct {
        DynamicTypeSize dts;
        QList<NVWidgetFamily> families;
    } sizes[] = {
        {DynamicTypeSize::large, NVWidgetFamilies::allCases()},
        // At twice the text the small and medium widgets need more height than
        // they have even with every text at its least size: the number alone
        // cannot make that room.
        {DynamicTypeSize::accessibility2, {NVWidgetFamily::large, NVWidgetFamily::extraLarge}},
    };
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const auto& [dts, families] : sizes)
        for (const int days : {7, 12})
            for (const NVWidgetFamily family : families) {
                Snap s = ready();
                // Only the number changes while words.main still says 3 days, so the check of the
                // drawn text also shows that the numeral is built from the number and not from the
                // words.
                s.improvement->daysOnTrack7 = days;
                NVWidgetView::Input in = input(family, s);
                in.environment.dts = dts;
                NVAppearance::shared().setTextSize(dts);
                NVWidgetFrame frame(in, {});
                frame.show();
                QTest::qWait(0);
                const std::string where = NVWidgetFamilies::rawValue(family).toStdString() + " / "
                    + std::to_string(days) + " at " + std::to_string(int(dts));
                QList<QLabel*> numerals;
                // The name can turn up more than once, as the larger families keep several levels
                // in the tree. Only labels that would be visible inside the frame count, and there
                // must be exactly one.
                for (QLabel* l : frame.findChildren<QLabel*>("numeral"))
                    if (l->isVisibleTo(&frame))
                        numerals << l;
                ASSERT_EQ(numerals.size(), 1) << where;
                // The helpers look at the whole frame; keeping just the entries that mention the
                // numeral leaves faults of other texts out of this test.
                const QStringList faults =
                    (test::layoutFaults(&frame) + test::paintedFaults(&frame)).filter(QStringLiteral("numeral"));
                EXPECT_TRUE(faults.isEmpty()) << where << "\n" << faults.join(u'\n').toStdString();
                // Those checks see only a box too low for the least size; one lower than
                // the digits at the size drawn still cuts their feet.
                auto* numeral = qobject_cast<NVWidgetLabel*>(numerals.first());
                ASSERT_TRUE(numeral) << where;
                EXPECT_EQ(numeral->drawnText().toStdString(), std::to_string(days)) << where;
                // Asks for the drawing at the size the label really has after layout, so the font
                // checked is the one it would use there.
                const NVWidgetLabel::Drawn drawn = numeral->drawnIn(numeral->contentsRect().size());
                // One point of slack, since font metrics and widget sizes are rounded to whole
                // numbers.
                EXPECT_LE(QFontMetrics(drawn.font).height(), numeral->contentsRect().height() + 1) << where;
                // The ratio of the drawn size to the label's own size is the shrink factor; the
                // 0.001 only absorbs floating-point error.
                EXPECT_GE(drawn.font.pointSizeF() / numeral->font().pointSizeF(), 0.6 - 0.001) << where;
            }
    NVAppearance::shared().setTextSize(before);
}

// What a screen reader meets: the small and medium widgets as one element
// with the summary, and no element for a label, the "Deep Focus" title or
// the "Demo" badge anywhere.
TEST(NVWidgetViewTest, ScreenReadersHearTheSummaryOnce)
{
    Snap demo = ready();
    demo.isDemo = true;
    for (const NVWidgetFamily family : NVWidgetFamilies::allCases()) {
        const std::string where = NVWidgetFamilies::rawValue(family).toStdString();
        NVWidgetView view(input(family, demo), {});
        view.resize(NVWidgetFamilies::size(family).toSize());
        view.show();
        QTest::qWait(0);
        const QStringList names = test::spokenNames(&view);
        // Each of these is drawn somewhere, but a reader that met them one by one would hear the
        // summary again in pieces.
        for (const char* label : {"Demo", "Deep Focus", "3-day streak", "Last 7 days", "3"})
            EXPECT_FALSE(names.contains(QString::fromLatin1(label))) << where << " " << label;
        if (family == NVWidgetFamily::small || family == NVWidgetFamily::medium) {
            // The root widget's object name is the family's raw value.
            QAccessibleInterface* root =
                QAccessible::queryAccessibleInterface(view.findChild<QWidget*>(NVWidgetFamilies::rawValue(family)));
            ASSERT_TRUE(root) << where;
            EXPECT_EQ(root->text(QAccessible::Name), "3 days on track. 3-day streak") << where;
            // No children means a reader cannot step from the summary into the single labels.
            EXPECT_EQ(root->childCount(), 0) << where;
        } else {
            // The larger families cannot be one element, since their buttons have to stay
            // reachable. The preset is announced by its spoken form.
            EXPECT_TRUE(names.contains("25 minutes")) << where;
        }
    }
}

// The warning icon takes the row's text colour, light on a dark widget and
// dark on a light one, whatever the window around it says.
TEST(NVWidgetViewTest, TheWarningIconShowsOnEveryWidget)
{
    for (const auto look : {NVWidgetLook::fullColor, NVWidgetLook::accented})
    for (const auto appearance : {Snap::Appearance::dark, Snap::Appearance::light}) {
        SCOPED_TRACE(testing::Message() << "accented " << (look == NVWidgetLook::accented) << ", dark "
                                        << (appearance == Snap::Appearance::dark));
        Snap s = stopped();
        s.appearance = appearance;
        QWidget window;
        // The window is given the opposite scheme to the widget, so an icon that took its colour
        // from the window would come out wrong and fail.
        nvScope(&window, {.dark = appearance == Snap::Appearance::light});
        auto* box = new QVBoxLayout(&window);
        auto* view = new NVWidgetView(input(NVWidgetFamily::medium, s, look), {}, &window);
        box->addWidget(view);
        window.resize(NVWidgetFamilies::size(NVWidgetFamily::medium).toSize() + QSize(20, 20));
        window.show();
        QTest::qWait(0);
        auto* row = view->findChild<QWidget*>("alert");
        ASSERT_TRUE(row);
        auto* icon = row->findChild<NVIcon*>();
        ASSERT_TRUE(icon);
        // Grabbed from the view, not from the icon, so the icon is seen over the widget's real
        // background.
        const QImage shot = view->grab(QRect(icon->mapTo(view, QPoint(0, 0)), icon->size())).toImage();
        // The accented look draws its texts white, whatever the appearance.
        const bool light = appearance == Snap::Appearance::dark || look == NVWidgetLook::accented;
        // Starts at the far end from the expected colour, so that the first pixel already counts.
        int extreme = light ? 0 : 255;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                // Edge pixels are blended with the background, so an average would say little.
                // Only the brightest or the darkest pixel carries the icon's own colour.
                const int v = qGray(shot.pixel(x, y));
                extreme = light ? std::max(extreme, v) : std::min(extreme, v);
            }
        // The limits keep ink and surface apart. By qGray the light palette's text 0x182140 comes
        // to 34, under 80, and the dark surface 0x1A2148 to 36, far from 200, so a bare dark
        // surface cannot pass for a light icon.
        if (look == NVWidgetLook::accented)
            EXPECT_GT(extreme, 245) << "a white icon in the accented look";
        else if (light)
            EXPECT_GT(extreme, 200) << "a light icon on the dark widget";
        else
            EXPECT_LT(extreme, 80) << "a dark icon on the light widget";
    }
}

// Activating a widget's window shows no ring on its first preset; the kit's
// ring shows once the keyboard moves the focus there.
TEST(NVWidgetViewTest, TheFocusRingFollowsTheKeyboardOnly)
{
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* view = new NVWidgetView(input(NVWidgetFamily::large, ready()), {}, &window);
    box->addWidget(view);
    window.resize(364, 382);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus changes reach a widget only while its window is active, so nothing below would mean
    // anything without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* first = view->findChild<QAbstractButton*>("preset-15");
    ASSERT_TRUE(first);
    // The reason Qt gives when focus arrives because the window was activated, not through a key.
    first->setFocus(Qt::ActiveWindowFocusReason);
    // Searches the whole window, since a ring need not be a child of the button it surrounds.
    const auto ringShown = [&] {
        for (const NVFocusRing* r : window.findChildren<NVFocusRing*>())
            if (r->isVisible())
                return true;
        return false;
    };
    EXPECT_FALSE(ringShown());
    // Both presets wear the same outline, focus or not.
    auto* second = view->findChild<QAbstractButton*>("preset-25");
    // One pixel in from the left edge at half height, where the outline runs. The first preset has
    // the focus at this point and the second has not, so equal pixels mean the outline ignores
    // focus.
    const auto edge = [](QAbstractButton* b) { return b->grab().toImage().pixel(1, b->height() / 2); };
    EXPECT_EQ(edge(first), edge(second));
    // Setting focus on a widget that already has it does nothing, so without this the new reason
    // would never be delivered.
    first->clearFocus();
    first->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ringShown());
}

// The flexible space above the numeral and the one below the main statement
// share the free height of the small and the medium widget, and of a small
// one with its start text.
TEST(NVWidgetViewTest, TheFigureSitsBetweenTwoSharedSpaces)
{
    for (const auto& [family, start] : {std::pair{NVWidgetFamily::small, false}, std::pair{NVWidgetFamily::medium, false},
                                        std::pair{NVWidgetFamily::small, true}}) {
        SCOPED_TRACE(testing::Message() << NVWidgetFamilies::rawValue(family).toStdString() << (start ? " start" : ""));
        Snap s = start ? starting() : ready();
        s.improvement->mood->shortLine.clear();
        s.improvement->mood->line.clear();
        s.improvement->words.best.reset();
        s.improvement->words.streak.reset(); // nothing under the figure: all the rest is free space
        s.improvement->words.unit = "days";
        NVWidgetView view(input(family, s), {});
        view.resize(NVWidgetFamilies::size(family).toSize());
        view.show();
        QTest::qWait(0);
        // With a start text the main statement is not built under its usual name; the start label
        // stands in its place.
        const QWidget* main = view.findChild<QWidget*>(start ? "start" : "main");
        ASSERT_TRUE(main);
        // Mapped to the view, because the widgets compared here have different parents and their
        // own positions could not be compared.
        const QRect m(main->mapTo(&view, QPoint(0, 0)), main->size());
        // The head row (eyebrow and mascot) ends where the lowest thing above the
        // figure ends, in the figure's own column (medium has a second one).
        const int columnRight = family == NVWidgetFamily::small ? view.width() : m.right();
        int headBottom = 0;
        for (const QWidget* w : view.findChildren<QWidget*>()) {
            const QRect r(w->mapTo(&view, QPoint(0, 0)), w->size());
            // Containers that enclose the figure end below its top and so drop out by themselves;
            // hidden widgets and the medium widget's second column are dropped by the other
            // conditions.
            if (w->isVisible() && r.bottom() < m.top() && r.left() >= m.left() && r.right() <= columnRight)
                headBottom = std::max(headBottom, r.bottom());
        }
        const int above = m.top() - headBottom;
        const int below = view.height() - 16 - m.bottom();
        // Equal gaps would also pass with no space at all, so the upper one must first be a real
        // one.
        EXPECT_GT(above, 4) << NVWidgetFamilies::rawValue(family).toStdString();
        EXPECT_NEAR(above, below, 16) << NVWidgetFamilies::rawValue(family).toStdString();
    }
}


// A text longer than its line limit ends its last shown line with "…"; one
// that fits is drawn whole, never cut mid-word.
// A new moment or writing time draws nothing new: the widget tree stays; a
// change of what it shows builds it again.
TEST(NVWidgetViewTest, AnUnchangedSnapshotRebuildsNothing)
{
    NVWidgetView view(input(NVWidgetFamily::medium, ready()), {});
    view.show();
    QTest::qWait(0);
    // A QPointer turns null when its widget is deleted, which tells a kept tree from a rebuilt one
    // even if a new widget landed at the same address.
    QPointer<QWidget> built = view.findChild<QWidget*>("medium");
    ASSERT_TRUE(built);
    NVWidgetView::Input later = view.input();
    later.date = later.date.addSecs(3600);
    later.snapshot->writtenAt = later.snapshot->writtenAt.addSecs(3600);
    view.setInput(later);
    // Also gives a pending rebuild the chance to run, so the check below would notice one.
    QTest::qWait(0);
    EXPECT_TRUE(built) << "the same drawing is kept";
    EXPECT_EQ(view.findChild<QWidget*>("medium"), built.data());
    EXPECT_EQ(view.input().date, later.date) << "the moment is still taken";
    later.snapshot->improvement->words.main = "4 days on track";
    view.setInput(later);
    // qWait also carries out deferred deletions, so an old tree let go with deleteLater() is
    // really gone by the next check.
    QTest::qWait(0);
    EXPECT_FALSE(built) << "a new main statement builds again";
    for (const NVWidgetLook look : {NVWidgetLook::fullColor, NVWidgetLook::accented}) {
        NVWidgetView::Input other = later;
        other.look = look;
        // later has the full-colour look from input()'s default, so the first round must count as
        // alike and the second, accented, must not.
        EXPECT_EQ(NVWidgetView::drawsAlike(other, later), look == later.look);
    }
}

TEST(NVWidgetViewTest, LongTextsEndInAnEllipsis)
{
    // A throwaway label supplies the font, so the lines are measured with the font a real label
    // would use for this style.
    const QFont font = NVWidgetLabel(QStringLiteral("x"), NVWidgetType::line(), Qt::black, 2).font();
    const QString mood = QStringLiteral("Most of today's time is used. Maybe stop while it's your choice.");
    const struct {
        QString text;
        qreal width;
        int lines;
        bool cut;
    } cases[] = {
        {mood, 150, 2, true},
        {mood, 2000, 2, false},
        {mood, 150, 1, true},
        {QStringLiteral("Easy day"), 150, 2, false},
    };
    for (const auto& c : cases) {
        const QStringList shown = NVWidgetLabel::shownLines(c.text, font, c.width, c.lines);
        const std::string where = c.text.toStdString() + " @" + std::to_string(int(c.width));
        ASSERT_FALSE(shown.isEmpty()) << where;
        EXPECT_LE(shown.size(), c.lines) << where;
        // The expectation runs both ways: a cut text must end in the ellipsis, and a text that
        // fits must not.
        EXPECT_EQ(shown.last().endsWith(QChar(0x2026)), c.cut) << where;
        if (!c.cut) {
            // Wrapping drops the space at each line break, so joining with spaces must give back
            // the whole text.
            EXPECT_EQ(shown.join(u' '), c.text) << where;
        }
        for (const QString& line : shown)
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), c.width + 1) << where;
    }
}

// A text too wide for its box shrinks first, down to its least scale, and only
// then is cut, after a whole word, with the "…" the label draws itself.
TEST(NVWidgetViewTest, ATextShrinksBeforeItIsCutAfterAWholeWord)
{
    const QString day = QStringLiteral("Your first day");
    const QString mood = QStringLiteral("Under half of today's time used. Quobi is easy.");
    const struct {
        QString text;
        int lines;
        qreal least;
        qreal widthShare; // of the text's one-line width at its own size
        int boxLines;     // how many lines of its own size the box is high
        bool whole;
    } cases[] = {
        {day, 1, 0.8, 1.2, 1, true},   // room to spare: drawn as it is
        {day, 1, 0.8, 0.86, 1, true},  // shrinks to fit on its line
        {day, 1, 0.8, 0.6, 1, false},  // too narrow even shrunk: cut after a word
        {day, 2, 0.75, 0.5, 2, true},  // wraps, then shrinks to keep its words whole
        {mood, 2, 0.8, 0.45, 1, false}, // two lines allowed, a box one line high: one line, cut
    };
    for (const auto& c : cases) {
        NVWidgetLabel label(c.text, NVWidgetType::row(), Qt::black, c.lines);
        label.setLeastScale(c.least);
        const QFontMetricsF own(label.font());
        // The width is a share of the text's one-line width, so the cases hold for whatever font
        // is installed. The first line needs the font's height and each further one a line
        // spacing.
        const QSize box(int(own.horizontalAdvance(c.text) * c.widthShare), own.height() + (c.boxLines - 1) * own.lineSpacing());
        const NVWidgetLabel::Drawn drawn = label.drawnIn(box);
        const std::string where = c.text.toStdString() + " x" + std::to_string(c.widthShare);
        ASSERT_FALSE(drawn.lines.isEmpty()) << where;
        // The box decides as well as the limit: in the last case two lines are allowed, but only
        // one fits.
        EXPECT_LE(drawn.lines.size(), c.boxLines) << where;
        const qreal scale = drawn.font.pointSizeF() / label.font().pointSizeF();
        EXPECT_GE(scale, c.least - 0.001) << where;
        const QFontMetricsF used(drawn.font);
        for (const QString& line : drawn.lines)
            EXPECT_LE(used.horizontalAdvance(line), box.width() + 1) << where;
        const QString shown = drawn.lines.join(u' ');
        if (c.whole) {
            EXPECT_EQ(shown, c.text) << where;
            // Even the case with two lines at half the width must shrink: the words do not split
            // into two equal halves, so the longer line is wider than the box.
            EXPECT_EQ(scale < 1, c.widthShare < 1) << where << " shrinks only when it must";
        } else {
            // A cut text must already be at its least scale; cutting earlier would lose words that
            // shrinking could still save.
            EXPECT_NEAR(scale, c.least, 0.001) << where << " cut only at the least scale";
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << where;
            const QString kept = shown.chopped(1);
            // The character after the kept part must be a space in the full text. "Your first…"
            // passes, as the text goes on with " day"; "Your fir…" would not.
            EXPECT_TRUE(c.text.startsWith(kept + u' ')) << where << ": \"" << shown.toStdString() << "\" cuts a word";
        }
    }
    // A box squeezed lower than one line shrinks the text as a narrow one does.
    NVWidgetLabel label(day, NVWidgetType::row(), Qt::black, 1);
    // The great width leaves the height, nine tenths of a line, as the only reason to shrink.
    const QSize low(2000, QFontMetrics(label.font()).height() * 9 / 10);
    const NVWidgetLabel::Drawn drawn = label.drawnIn(low);
    EXPECT_EQ(drawn.lines, QStringList{day});
    EXPECT_LT(drawn.font.pointSizeF(), label.font().pointSizeF());
    EXPECT_LE(QFontMetrics(drawn.font).height(), low.height() + 1);
}

// The mood line keeps its own words, never the mood's short line: too long
// for its two lines, it shrinks to 0.8 and is then cut.
TEST(NVWidgetViewTest, AMoodLineTooLongForTheWidgetShrinksAndIsThenCut)
{
    Snap s = ready();
    const QString mood = QStringLiteral("It's the weekend. Go outside, Quobi will mind the computer.");
    s.improvement->mood->line = mood;
    s.improvement->mood->shortLine = QStringLiteral("Go outside");
    // The block comes back without a parent, so the test owns it.
    std::unique_ptr<QWidget> block(NVWidgetBlocks::streak(context(s)));
    // With a mood line present the block is the label itself, not a container around it.
    auto* label = qobject_cast<NVWidgetLabel*>(block.get());
    ASSERT_TRUE(label);
    const QFontMetrics own(label->font());
    // Two lines high but only 150 wide: too little for this text even at the least scale.
    const NVWidgetLabel::Drawn narrow = label->drawnIn(QSize(150, own.height() + own.lineSpacing()));
    const QString shown = narrow.lines.join(u' ');
    EXPECT_NEAR(narrow.font.pointSizeF() / label->font().pointSizeF(), 0.8, 0.001);
    // The beginning tells the two texts apart, as the short line would start with "Go outside".
    EXPECT_TRUE(shown.startsWith(QStringLiteral("It's the"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(label->drawnIn(QSize(2000, own.height())).lines, QStringList{mood});
}

// The open button's text and each preset's label stay on one line: they
// shrink down to 0.8 of their size first, and only then are cut.
TEST(NVWidgetViewTest, TheOpenAndPresetLabelsShrinkBeforeTheyAreCut)
{
    Snap s = ready();
    s.improvement->words.open = QStringLiteral("Open Norvale and see your day");
    s.improvement->words.deepPresets = QList<Imp::DeepPreset>{{15, "15 minutes of quiet", "15 minutes"}};
    const NVWidgetContext c = context(s, NVWidgetFamily::large);
    // Built without a view, a layout or a link handler: only the label's fitting is of interest,
    // so each button is sized by hand below.
    std::unique_ptr<QWidget> open(NVWidgetBlocks::openButton(c, {}));
    std::unique_ptr<QWidget> presets(NVWidgetBlocks::deepPresets(c, {}));
    ASSERT_TRUE(presets);
    const struct {
        // With a least scale of 0.8, a share of 0.88 can be met by shrinking alone, while 0.6
        // cannot and has to end in a cut.
        qreal widthShare; // of the label's one-line width at its own size
        bool whole;
        bool smaller;
    } cases[] = {{1.2, true, false}, {0.88, true, true}, {0.6, false, true}};
    for (auto* button : {qobject_cast<NVWidgetLinkButton*>(open.get()), presets->findChild<NVWidgetLinkButton*>("preset-15")}) {
        ASSERT_TRUE(button);
        const QString text = button->text();
        const qreal wide = QFontMetricsF(button->font()).horizontalAdvance(text);
        for (const auto& k : cases) {
            const std::string where = text.toStdString() + " x" + std::to_string(k.widthShare);
            // The label's box is the button less 5 points at either side.
            button->resize(int(wide * k.widthShare) + 10, button->sizeHint().height());
            // Taking 5 off each side undoes the 10 added to the width. A label 200 wide at a share
            // of 0.88 gives a button of 186 and a label box of 176.
            const NVWidgetLabel::Drawn drawn = button->drawnLabel(button->rect().adjusted(5, 0, -5, 0).size());
            const qreal scale = drawn.font.pointSizeF() / button->font().pointSizeF();
            ASSERT_EQ(drawn.lines.size(), 1) << where;
            // What the button reports as drawn must match the fitting worked out here, which ties
            // the 5-point inset above to the button's own.
            EXPECT_EQ(button->drawnText(), drawn.lines.first()) << where;
            EXPECT_EQ(drawn.lines.first() == text, k.whole) << where << ": " << drawn.lines.first().toStdString();
            EXPECT_EQ(scale < 1, k.smaller) << where;
            EXPECT_GE(scale, 0.8 - 0.001) << where;
            if (!k.whole) {
                EXPECT_NEAR(scale, 0.8, 0.001) << where;
                EXPECT_TRUE(drawn.lines.first().endsWith(QChar(0x2026))) << where;
            }
        }
    }
}

// The frame's corners are smooth, for what its content draws there too.
TEST(NVWidgetViewTest, TheFrameCutsItsCornersSmooth)
{
    for (const auto appearance : {Snap::Appearance::light, Snap::Appearance::dark}) {
        Snap s = ready();
        s.appearance = appearance;
        QWidget holder;
        QPalette back = holder.palette();
        // The holder's colour is far from the widget's surface in either appearance, so blended
        // corner pixels differ clearly from both.
        back.setColor(QPalette::Window, appearance == Snap::Appearance::light ? QColor(20, 120, 40) : QColor(250, 250, 120));
        holder.setPalette(back);
        holder.setAutoFillBackground(true);
        auto* frame = new NVWidgetFrame(input(NVWidgetFamily::medium, s), {}, &holder);
        frame->move(10, 10);
        // A child drawn into the corner is cut by the same curve.
        auto* corner = new QWidget(frame->view());
        QPalette fill = corner->palette();
        fill.setColor(QPalette::Window, QColor(230, 0, 200));
        corner->setPalette(fill);
        corner->setAutoFillBackground(true);
        // A square of four radii at the top left covers the whole corner curve, so the curve has
        // to cut this child's colour and not just the widget's surface.
        corner->setGeometry(0, 0, 4 * int(NVWidgetFrame::kRadius), 4 * int(NVWidgetFrame::kRadius));
        // Leaves 10 points on each side, matching the frame's position, so the backdrop is visible
        // all round the corner.
        holder.resize(frame->width() + 20, frame->height() + 20);
        holder.show();
        QTest::qWait(0);
        // A hard clip would leave only two colours along the curve; a smooth one leaves pixels in
        // between, and at least four of them are asked for.
        EXPECT_GE(test::pixelsBetween(holder.grab().toImage(), frame->pos(), int(NVWidgetFrame::kRadius)), 4);
    }
}

