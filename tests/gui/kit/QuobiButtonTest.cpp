/*
 * Presses, grabs and measures the buttons that sink onto a lip, and checks their movement,
 * colours, disabled look, widths and label script. Geometry comes from faceRect and lipDrop, and
 * the sampled pixels are placed relative to that face. The Window helper puts buttons in a row
 * under a chosen scope and must be shown before sizes or pixels are read, since showing it runs
 * the layout. Reduced motion makes a press take effect at once; without it the tests wait for the
 * glide.
 */
#include "gui/kit/QuobiButton.h"
#include "support/Patience.h"
#include "support/TextSizeLooks.h"

#include "core/l10n/L10nFixture.h"
#include "gui/design/NVEnvironment.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/V3Button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

// The point is used directly as an image pixel, which matches the widget's own points at a device
// pixel ratio of 1. toPoint rounds to the nearest, so a y of 0.5 reads row 1.
QColor pixel(QWidget* w, QPointF at)
{
    return w->grab().toImage().pixelColor(at.toPoint());
}

// Compares red, green and blue separately and ignores alpha; callers that care about opacity check
// it themselves.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

struct Window {
    QWidget window;
    // Initialised after the window because it is built on it, so the order of these two members
    // matters. The window owns the layout.
    QHBoxLayout* row = new QHBoxLayout(&window);
    explicit Window(NVScopeValues scope = {})
    {
        nvScope(&window, scope);
        window.resize(420, 120);
    }
    QuobiButton* add(const QString& text, QuobiButtonStyle style)
    {
        auto* b = new QuobiButton(text, style, &window);
        row->addWidget(b);
        return b;
    }
    void show()
    {
        window.show();
        // Lets pending layout and show events run, so the sizes read next are the final ones.
        QApplication::processEvents();
    }
};

TEST(QuobiButtonTest, ASmallGhostSinksThreePointsOntoItsLipWhoseLowerEdgeStays)
{
    Window w({.forceReduceMotion = true});
    QuobiButton* ghost = w.add(QStringLiteral("Try again"), {QuobiButtonKind::ghost, true, false});
    QuobiButton* big = w.add(QStringLiteral("Try again"), {QuobiButtonKind::ghost, false, false});
    w.show();
    // 10 points above and below the label when small, 15 otherwise; never under 44 high.
    EXPECT_LT(ghost->sizeHint().height(), big->sizeHint().height());
    EXPECT_GE(ghost->faceRect().height(), QuobiTokens::Size::tapMin);
    // The widget is taller than its face by the depth kept free below for the lip.
    EXPECT_EQ(ghost->height() - ghost->faceRect().bottom(), QuobiTokens::Depth::btn);
    EXPECT_EQ(ghost->lipDrop(), 4);

    const NVViewEnv env = NVViewEnv::of(ghost);
    // Kept from before the press, as the resting position the pressed face is compared with.
    const QRectF face = ghost->faceRect();
    // The 1.5-point border in `line` over the `surface2` face; the lip in `line` below.
    // (a 1.5-point line, so its edge pixel is partly face)
    EXPECT_TRUE(near(pixel(ghost, {face.center().x(), face.top() + 0.5}), env.resolve(env.quobiColors.line), 10));
    // Four points in clears the 1.5-point border and stays left of the centred label.
    EXPECT_TRUE(near(pixel(ghost, {face.left() + 4, face.center().y()}), env.resolve(env.quobiColors.surface2)));
    // Two points down is the middle of a lip that drops 4.
    EXPECT_TRUE(near(pixel(ghost, {face.center().x(), face.bottom() + 2}), env.resolve(env.quobiColors.line)));

    // Reduced motion: the press jumps there, with the same distances.
    QTest::mousePress(ghost, Qt::LeftButton, {}, ghost->rect().center());
    EXPECT_EQ(ghost->faceRect().top(), 3);
    EXPECT_EQ(ghost->lipDrop(), 1);
    // The face goes down by 3 while the lip shrinks from 4 to 1, so the lower edge stays at the
    // resting bottom plus 4: 3 + 1 = 4.
    EXPECT_EQ(ghost->faceRect().bottom() + ghost->lipDrop(), face.bottom() + 4);
    QTest::mouseRelease(ghost, Qt::LeftButton, {}, ghost->rect().center());
    EXPECT_EQ(ghost->faceRect().top(), 0);
}

TEST(QuobiButtonTest, WithMotionThePressGlidesThereAndTheLipRoomTakesClicks)
{
    Window w;
    int clicks = 0;
    QuobiButton* b = w.add(QStringLiteral("Continue"), {});
    QObject::connect(b, &QAbstractButton::clicked, [&] { ++clicks; });
    w.show();
    // The last row of the widget lies below the face, in the room kept for the lip. The press must
    // count there, and so must the release after the face has moved.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() - 1));
    EXPECT_LT(b->faceRect().top(), 3) << "glides rather than jumps";
    ASSERT_TRUE(nv::test::waitUntil([&] { return qFuzzyCompare(b->faceRect().top(), 3.0); }, 1000));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() - 1));
    EXPECT_EQ(clicks, 1);
    // qFuzzyCompare does not work against zero, so the way back is tested with qFuzzyIsNull.
    ASSERT_TRUE(nv::test::waitUntil([&] { return qFuzzyIsNull(b->faceRect().top()); }, 1000));
}

