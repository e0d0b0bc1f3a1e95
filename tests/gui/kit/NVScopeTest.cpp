/*
 * Checks what a view draws with once scopes, window roots and the user's own settings are
 * combined. The tests set values with nvScope, nvRoot or NVAppearance::shared(), then read the
 * merged result through NVViewEnv::of. A nearer scope wins over an outer one, a scope wins over a
 * root, and a root with a size of its own wins over the user's size. ChangeCounter shows how often
 * a view is told.
 */
#include "gui/kit/NVScope.h"

#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"

#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <QVariant>

#include <functional>
#include <memory>

using namespace nv;

namespace {

// Counts the change notes a view is sent.
class ChangeCounter : public QObject {
public:
    // The view is the counter's parent as well as the object it watches, so a counter made with
    // new goes when its view does.
    explicit ChangeCounter(QWidget* view)
        : QObject(view)
    {
        view->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == NVScope::changeEventType())
            ++count;
        // False lets the event go on to the view, which still has to take the change itself.
        return false;
    }
};

// A window with its root, a page on it and a view on the page.
struct Window {
    QWidget window;
    // Members are made in the order they are declared, and each of these needs the one before it
    // as its parent. The window deletes them.
    QWidget* page = new QWidget(&window);
    QWidget* view = new QWidget(page);
    ChangeCounter* seen = new ChangeCounter(view);
    Window() { nvRoot(&window); }
};

// NVAppearance is shared by the whole process. It is reset before a test, so that earlier settings
// do not reach it, and after, so that its own do not reach later ones.
class NVViewEnvTest : public ::testing::Test {
protected:
    void SetUp() override { NVAppearance::resetSharedToDefaultsForTests(); }
    void TearDown() override { NVAppearance::resetSharedToDefaultsForTests(); }
};

} // namespace

