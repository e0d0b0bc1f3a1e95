/*
 * Exercises the root modifier that carries text size, colour mode, contrast and language from the
 * process-wide stores into the widgets of a window. A test typically binds labels to type styles,
 * attaches a root with nvRoot, changes a store and then reads fonts, palettes or layout direction
 * straight off the widgets. No event loop runs between a change and its check, so updates have to
 * arrive synchronously. Because the stores and the application palette are shared by the whole
 * process, the fixture resets them around each test.
 */
#include "core/base/Prefs.h"
#include "core/l10n/L10nFixture.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "gui/design/FontFaces.h"
#include "gui/design/NVAccessibilityObserver.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVRootModifier.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Holds what every test here needs: clean shared state before and after, and two readers for what
// a widget ends up with.
class NVRootModifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stored contrast choice is cleared before observing starts, so a value left by an
        // earlier test is not picked up as the current one.
        Prefs::shared().remove("nv.increaseContrast");
        NVAppearance::resetSharedToDefaultsForTests();
        NVAccessibility::startObserving();
    }
    void TearDown() override
    {
        // This runs even when an ASSERT ends the test early, so a dark palette or a large text
        // size cannot leak into later tests.
        QApplication::setPalette(QPalette());
        Prefs::shared().remove("nv.increaseContrast");
        NVAppearance::resetSharedForTests();
    }

    // Qt gives -1 here for a font sized in pixels, so these comparisons also require that the size
    // was set in points.
    static double sizeOf(const QWidget* w) { return w->font().pointSizeF(); }
    static QColor windowColour(const QWidget* w) { return w->palette().color(QPalette::Window); }
};

// A small window: a title and a body text.
struct Window {
    // Must stay declared before the labels: members are built in order, and both labels take its
    // address as their parent. It also owns and deletes them.
    QWidget window;
    QLabel* title = new QLabel("Today", &window);
    QLabel* body = new QLabel("Two doors are open.", &window);
    Window()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(title);
        layout->addWidget(body);
        // Styles are bound before any root exists, so a root attached later has to find and update
        // labels that are already bound.
        nvType(title, NV::Typography::displayM);
        nvType(body, NV::Typography::body);
    }
};

// Light text on a dark window stands in for a desktop in dark mode; the root is expected to
// recognise it from the application palette.
QPalette darkSystemPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(30, 30, 30));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return p;
}

} // namespace

TEST_F(NVRootModifierTest, ATextSizeChangeReachesAnOpenWindow)
{
    Window w;
    nvRoot(&w.window);
    w.window.show();
    // At the default size the scale is 1, so body is 15 and displayM is 30. Accessibility2 doubles
    // them to 30 and 60, and small gives 15 * 0.88 = 13.2.
    EXPECT_DOUBLE_EQ(sizeOf(w.body), fontPoints(15));
    EXPECT_DOUBLE_EQ(sizeOf(w.title), fontPoints(30));
    const int heightBefore = w.body->sizeHint().height();

    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
    EXPECT_DOUBLE_EQ(sizeOf(w.body), fontPoints(30));
    EXPECT_DOUBLE_EQ(sizeOf(w.title), fontPoints(60));
    // A larger font must also enlarge the size hint, or the layout would clip the text.
    EXPECT_GT(w.body->sizeHint().height(), heightBefore);

    NVAppearance::shared().setTextSize(DynamicTypeSize::small);
    EXPECT_DOUBLE_EQ(sizeOf(w.body), fontPoints(15 * 0.88));
}

