/*
 * Checks that the help section's footer is still drawn whole after its card has been rebuilt. A
 * stub desk hands out a legal view that differs between the first two readings, so each one gives
 * the section something new to show. The test then measures the footer's links, notices button and
 * version line against the sizes they ask for and the box they sit in.
 */
#include "gui/settings/SupportSection.h"
#include "support/Patience.h"

#include "core/accountdesks/SupportDesk.h"
#include "core/settingsdesks/SettingsActions.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVLinkRow.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVTextLink.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"
#include "support/GuardStore.h"
#include "support/InkBounds.h"
#include "support/Screens.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A support desk whose legal view gains a link with each reading.
struct Desk {
    int readings = 0;
    SupportDesk desk{SupportDesk::Backend{[] { return std::optional<qint64>(45); }, [] { return qint64(45); },
                                          [this] {
                                              QJsonObject links{{"board_url", "https://board.example.org/"}};
                                              // The count goes up before the comparison: reading 1
                                              // makes it 1 and sends only board_url, reading 2
                                              // makes it 2 and adds dark_pattern_url.
                                              if (++readings > 1)
                                                  links.insert("dark_pattern_url", "https://audit.example.org/");
                                              return ControlReply{200, {{"ok", true}, {"links", links}}};
                                          },
                                          [] { return ControlReply{200, {{"ok", true}}}; },
                                          [] { return ControlReply{200, {{"ok", true}}}; },
                                          [](const std::optional<NVWeeklySchedule>&) {}}};
    // Starts a reading and waits up to 5 seconds for the desk to stop fetching. False means it ran
    // out of time, so callers assert on it before looking at widgets.
    bool read()
    {
        desk.refreshLegal(nullptr);
        return nv::test::waitUntil([this] { return !desk.fetchingLegal(); }, 5000);
    }
};

// Whether a widget is drawn at no less than the height it needs and inside `within`.
void expectWhole(QWidget* w, QWidget* within, const char* what)
{
    // Wrapped text needs more height the narrower it gets, so such widgets are asked about their
    // present width; sizeHint() could answer for another width.
    const int needs = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height();
    EXPECT_GE(w->height(), needs) << what;
    EXPECT_GT(w->width(), 0) << what;
    EXPECT_TRUE(within->rect().contains(QRect(w->mapTo(within, QPoint(0, 0)), w->size()))) << what;
}

} // namespace

TEST(SupportSectionTest, TheFooterStaysWholeWhenTheDeskPublishes)
{
    test::guard::Store store;
    store.install();
    store.make();
    SettingsActions actions;
    SettingsPageParts parts{*store.store, actions, [](const SettingsSheet&) {}};
    Desk d;
    NVScreen screen(QStringLiteral("Help"));
    nvRoot(&screen);
    auto* section = new SupportSection(parts, d.desk);
    screen.content()->addWidget(section);
    screen.resize(760, 1600);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // Kept only as an address to compare with later. The redraw may delete this widget, so it must
    // not be dereferenced after the readings.
    QWidget* first = section->section();
    // The view comes twice, each time with something new to show: the card is drawn again twice.
    ASSERT_TRUE(d.read());
    ASSERT_TRUE(d.read());
    EXPECT_NE(section->section(), first);
    EXPECT_TRUE(section->findChild<QWidget*>(QStringLiteral("nv.settings.darkPatterns"))) << "the second view's row";
    // Layout and resize events posted by the redraw have to run before anything is measured, or
    // the footer could still show unsettled sizes.
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QWidget* foot = section->findChild<QWidget*>(QStringLiteral("nv.settings.supportFoot"));
    ASSERT_TRUE(foot);
    auto* links = foot->findChild<NVLinkRow*>();
    ASSERT_TRUE(links);
    expectWhole(links, foot, "the legal links");
    for (NVTextLink* link : links->links())
        expectWhole(link, foot, qPrintable(link->text()));
    expectWhole(foot->findChild<NVButton*>(QStringLiteral("nv.settings.openSource")), foot, "the notices");
    expectWhole(foot->findChild<QLabel*>(QStringLiteral("nv.settings.version")), foot, "the version line");
    expectWhole(foot, section, "the footer");

    // The notices' text lines up with the row text above it.
    auto* notices = foot->findChild<NVButton*>(QStringLiteral("nv.settings.openSource"));
    // The painted text is compared, not the button's frame, because padding can sit between the
    // two. With the links at x = 20, ink starting anywhere from 18 to 22 passes.
    const QRect ink = test::inkBounds(notices, notices->rect(), QPoint(notices->width() - 1, 0));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(notices->mapTo(foot, ink.topLeft()).x(), links->mapTo(foot, QPoint(0, 0)).x(), 2);
    EXPECT_FALSE(test::saveScreen(&screen, QStringLiteral("settings-help-redrawn")).isEmpty());
}
