// A window kept on screen, on a real X11 desktop (Xvfb with openbox), that the
// person drags before the program has handled its first paint (a slow build):
// it stays where they put it. The test runs itself again on the display as
// the program, which shows the window and then stops reading the display
// until the drag is done.
#include "HelperDesktop.h"
#include "support/Patience.h"

#include "gui/kit/NVOnScreen.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using nv::test::DisplayHelper;

namespace {
const char* const kDraggedTitle = "nv-dragged";
}

TEST(NVOnScreenX11Program, DraggedWindow)
{
    if (DisplayHelper::role() != QLatin1String("dragged"))
        GTEST_SKIP() << "only as the program on the test's display";
    QWidget w;
    w.setWindowTitle(QLatin1String(kDraggedTitle));
    w.resize(320, 200);
    // Nobody placed it: it opens in the middle of the screen.
    nv::nvKeepOnScreen(&w);
    w.show();
    DisplayHelper::say("shown");
    // Dragged meanwhile, by a person quicker than the program.
    DisplayHelper::awaitTold();
    ASSERT_TRUE(nv::test::waitUntil([&] { return w.windowHandle()->isExposed(); }, 20000));
    // The window manager shows the new title once it has handled what the
    // program asked before it, a move back included.
    w.setWindowTitle(QLatin1String(kDraggedTitle) + QStringLiteral(" settled"));
    DisplayHelper::say("settled");
    ASSERT_TRUE(DisplayHelper::runUntilTold());
}

class NVOnScreenX11Test : public nv::test::HelperDesktop {};

TEST_F(NVOnScreenX11Test, AWindowDraggedBeforeItsFirstPaintStaysWhereItWasDragged)
{
    ASSERT_NO_FATAL_FAILURE(
        start(QStringLiteral("dragged"), QStringLiteral("NVOnScreenX11Program.DraggedWindow"), "shown"));
    const QByteArray id = x->windowId(QLatin1String(kDraggedTitle), 20000);
    ASSERT_FALSE(id.isEmpty()) << "the window is not mapped";
    const QRect opened = x->frameGeometryOf(id);
    // Clear of the middle of the 1280x860 screen, wholly on it.
    ASSERT_TRUE(x->moveWindow(id, QPoint(900, 600)));
    const QRect dragged = x->frameGeometryOf(id);
    ASSERT_FALSE(dragged.isEmpty());
    ASSERT_FALSE(dragged.intersects(opened)) << "opened at " << opened.x() << "," << opened.y();

    ASSERT_TRUE(program->tell());
    ASSERT_TRUE(program->waitFor("settled")) << program->said().constData();
    const auto seen = [&] { return x->shownTitleOf(id).endsWith(QStringLiteral("settled")); };
    ASSERT_TRUE(nv::test::waitUntil(seen, 20000)) << x->shownTitleOf(id).toStdString();
    const QRect now = x->frameGeometryOf(id);
    EXPECT_EQ(now.topLeft(), dragged.topLeft()) << "moved back to " << now.x() << "," << now.y() << " from "
                                                << dragged.x() << "," << dragged.y();
    EXPECT_TRUE(program->passes()) << program->said().constData();
}
