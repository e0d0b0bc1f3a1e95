/*
 * Drives real sidebars with simulated clicks, keys, resizes and scope changes, and reads the
 * result back from the rows, the signals and grabbed pixels. Tests that need focus, shortcuts or a
 * real size build a SidebarStage, which shows the sidebar in an active window and records its page
 * changes from then on. The pure rules, such as which rows show, which layout a row takes and how
 * wide the column is, are checked through static functions without a window. After a resize,
 * events are processed before the layout is read, since it may only settle then.
 */
#include "gui/kit/NVSidebar.h"
#include "gui/kit/NVSidebarDevice.h"
#include "gui/kit/NVSidebarMember.h"
#include "gui/kit/NVSidebarRow.h"
#include "gui/kit/NVScope.h"
#include "core/l10n/NVText.h"

#include "support/Pixels.h"
#include "support/Screens.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace nv {
namespace {

// A window holding a sidebar, shown and active so its shortcuts answer.
struct SidebarStage {
    // The wallet state is set here after construction, whereas the first test passes it to the
    // sidebar's constructor, so both ways are used. The window must be active before a test sends
    // keys, or its shortcuts would not answer.
    explicit SidebarStage(bool walletRuns = true, QSize size = {236, 780})
    {
        window = std::make_unique<QWidget>();
        auto* row = new QHBoxLayout(window.get());
        row->setContentsMargins(0, 0, 0, 0);
        sidebar = new NVSidebar(window.get());
        sidebar->setWalletRuns(walletRuns);
        row->addWidget(sidebar);
        window->resize(size);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The spy is attached last, so signals sent during set-up are not counted and each test
        // starts from an empty record.
        changes = std::make_unique<QSignalSpy>(sidebar, &NVSidebar::selectionChanged);
    }
    // Gives the pages announced since the spy was attached or last cleared, oldest first, taken
    // from each signal's first argument.
    QList<NVDestination> changed() const
    {
        QList<NVDestination> out;
        for (const QList<QVariant>& args : *changes)
            out << args.first().value<NVDestination>();
        return out;
    }

    // The window owns the sidebar as its child. Members are destroyed in reverse order, so the spy
    // goes before the sidebar it listens to.
    std::unique_ptr<QWidget> window;
    NVSidebar* sidebar = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

TEST(NVSidebarTest, RowsFollowTheWalletAndTheBlockListNeverHasOne)
{
    using D = NVDestination;
    EXPECT_EQ(NVSidebar::shownDestinations(true), (QList<D>{D::today, D::progress, D::wallet, D::settings}));
    EXPECT_EQ(NVSidebar::shownDestinations(false), (QList<D>{D::today, D::progress, D::settings}));
    // Made with the wallet's state, the rows are those from the start.
    for (bool walletRuns : {true, false}) {
        NVSidebar sidebar(nullptr, walletRuns);
        EXPECT_EQ(sidebar.walletRuns(), walletRuns);
        // Counts the row widgets that really exist, so a wallet row that was made and merely
        // hidden would fail here.
        EXPECT_EQ(sidebar.findChildren<NVSidebarRow*>().size(), NVSidebar::shownDestinations(walletRuns).size());
        EXPECT_EQ(sidebar.row(D::wallet) != nullptr, walletRuns);
    }
}

TEST(NVSidebarTest, EveryRowIsChosenByMouseArrowsAndCtrlDigits)
{
    using D = NVDestination;
    for (bool walletRuns : {true, false}) {
        SCOPED_TRACE(walletRuns);
        SidebarStage stage(walletRuns);
        NVSidebar* s = stage.sidebar;
        const QList<D> shown = s->shownDestinations();

        // Mouse: each row in turn, from the last back to the first.
        for (qsizetype i = shown.size() - 1; i >= 0; --i) {
            // Today is already selected at the start, so going backwards makes each click a real
            // change and ends on Today, where the arrow walk begins.
            NVSidebarRow* r = s->row(shown[i]);
            ASSERT_NE(r, nullptr);
            QTest::mouseClick(r, Qt::LeftButton, {}, r->rect().center());
            EXPECT_EQ(s->selection(), shown[i]);
            EXPECT_TRUE(r->isSelected());
            EXPECT_TRUE(r->isChecked()); // read as selected by assistive technologies
        }
        EXPECT_EQ(s->selection(), D::today);

        // Down from the first row walks every row; Up walks back; the ends stop.
        s->row(D::today)->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < shown.size(); ++i) {
            // The key goes to whatever holds focus, not to a row picked by the test. If a step
            // moved the selection but not the focus, the next press would land on the wrong row
            // and fail.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(s->selection(), shown[i]);
            EXPECT_EQ(QApplication::focusWidget(), s->row(shown[i]));
        }
        // One Down too many: the selection stays on the last row and does not wrap round to Today.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(s->selection(), shown.last());
        // Focus is still on the last row, so the first Up reaches the one before it: with four
        // rows the expected indexes are 2, 1 and 0.
        for (qsizetype i = shown.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            EXPECT_EQ(s->selection(), shown[i]);
        }

        // Ctrl with the row's number, from anywhere in the window.
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // Qt's digit keys are consecutive, so index 0 gives Ctrl+1 and index 3 gives Ctrl+4.
            // The press is sent to the window, not to the sidebar, to show that no row needs
            // focus.
            QTest::keyClick(stage.window.get(), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
            EXPECT_EQ(s->selection(), shown[i]);
        }
        // Ctrl+3 is the wallet only when the wallet runs, else Settings.
        QTest::keyClick(stage.window.get(), Qt::Key_3, Qt::ControlModifier);
        EXPECT_EQ(s->selection(), walletRuns ? D::wallet : D::settings);
        // Return and Space on a focused row choose it too.
        s->row(D::progress)->setFocus(Qt::TabFocusReason);
        // The selection is on the wallet or Settings by now, so both this press and the Space
        // below ask for a page that is not yet shown.
        QTest::keyClick(s->row(D::progress), Qt::Key_Return);
        EXPECT_EQ(s->selection(), D::progress);
        s->row(D::today)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s->row(D::today), Qt::Key_Space);
        EXPECT_EQ(s->selection(), D::today);
    }
}

