// Progress's story card in the whole window as start-up wires it: at 200 %
// text beside the sidebar of the narrowest window its tiles have little
// room, and a line must break between words, never inside one ("Quobi'" /
// "s story"), with no tile cut. In the faces the program draws with, the
// tiles stand side by side wherever their words fit whole, even there.
#include "WiredApp.h"
#include "core/shell/AppRouter.h"
#include "gui/kit/NVRunsText.h"
#include "support/Screens.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(ProgressStoryCardWindowTest, TheTilesBreakNoWordAtAnyTextSizeOrWidth)
{
    test::WiredApp app(QStringLiteral("norvale-story-card"));
    app.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window.get()));
    AppRouter::shared().setTab(NVDestination::progress);
    struct Case {
        int look;
        QSize size;
        bool sideBySide;
    };
    // The looks: 0 is 100 %, 1 is 200 %.
    const Case cases[] = {
        {0, MainWindow::kMinimumSize, true},
        {0, MainWindow::kDefaultSize, true},
        {1, MainWindow::kMinimumSize, true},
        {1, MainWindow::kDefaultSize, true},
    };
    for (const Case& c : cases) {
        const test::WiredApp::Look look = test::WiredApp::looks().at(c.look);
        look.apply();
        app.window->resize(c.size);
        test::WiredApp::settle();
        const std::string where = std::string(look.name) + ' ' + std::to_string(c.size.width());
        QWidget* card = app.window->findChild<QWidget*>(QStringLiteral("story"));
        ASSERT_TRUE(card && card->isVisible()) << where;
        QWidget* streak = card->findChild<QWidget*>(QStringLiteral("nv.progress.streak"));
        QWidget* story = card->findChild<QWidget*>(QStringLiteral("nv.progress.story"));
        ASSERT_TRUE(streak && story) << where;
        for (const QWidget* tile : {streak, story}) {
            EXPECT_GE(tile->width(), tile->minimumSizeHint().width()) << where << ": " << tile->objectName().toStdString();
            for (const NVRunsText* text : tile->findChildren<NVRunsText*>()) {
                const QStringList lines = text->shownLines();
                for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                    EXPECT_TRUE(lines[i].endsWith(u' ')) << where << ": \"" << text->text().toStdString()
                                                         << "\" breaks inside a word after \"" << lines[i].toStdString() << '"';
            }
        }
        EXPECT_EQ(streak->y() == story->y(), c.sideBySide) << where;
        EXPECT_FALSE(test::saveScreen(card, QStringLiteral("progress-story-card-%1-%2")
                                                .arg(QLatin1String(look.name))
                                                .arg(c.size.width()))
                         .isEmpty());
    }
    test::WiredApp::looks().at(0).apply();
}
