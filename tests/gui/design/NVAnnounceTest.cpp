#include "gui/design/NVAnnounce.h"
#include "support/FakeAnnouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

using namespace nv;

TEST(NVAnnounceTest, SpeaksPolitelyOnTheBestElement)
{
    test::FakeAnnouncer announcer;
    NVAnnounce::polite("");
    EXPECT_TRUE(announcer.said.isEmpty());

    // No window at all: the application itself.
    NVAnnounce::polite("Saved");
    ASSERT_EQ(announcer.said.size(), 1);
    EXPECT_EQ(announcer.said[0].element, qApp);
    EXPECT_EQ(announcer.said[0].text, "Saved");
    EXPECT_EQ(announcer.said[0].priority, 50);

    // A shown main window comes next, and the active window before it.
    QMainWindow main;
    main.show();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(nullptr);
    NVAnnounce::polite("Copied");
    EXPECT_EQ(announcer.said.last().element, &main);
    QApplication::setActiveWindow(&other);
    if (QApplication::activeWindow() == &other) {
        NVAnnounce::polite("Done");
        EXPECT_EQ(announcer.said.last().element, &other);
    }
}

TEST(NVAnnounceTest, LiveAnnouncerPutsTheTextInTheWindowsLiveRegion)
{
    QWidget w;
    platform::QtAnnouncer live;
    // (The offscreen platform has no accessibility bridge, so the alert
    // itself cannot be observed here; what the bridge would read can.)
    live.announce(&w, "Saved", platform::Announcer::kMediumPriority);
    live.announce(&w, "Copied", platform::Announcer::kMediumPriority);
    live.announce(qApp, "On the app", platform::Announcer::kMediumPriority);
    live.announce(nullptr, "Nowhere", platform::Announcer::kMediumPriority);

    const QList<QLabel*> regions = w.findChildren<QLabel*>("nvLiveRegion");
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(regions[0]->text(), "Copied");
    EXPECT_EQ(regions[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(regions[0]->accessibleName(), "Copied");
}