TEST(NVSidebarTest, ChoosingTheShownPageOrSettingItAgainSaysNothing)
{
    SidebarStage stage;
    NVSidebar* s = stage.sidebar;
    int sounds = 0;
    // The callback only counts, so the test can tell how often a choice would be heard. It holds a
    // reference to the local counter.
    s->setChoiceSound([&] { ++sounds; });
    NVSidebarRow* today = s->row(NVDestination::today);
    QTest::mouseClick(today, Qt::LeftButton, {}, today->rect().center());
    s->setSelection(NVDestination::today);
    EXPECT_EQ(stage.changes->count(), 0);
    EXPECT_EQ(sounds, 0);
    NVSidebarRow* progress = s->row(NVDestination::progress);
    QTest::mouseClick(progress, Qt::LeftButton, {}, progress->rect().center());
    // The second click finds Progress already shown, so it adds no sound.
    QTest::mouseClick(progress, Qt::LeftButton, {}, progress->rect().center());
    EXPECT_EQ(sounds, 1); // only a change of page sounds
    s->setSelection(NVDestination::today);
    // Going back to Today was itself a change and was recorded. Clearing the spy leaves only the
    // move to the block list for the comparison below.
    stage.changes->clear();
    EXPECT_TRUE(today->isChecked());

    // The router moving the tab moves the rows, once; the block list selects no row.
    s->setSelection(NVDestination::blocklist);
    s->setSelection(NVDestination::blocklist);
    EXPECT_EQ(stage.changed(), QList<NVDestination>{NVDestination::blocklist});
    for (NVDestination d : s->shownDestinations())
        EXPECT_FALSE(s->row(d)->isChecked());
}

TEST(NVSidebarTest, TheWalletRowSpeaksItsBalanceAndMovesThePillUnderTheTitleWhenNarrow)
{
    SidebarStage stage;
    NVSidebar* s = stage.sidebar;
    NVSidebarRow* wallet = s->row(NVDestination::wallet);
    const QString title = nv::title(NVDestination::wallet);
    EXPECT_EQ(wallet->accessibleName(), title);

    s->setWalletText(QStringLiteral("₹240"));
    EXPECT_EQ(wallet->accessibleName(), title + QStringLiteral(", ₹240"));
    EXPECT_EQ(wallet->layoutFor(wallet->width()), NVSidebarRow::Layout::inline_);

    s->setWalletText(QStringLiteral("₹12,34,56,789.50"));
    // Only inline is ruled out: whether the long amount goes under the title or the row turns
    // plain depends on the width of the font in use.
    EXPECT_NE(wallet->layoutFor(wallet->width()), NVSidebarRow::Layout::inline_);

    // The largest text size drops the plate too, and the row grows rather than clips.
    const int before = wallet->height();
    nvScope(stage.window.get(), {.textSize = DynamicTypeSize::accessibility5});
    // Lets the new text size reach the row and its layout before its width and height are read.
    QApplication::processEvents();
    EXPECT_EQ(wallet->layoutFor(wallet->width()), NVSidebarRow::Layout::plain);
    EXPECT_GT(wallet->heightForWidth(wallet->width()), before);

    s->setWalletText(std::nullopt);
    EXPECT_EQ(wallet->accessibleName(), title);
    EXPECT_FALSE(wallet->pill());
}