TEST_F(NVViewEnvTest, EachValueAScopeChangesReachesTheViewsBeneathAndGoesBack)
{
    Window w;
    // What a view reads of each value, at the window's own and as the page changes it.
    struct Case {
        const char* name;
        NVScopeValues values;
        // A QVariant lets one loop compare numbers, flags and text alike.
        std::function<QVariant(const NVViewEnv&)> read;
    };
    const Case cases[] = {
        {"trapped world", {.world = QuobiWorld::trapped}, [](const NVViewEnv& e) { return int(e.quobiColors.world); }},
        {"dark", {.dark = true}, [](const NVViewEnv& e) { return int(e.scheme()); }},
        {"increased contrast", {.forceIncreaseContrast = true},
         [](const NVViewEnv& e) { return QVariant::fromValue(e.palette == NVPalette::quobi(false)); }},
        {"reduced motion", {.forceReduceMotion = true}, [](const NVViewEnv& e) { return e.reduceMotion; }},
        {"text size", {.textSize = DynamicTypeSize::accessibility3}, [](const NVViewEnv& e) { return e.textFactor; }},
        {"language", {.language = QStringLiteral("de")}, [](const NVViewEnv& e) { return e.language; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, which also shows that the case before left nothing behind.
        const QVariant before = c.read(NVViewEnv::of(w.view));
        const int seen = w.seen->count;
        nvScope(w.page, c.values);
        EXPECT_EQ(w.seen->count, seen + 1);
        EXPECT_NE(c.read(NVViewEnv::of(w.view)), before);
        // Empty values take the override away. That is a change too, so the view is told a second
        // time.
        nvScope(w.page, {});
        EXPECT_EQ(w.seen->count, seen + 2);
        EXPECT_EQ(c.read(NVViewEnv::of(w.view)), before);
    }
}

TEST_F(NVViewEnvTest, APagesTextSizeReachesIntoASheetWithItsOwnRoot)
{
    // The sheet's own root draws larger than the window until the page's size,
    // the one the window already has, reaches it.
    Window w;
    auto* sheet = new QDialog(w.page);
    nvRoot(sheet, DynamicTypeSize::xxLarge);
    auto* line = new QWidget(sheet);
    // The counter is on the stack although line is its parent. It is declared after w and so goes
    // first, leaving line's children before the window deletes them.
    ChangeCounter seen(line);
    EXPECT_EQ(NVViewEnv::of(line).textSize, DynamicTypeSize::xxLarge);

    nvScope(w.page, {.textSize = DynamicTypeSize::large});
    EXPECT_EQ(NVViewEnv::of(w.page).textSize, DynamicTypeSize::large);
    // The page's scope reaches past the sheet's own root, although that root is nearer to the line
    // and asks for xxLarge.
    EXPECT_EQ(NVViewEnv::of(line).textSize, DynamicTypeSize::large);
    // Counted from after the sheet's root was set: the one change on the page arrives once, not
    // again by way of the sheet's root.
    EXPECT_EQ(seen.count, 1);
}

TEST_F(NVViewEnvTest, AScopeAddedOrRemovedChangesWhatItsViewsDrawWith)
{
    Window w;
    nvScope(w.page, {.dark = true});
    EXPECT_TRUE(NVViewEnv::of(w.view).dark);
    // Declared after w, so it is destroyed first and leaves the view's children before the view
    // itself goes.
    auto inner = std::make_unique<QWidget>(w.view);
    nvScope(inner.get(), {.dark = false, .textSize = DynamicTypeSize::small});
    EXPECT_FALSE(NVViewEnv::of(inner.get()).dark);
    EXPECT_EQ(NVViewEnv::of(inner.get()).textSize, DynamicTypeSize::small);

    // The nearer scope gone, the outer one's dark reaches the view again.
    delete NVScope::find(inner.get());
    EXPECT_EQ(NVScope::find(inner.get()), nullptr);
    EXPECT_TRUE(NVViewEnv::of(inner.get()).dark);
    // No scope or root gives a size now, so this is the default the fixture's reset put back.
    EXPECT_EQ(NVViewEnv::of(inner.get()).textSize, DynamicTypeSize::large);

    delete NVScope::find(w.page);
    // With both scopes gone the view is back to the window's own light scheme.
    EXPECT_FALSE(NVViewEnv::of(inner.get()).dark);
    EXPECT_EQ(NVScope::find(w.page), nullptr);
    // on() makes a scope where find() has just found none, and find() then returns that same
    // object.
    NVScope& again = NVScope::on(w.page);
    EXPECT_EQ(NVScope::find(w.page), &again);
}

TEST_F(NVViewEnvTest, AViewMovedToAnotherWindowDrawsWithThatWindow)
{
    Window light;
    Window large;
    // The window already has a root from its constructor; this call gives it a text size of its
    // own.
    nvRoot(&large.window, DynamicTypeSize::xxxLarge);
    nvScope(large.page, {.dark = true, .world = QuobiWorld::trapped});
    auto* view = new QWidget(light.page);
    EXPECT_FALSE(NVViewEnv::of(view).dark);
    EXPECT_EQ(NVViewEnv::of(view).textSize, DynamicTypeSize::large);

    // Only the parent changes, with no call to nvScope or nvRoot: what the view draws with depends
    // on where it now stands.
    view->setParent(large.page);
    EXPECT_TRUE(NVViewEnv::of(view).dark);
    EXPECT_EQ(NVViewEnv::of(view).quobiColors, QuobiColors::trapped);
    EXPECT_EQ(NVViewEnv::of(view).textSize, DynamicTypeSize::xxxLarge);
    EXPECT_EQ(NVRootModifier::of(view)->textSizeOverride(), DynamicTypeSize::xxxLarge);

    // Moving back shows that nothing of the other window stuck to the view.
    view->setParent(light.page);
    EXPECT_FALSE(NVViewEnv::of(view).dark);
    EXPECT_EQ(NVViewEnv::of(view).quobiColors, QuobiColors::free);
    EXPECT_EQ(NVViewEnv::of(view).textSize, DynamicTypeSize::large);
}

TEST_F(NVViewEnvTest, TheUsersTextSizeAndAReplacedRootReachTheViews)
{
    Window w;
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility1);
    EXPECT_EQ(NVViewEnv::of(w.view).textSize, DynamicTypeSize::accessibility1);
    nvRoot(&w.window, DynamicTypeSize::small);
    EXPECT_EQ(NVViewEnv::of(w.view).textSize, DynamicTypeSize::small);
    // A root without a size of its own lets the user's choice through again, which was kept while
    // the root's small size hid it.
    nvRoot(&w.window);
    EXPECT_EQ(NVViewEnv::of(w.view).textSize, DynamicTypeSize::accessibility1);
    NVAppearance::shared().setMode(NVAppearance::Mode::dark);
    EXPECT_TRUE(NVViewEnv::of(w.view).dark);

    // Outside any root a view takes the stores' values.
    QWidget alone;
    // There is no root to pass anything on, so the size and the dark mode set above must come
    // straight from the shared settings.
    EXPECT_EQ(NVRootModifier::of(&alone), nullptr);
    EXPECT_EQ(NVViewEnv::of(&alone).textSize, DynamicTypeSize::accessibility1);
    EXPECT_TRUE(NVViewEnv::of(&alone).dark);
}