TEST_F(NVRootModifierTest, AnOverrideKeepsItsSizeAndASheetsOwnRootWins)
{
    Window w;
    // The override pins this root at 15 * 1.12 = 16.8, whatever the shared store says later.
    nvRoot(&w.window, DynamicTypeSize::xLarge);
    EXPECT_DOUBLE_EQ(sizeOf(w.body), fontPoints(15 * 1.12));
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility5);
    EXPECT_DOUBLE_EQ(sizeOf(w.body), fontPoints(15 * 1.12));

    // A sheet over the window applies its own root (without an override).
    QDialog sheet(&w.window);
    auto* line = new QLabel("Sheet text", &sheet);
    // The sheet is a child of the pinned window, yet its own root is nearer and follows the store:
    // 15 * 3.1 = 46.5. Here the root comes before nvType, the reverse of the order in Window, and
    // both orders must work.
    nvRoot(&sheet);
    nvType(line, NV::Typography::body);
    EXPECT_DOUBLE_EQ(sizeOf(line), fontPoints(15 * 3.1));
    NVAppearance::shared().setTextSize(DynamicTypeSize::medium);
    EXPECT_DOUBLE_EQ(sizeOf(line), fontPoints(15 * 0.94));
    EXPECT_DOUBLE_EQ(sizeOf(w.body), fontPoints(15 * 1.12));
}

TEST_F(NVRootModifierTest, AppearanceModeRecoloursOpenWindows)
{
    Window w;
    // The spy attaches after nvRoot has returned, so the first application is not counted, just
    // the two mode changes below.
    QSignalSpy changed(nvRoot(&w.window), &NVRootModifier::environmentChanged);
    const QColor darkCanvas = NV::Role::canvas.resolve(Scheme::dark);
    const QColor lightCanvas = NV::Role::canvas.resolve(Scheme::light);
    // Without this guard, equal canvas colours would let the checks below pass with no recolouring
    // at all.
    ASSERT_NE(darkCanvas, lightCanvas);

    NVAppearance::shared().setMode(NVAppearance::Mode::dark);
    EXPECT_EQ(windowColour(&w.window), darkCanvas);
    EXPECT_EQ(w.body->palette().color(QPalette::WindowText), NV::Role::text.resolve(Scheme::dark));
    NVAppearance::shared().setMode(NVAppearance::Mode::light);
    EXPECT_EQ(windowColour(&w.window), lightCanvas);
    EXPECT_EQ(changed.size(), 2);

    // A fixed mode ignores the system; "system" follows it as it changes.
    QApplication::setPalette(darkSystemPalette());
    EXPECT_EQ(windowColour(&w.window), lightCanvas);
    // The dark palette was installed while light was fixed; switching to system must pick it up as
    // it stands, with no further palette change.
    NVAppearance::shared().setMode(NVAppearance::Mode::system);
    EXPECT_EQ(windowColour(&w.window), darkCanvas);
    QApplication::setPalette(QPalette());
    EXPECT_EQ(windowColour(&w.window), lightCanvas);
}

TEST_F(NVRootModifierTest, IncreasedContrastFromTheUserSetting)
{
    Window w;
    NVRootModifier* root = nvRoot(&w.window);
    // The mode is set before the spy is created, so the single signal expected below belongs to
    // the contrast change.
    NVAppearance::shared().setMode(NVAppearance::Mode::dark);
    EXPECT_FALSE(root->environment().increasedContrast);
    const QColor hairline = NV::Role::hairline.resolve(Scheme::dark);

    QSignalSpy changed(root, &NVRootModifier::environmentChanged);
    Prefs::shared().setBool("nv.increaseContrast", true);
    EXPECT_TRUE(root->environment().increasedContrast);
    // Mode and contrast combine into one scheme: dark plus increased contrast is darkContrast.
    EXPECT_EQ(root->environment().scheme(), Scheme::darkContrast);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_NE(w.window.palette().color(QPalette::Mid), hairline);

    // Whatever is outside, a root hands its content both switches off.
    EXPECT_FALSE(root->environment().forceIncreaseContrast);
    EXPECT_FALSE(root->environment().forceReduceMotion);
}