TEST(NVSidebarTest, RowLayoutsAreTriedInOrder)
{
    using L = NVSidebarRow::Layout;
    // inner width, title, pill → layout: plate 34 + gap 10; pill 4 beside or under.
    const struct {
        // The title has 200 - 34 - 10 = 156 points. With a pill of 92, 60 + 4 + 92 = 156 just fits
        // beside it; 93 makes 157 and goes under. A title or a pill of 157 is wider than the room
        // even on its own line, so the row turns plain.
        qreal inner, title;
        std::optional<qreal> pill;
        L expected;
    } cases[] = {
        {200, 60, std::nullopt, L::inline_}, {200, 60, 60.0, L::inline_},  {200, 60, 92.0, L::inline_},
        {200, 60, 93.0, L::stacked},        {200, 156, std::nullopt, L::inline_}, {200, 157, 20.0, L::plain},
        {200, 60, 157.0, L::plain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NVSidebarRow::chooseLayout(c.inner, c.title, c.pill), c.expected) << c.inner << " " << c.title;
}

TEST(NVSidebarTest, TheColumnWidthFollowsTheTextSize)
{
    using T = DynamicTypeSize;
    // The width holds at 236 up to accessibility1, grows over the next three sizes and stops at
    // 354, so the largest text gets no wider column than the size before it.
    const std::pair<T, int> cases[] = {
        {T::xSmall, 236}, {T::large, 236}, {T::xxxLarge, 236}, {T::accessibility1, 236},
        {T::accessibility2, 286}, {T::accessibility3, 336}, {T::accessibility4, 354}, {T::accessibility5, 354},
    };
    for (const auto& [size, width] : cases)
        EXPECT_EQ(NVSidebar::idealWidth(size), width);
    SidebarStage stage;
    EXPECT_EQ(stage.sidebar->minimumSizeHint().width(), NVSidebar::kMinWidth);
    nvScope(stage.window.get(), {.textSize = DynamicTypeSize::accessibility3});
    // Read straight after the scope changes, with no events processed in between, so the hint has
    // to follow the text size at once.
    EXPECT_EQ(stage.sidebar->sizeHint().width(), 336);
}

TEST(NVSidebarTest, ThePictureGoesFirstWhenShortAndTheColumnScrollsWhenShorterStill)
{
    SidebarStage stage(true, {236, 780});
    NVSidebar* s = stage.sidebar;
    s->setMascotArt(new QWidget);
    QApplication::processEvents();
    EXPECT_TRUE(s->artShown());
    EXPECT_FALSE(s->scrolls());

    stage.window->resize(236, 360);
    QApplication::processEvents();
    EXPECT_FALSE(s->artShown());
    EXPECT_FALSE(s->scrolls());

    stage.window->resize(236, 160);
    QApplication::processEvents();
    EXPECT_FALSE(s->artShown());
    EXPECT_TRUE(s->scrolls());

    // Growing back to the first height brings the picture back, so hiding it is decided anew from
    // the room there is.
    stage.window->resize(236, 780);
    QApplication::processEvents();
    EXPECT_TRUE(s->artShown());
}

QList<NVDevice> someDevices()
{
    NVDevice mac;
    mac.id = QStringLiteral("d1");
    mac.name = QStringLiteral("Asha's laptop");
    mac.isThisDevice = true;
    mac.protectionOn = true;
    NVDevice phone;
    phone.id = QStringLiteral("d2");
    phone.name = QStringLiteral("Pixel 8");
    phone.protectionOn = false;
    // Its protectionOn is left unset, and the spoken name expected below is then the bare name
    // with no tag. The markup in the name must come through as plain characters.
    NVDevice tablet;
    tablet.id = QStringLiteral("d3");
    tablet.name = QStringLiteral("Old tablet <b>x</b>"); // names are shown as they are
    return {mac, phone, tablet};
}

TEST(NVSidebarTest, ExtrasShowTheDevicesAndABadgeThatAsksForTheAccount)
{
    SidebarStage stage;
    NVSidebar* s = stage.sidebar;
    s->setDevices(someDevices());
    s->setMember(NVMember{QStringLiteral("a•••@mail.com"), QStringLiteral("A")});
    EXPECT_TRUE(s->findChildren<NVSidebarDevice*>().isEmpty()); // the main window passes no extras

    // The devices and the member were set while the extras were off, so turning them on has to
    // build from what was kept.
    s->setShowsExtras(true);
    const auto devices = s->findChildren<NVSidebarDevice*>();
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(devices[0]->shownText(),
              QStringLiteral("Asha's laptop (") + nv::tr(QStringLiteral("mac.set.thisDevice")) + u')');
    EXPECT_EQ(devices[1]->accessibleName(),
              QStringLiteral("Pixel 8, ") + nv::tr(QStringLiteral("mac.tag.protectionOff")));
    EXPECT_EQ(devices[2]->accessibleName(), QStringLiteral("Old tablet <b>x</b>"));

    auto* badge = s->findChild<NVSidebarMember*>();
    ASSERT_NE(badge, nullptr);
    // The click and the Return key each ask once, which makes two in all.
    QSignalSpy asked(s, &NVSidebar::memberClicked);
    QTest::mouseClick(badge, Qt::LeftButton, {}, badge->rect().center());
    badge->setFocus(Qt::TabFocusReason);
    QTest::keyClick(badge, Qt::Key_Return);
    EXPECT_EQ(asked.count(), 2);

    s->setMember(std::nullopt);
    // Looked for without a turn of the event loop, so a badge that is only queued for deletion and
    // still a child would be found and fail.
    EXPECT_EQ(s->findChild<NVSidebarMember*>(), nullptr);
}

// Tab reaching the page shown: its row's ring stands apart from the
// selection it surrounds (the accent border and the lip below it), in either
// look, and goes round the lip rather than across it.
TEST(NVSidebarTest, TheRingOnTheShownPagesRowStandsApartFromItsSelection)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        SidebarStage stage;
        nvScope(stage.window.get(), {.dark = dark});
        stage.sidebar->setSelection(NVDestination::today);
        NVSidebarRow* today = stage.sidebar->row(NVDestination::today);
        // Focus is put on another row first, so that Today really gains it, and with a keyboard
        // reason, as when someone tabs back to it.
        stage.sidebar->row(NVDestination::progress)->setFocus(Qt::TabFocusReason);
        today->setFocus(Qt::BacktabFocusReason);
        QTest::qWait(30);
        const QImage shot = stage.sidebar->grab().toImage();
        // The row's rectangle is moved into the sidebar's coordinates, because the pixels are read
        // from a picture of the whole sidebar.
        const QRectF row = QRectF(today->rect()).translated(today->mapTo(stage.sidebar, QPoint()));
        const int y = int(row.center().y());
        // Three samples along the row's middle line: one point inside its left edge for the
        // border, 3.5 outside for the ring and 9 outside for the bare ground. With a left edge at
        // 12 these are columns 13, 8 and 3.
        const QRgb border = shot.pixel(int(row.left() + 1), y);
        const QRgb ring = shot.pixel(int(std::floor(row.left() - 3.5)), y);
        const QRgb ground = shot.pixel(int(row.left() - 9), y);
        EXPECT_GE(test::contrast(ring, border), 3) << QColor(ring).name().toStdString() << " by " << QColor(border).name().toStdString();
        EXPECT_GE(test::contrast(ring, ground), 3) << QColor(ring).name().toStdString() << " on " << QColor(ground).name().toStdString();
        // The same ring colour 3.5 points below the row's bottom edge, at its centre, shows that
        // the ring passes beneath the lip.
        EXPECT_EQ(shot.pixel(int(row.center().x()), int(std::floor(row.bottom() + 3.5))), ring) << "under the lip";
        if (!dark)
            test::saveScreen(stage.window.get(), QStringLiteral("sidebar-ring-on-selection"), 3);
    }
}

