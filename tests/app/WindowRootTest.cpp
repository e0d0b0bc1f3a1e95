// Every window of ours and every window Qt builds for us follows the look and
// the text size: a plain Qt widget inside reads the product's colours and body
// size, and keeps following them while the window is open.
#include "gui/demo/ComponentGallery.h"
#include "gui/design/FontFaces.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVFitSheet.h"
#include "gui/rules/AdjustOffSheet.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace nv;

namespace {

struct Look {
    Look()
    {
        NVAppearance::resetSharedToDefaultsForTests();
    }
    ~Look()
    {
        NVAppearance::resetSharedToDefaultsForTests();
    }
};

// A plain label follows the window's palette and font as a window's own child does.
void expectFollows(QWidget* window, const char* what)
{
    auto* plain = new QLabel(QStringLiteral("Plain text"), window);
    const auto check = [&](Scheme scheme, double factor) {
        EXPECT_EQ(plain->palette().color(QPalette::WindowText), NV::Role::text.resolve(scheme)) << what;
        EXPECT_EQ(plain->palette().color(QPalette::Base), NV::Role::surface.resolve(scheme)) << what;
        EXPECT_DOUBLE_EQ(plain->font().pointSizeF(), fontPoints(15 * factor)) << what;
    };
    NVAppearance::shared().setMode(NVAppearance::Mode::dark);
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
    check(Scheme::dark, 2.0);
    NVAppearance::shared().setMode(NVAppearance::Mode::light);
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
    check(Scheme::light, 1.0);
}

} // namespace

TEST(WindowRootTest, OurWindowsAndSheetsFollowTheLookAndTextSize)
{
    Look look;
    QWidget main;
    nvRoot(&main);
    struct Case {
        const char* what;
        std::function<QWidget*()> make;
    };
    const Case cases[] = {
        {"fit sheet",
         [&] { return new NVFitSheet(400, 20, 10, false, {}, new QWidget, new QWidget, new QWidget, &main); }},
        {"dialog sheet", [&] { return new AdjustOffSheet([] {}, [] {}, &main); }},
        {"gallery", [] { return ComponentGallery::openWindow(); }},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> window = c.make();
        ASSERT_TRUE(window) << c.what;
        expectFollows(window, c.what);
        delete window;
    }
}

TEST(WindowRootTest, WindowsQtBuildsGetARootBeforeTheyAreLaidOut)
{
    Look look;
    nvRootEveryWindow();
    NVAppearance::shared().setMode(NVAppearance::Mode::dark);
    NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
    QWidget main;
    nvRoot(&main);
    // A menu measures itself as it pops up: its font must already be the root's.
    auto* menu = new QMenu(&main);
    menu->addAction(QStringLiteral("Remove this device"));
    menu->ensurePolished();
    EXPECT_DOUBLE_EQ(menu->font().pointSizeF(), fontPoints(30));
    EXPECT_EQ(menu->palette().color(QPalette::Window), NV::Role::canvas.resolve(Scheme::dark));

    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Sign out?"),
                                             QStringLiteral("Your limits stay on this computer."),
                                             QMessageBox::NoButton, &main);
    box->ensurePolished();
    expectFollows(box.get(), "message box");

    // A window that applied its own root keeps it (and its override).
    QDialog own(&main);
    NVRootModifier* root = nvRoot(&own, DynamicTypeSize::small);
    own.ensurePolished();
    EXPECT_EQ(NVRootModifier::of(&own), root);
    EXPECT_EQ(root->textSizeOverride(), DynamicTypeSize::small);
}