TEST(QuobiButtonTest, KindsColoursDarkLipAndHalfOpacityWithItsLipWhenDisabled)
{
    for (bool dark : {false, true}) {
        Window w({.dark = dark});
        QuobiButton* darkKind = w.add(QStringLiteral("Pay"), {QuobiButtonKind::dark});
        QuobiButton* off = w.add(QStringLiteral("Pay"), {QuobiButtonKind::primary});
        off->setEnabled(false);
        // The third-generation button draws through the same key.
        auto* v3Off = new V3Button(QStringLiteral("Pay"), V3ButtonKind::gold, false, false, &w.window);
        w.row->addWidget(v3Off);
        v3Off->setEnabled(false);
        w.show();
        // The dark kind's lip is pure black in both schemes.
        const QRectF face = darkKind->faceRect();
        EXPECT_EQ(pixel(darkKind, {face.center().x(), face.bottom() + 2}), QColor(Qt::black)) << dark;
        // A disabled button is the same key at half opacity: its lip still shows,
        // and the face is its own fill, dimmed as one layer with the lip.
        const NVViewEnv env = NVViewEnv::of(off);
        // The primary kind's colours come from the scheme in force, whereas the gold key below is
        // expected in the same fixed palette colours in both schemes.
        const QuobiButton::Colors want = QuobiButton::colorsOf(QuobiButtonKind::primary, env.quobiColors);
        struct Case {
            NVLipButton* button;
            QColor face, lip;
        };
        for (const Case& c : {Case{off, env.resolve(want.face), env.resolve(want.lip)},
                              Case{v3Off, env.resolve(QuobiTokens::Palette::gold),
                                   env.resolve(QuobiTokens::Palette::goldDeep)}}) {
            // The button is grabbed by itself, without the window behind it, so its own opacity
            // can be read from the image.
            const QImage image = c.button->grab().toImage();
            const QRectF at = c.button->faceRect();
            const QColor lip = image.pixelColor(QPoint(c.button->width() / 2, int(at.bottom()) + 2));
            // Six points in from the left edge, at mid height, to miss the label.
            const QColor fill = image.pixelColor(QPoint(int(at.left()) + 6, int(at.center().y())));
            // Both parts must come out at 0.5. If face and lip were each painted at half opacity,
            // a spot where they overlap would reach 0.75, since 1 - 0.5 * 0.5 = 0.75.
            EXPECT_NEAR(lip.alphaF(), 0.5, 0.02) << dark;
            // The tolerance is wider than usual because colours recovered from half-transparent
            // pixels carry a larger rounding error.
            EXPECT_TRUE(near(lip, c.lip, 6)) << dark << " lip " << lip.name().toStdString();
            EXPECT_NEAR(fill.alphaF(), 0.5, 0.02) << dark;
            EXPECT_TRUE(near(fill, c.face, 6)) << dark << " face " << fill.name().toStdString();
        }
    }
    // colorsOf needs no widget, so a colour set can be checked directly.
    const QuobiColors& set = QuobiColors::trappedDark;
    EXPECT_EQ(QuobiButton::colorsOf(QuobiButtonKind::primary, set).face, set.accent);
    EXPECT_EQ(QuobiButton::colorsOf(QuobiButtonKind::primary, set).lip, set.accentDeep);
    // The ink on green is a fixed colour and is not taken from the set.
    EXPECT_EQ(QuobiButton::colorsOf(QuobiButtonKind::green, set).ink, QuobiTokens::Fixed::onLeaf);
}