TEST(NVSidebarTest, Screens)
{
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility5}) {
        for (bool dark : {false, true}) {
            auto* holder = new QWidget(&board);
            holder->setFixedWidth(NVSidebar::idealWidth(size));
            // The scope is set on each holder and not on the board, so four sidebars with
            // different looks and text sizes can stand side by side in one picture.
            nvScope(holder, {.dark = dark, .textSize = size});
            auto* inner = new QHBoxLayout(holder);
            inner->setContentsMargins(0, 0, 0, 0);
            auto* s = new NVSidebar(holder);
            s->setWalletText(QStringLiteral("₹1,240.50"));
            s->setDevices(someDevices());
            s->setMember(NVMember{QStringLiteral("a•••@mail.com"), QStringLiteral("A")});
            s->setShowsExtras(true);
            s->setSelection(dark ? NVDestination::wallet : NVDestination::today);
            inner->addWidget(s);
            row->addWidget(holder);
        }
    }
    // Two columns of 236 and two of 354 make 1180, the sum of the holders' fixed widths. If the
    // ideal widths change, this has to change with them.
    board.resize(2 * 236 + 2 * 354, 860);
    board.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    EXPECT_FALSE(test::saveScreen(&board, QStringLiteral("sidebar")).isEmpty());
}

} // namespace
} // namespace nv