TEST_F(NVRootModifierTest, CallingStartObservingTwiceFollowsOnce)
{
    // SetUp has already started observing, so this is a repeat call. A second subscription would
    // make the one preference change below emit twice.
    NVAccessibility::startObserving();
    EXPECT_TRUE(NVAccessibility::observing());
    QSignalSpy changed(&NVAccessibility::Notifier::shared(), &NVAccessibility::Notifier::increaseContrastChanged);
    Prefs::shared().setBool("nv.increaseContrast", true);
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(NVRootModifierTest, AWidgetOutsideAnyRootUsesTheStores)
{
    // With no parent and no root, the label takes its size from the shared store when nvType binds
    // it: 15 * 1.24 = 18.6.
    QLabel loose("Loose");
    NVAppearance::shared().setTextSize(DynamicTypeSize::xxLarge);
    nvType(&loose, NV::Typography::body);
    EXPECT_DOUBLE_EQ(sizeOf(&loose), fontPoints(15 * 1.24));
    EXPECT_EQ(NVRootModifier::of(&loose), nullptr);
}

TEST_F(NVRootModifierTest, ALanguageChangeRedrawsInItsScriptAndDirection)
{
    test::L10nFixture fixture;
    fixture
        .registry(R"({"languages":[
            {"code":"en","name":"English","native":"English","script":"latn","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]},
            {"code":"hi","name":"Hindi","native":"Hindi","script":"deva","dir":"ltr","tier":1,"status":"ready","plurals":["one","other"]},
            {"code":"ar","name":"Arabic","native":"Arabic","script":"arab","dir":"rtl","tier":1,"status":"ready","plurals":["one","other"]},
            {"code":"xx","name":"X","native":"X","script":"Zzzz","dir":"ltr","tier":1,"status":"ready","plurals":["other"]}]})")
        .load();
    const auto choose = &test::L10nFixture::choose;
    choose("en");
    Window w;
    NVRootModifier* root = nvRoot(&w.window);
    // Taken as a baseline because the counter's absolute value depends on earlier language
    // changes; one choice must raise it by exactly one.
    const qint64 revision = root->environment().quobiRevision;
    EXPECT_EQ(TypeBinding::of(w.body)->setting().face, "Nunito-Regular");
    EXPECT_EQ(w.window.layoutDirection(), Qt::LeftToRight);

    choose("hi");
    EXPECT_EQ(root->environment().quobiRevision, revision + 1);
    const TypeSetting hindi = TypeBinding::of(w.body)->setting();
    EXPECT_EQ(hindi.face, "Hind-Regular");
    // The Devanagari setting uses a line spacing of 0.4 of the size, 6 points at 15.
    EXPECT_DOUBLE_EQ(hindi.lineSpacing, 0.4 * 15);
    EXPECT_EQ(w.body->font(), hindi.font());
    EXPECT_EQ(TypeBinding::of(w.title)->setting().face, "Baloo2-Bold");

    choose("ar");
    EXPECT_EQ(w.window.layoutDirection(), Qt::RightToLeft);
    // The label never had a direction set, so it must follow the window when that turns
    // right-to-left.
    EXPECT_EQ(w.body->layoutDirection(), Qt::RightToLeft);
    choose("xx"); // an unknown script code draws in the Latin faces
    EXPECT_EQ(w.window.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(TypeBinding::of(w.body)->setting().face, "Nunito-Regular");
    choose("en");
}

TEST_F(NVRootModifierTest, PlainTextReadsInTheBodyStyleAtTheUsersSize)
{
    QWidget window;
    // No nvType call for this label: its font has to come from the root, which gives unbound text
    // the bodyDesktop style.
    auto* plain = new QLabel(QStringLiteral("plain"), &window);
    nvRoot(&window);
    const QFont body = quobiStyle(NV::Typography::bodyDesktop).macSetting(DynamicTypeSize::large).font();
    EXPECT_EQ(plain->font().family(), body.family());
    // Qt reports -1 for whichever unit a font was not sized in, so comparing both pixels and
    // points checks the unit as well as the number.
    EXPECT_EQ(plain->font().pixelSize(), body.pixelSize());
    EXPECT_EQ(plain->font().pointSizeF(), body.pointSizeF());

    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
    const QFont larger = quobiStyle(NV::Typography::bodyDesktop).macSetting(DynamicTypeSize::accessibility2).font();
    EXPECT_EQ(plain->font().pixelSize(), larger.pixelSize());
    EXPECT_EQ(plain->font().pointSizeF(), larger.pointSizeF());
}