// Both families' keys, enabled and disabled, in the light and the dark
// colours side by side, at the default text size and at twice it.
TEST(QuobiButtonTest, DisabledKeysHoldTheirLabelsInEveryLook)
{
    // The builder makes a fresh board whenever it is called and ignores the widget it is handed.
    // The helper returns a list of faults, empty when the labels fit.
    const QStringList faults = test::faultsInEveryLook(
        [](QWidget*) {
            auto* board = new QWidget;
            auto* row = new QHBoxLayout(board);
            row->setContentsMargins(0, 0, 0, 0);
            row->setSpacing(0);
            for (bool dark : {false, true}) {
                auto* column = new QWidget(board);
                // Each column has its own scope, so one board shows both schemes whatever the look
                // around it.
                nvScope(column, {.dark = dark});
                nvFill(column, NVRoleKey::canvas);
                auto* keys = new QVBoxLayout(column);
                keys->setContentsMargins(16, 16, 16, 16);
                keys->setSpacing(10);
                // An enabled key stays next to the disabled ones for comparison in the saved
                // picture.
                keys->addWidget(new QuobiButton(QStringLiteral("Continue"), {QuobiButtonKind::primary, false, true}));
                for (const auto& [text, style] : {std::pair{QStringLiteral("Continue"), QuobiButtonStyle{QuobiButtonKind::primary, false, true}},
                                                  std::pair{QStringLiteral("Not today, thanks"), QuobiButtonStyle{QuobiButtonKind::ghost, true, true}}}) {
                    auto* off = new QuobiButton(text, style);
                    off->setEnabled(false);
                    // The button is made without a parent; the layout gives it to the column,
                    // whose scope then applies to it.
                    keys->addWidget(off);
                }
                for (const auto& [text, kind] : {std::pair{QStringLiteral("Start Deep Focus for the rest of the hour"), V3ButtonKind::accent},
                                                 std::pair{QStringLiteral("Pay"), V3ButtonKind::gold}}) {
                    auto* off = new V3Button(text, kind, true);
                    off->setEnabled(false);
                    keys->addWidget(off);
                }
                // Takes up the spare height, so the keys are not spread out or stretched.
                keys->addStretch(1);
                row->addWidget(column, 1);
            }
            return board;
        },
        560, QStringLiteral("lip-buttons-disabled"));
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

TEST(QuobiButtonTest, FullWidthStretchesWhileOthersKeepTheirOwnWidth)
{
    Window w;
    QuobiButton* a = w.add(QStringLiteral("Yes"), {});
    QuobiButton* b = w.add(QStringLiteral("Not today, thanks"), {});
    w.show();
    // The row is 420 wide, yet neither button takes more than its hint.
    EXPECT_EQ(a->width(), a->sizeHint().width());
    EXPECT_EQ(b->width(), b->sizeHint().width());

    QWidget column;
    auto* layout = new QHBoxLayout(&column);
    auto* full = new QuobiButton(QStringLiteral("Yes"), {QuobiButtonKind::primary, false, true}, &column);
    layout->addWidget(full);
    column.resize(500, 100);
    column.show();
    QApplication::processEvents();
    // The column is 500 wide; the bound of 400 leaves room for layout margins, which depend on the
    // style.
    EXPECT_GT(full->width(), 400);
}

} // namespace
} // namespace nv

namespace nv {
namespace {

// The second using declaration makes labelSetting public here, so the test can compare the whole
// setting.
struct LabelProbe : QuobiButton {
    using QuobiButton::QuobiButton;
    using QuobiButton::labelSetting;
};

// Builds one language entry of the registry as JSON. The arguments are inserted without escaping,
// so they must not contain quotes or backslashes.
QByteArray entry(const char* code, const char* script, const char* status)
{
    return QByteArray(R"({"code":")") + code + R"(","name":"N","native":"N","script":")" + script
        + R"(","dir":"ltr","tier":1,"status":")" + status + R"(","plurals":["one","other"]})";
}

} // namespace

// The mascot texts are set in the script of the interface language, the one
// the catalog texts render in; a beta pick leaves that language as it was.
TEST(QuobiButtonTest, TheMascotTextsTakeTheScriptOfTheInterfaceLanguage)
{
    struct Case {
        const char* hindi; // its status in the registry
        QuobiScript script;
    } cases[] = {{"beta", QuobiScript::latn}, {"ready", QuobiScript::deva}};
    // Hindi is chosen both times and only its registry status differs. As beta it leaves the
    // labels in latn; as ready it moves them to deva.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hindi);
        test::L10nFixture l10n;
        l10n.registry("{\"languages\":[" + entry("en", "latn", "ready") + "," + entry("hi", "deva", c.hindi) + "]}")
            .beta(qstrcmp(c.hindi, "beta") == 0 ? R"(["hi"])" : "[]", "{}")
            .main("{}")
            .load();
        test::L10nFixture::choose("hi");
        // The current locale is "hi" in both cases, so the script cannot be derived from this
        // value alone.
        ASSERT_EQ(QuobiLocale::current(), QStringLiteral("hi"));
        QWidget window;
        LabelProbe button(QStringLiteral("Go"), {}, &window);
        auto* text = new QLabel(QStringLiteral("Go"), &window);
        quobi(text, QuobiTokens::Typography::body);
        // The expected settings use the window's own text size, so the comparison depends on the
        // script and not on the size the test runs at.
        const DynamicTypeSize size = NVEnvironment::of(&window).textSize;
        // The button's own label and a plain label styled through quobi() must agree on the
        // script.
        EXPECT_EQ(button.labelSetting(), QuobiTokens::Typography::button.macSetting(size, c.script));
        EXPECT_EQ(text->font(), QuobiTokens::Typography::body.macSetting(size, c.script).font());
    }
}

} // namespace nv
