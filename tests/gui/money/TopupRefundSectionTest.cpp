// The refunds section of the spending-limits sheet, by keyboard: against the
// stand-in a top-up is refunded after its confirmation with one request, its
// row then tells the outcome and the wallet reloads; a sign-out while the
// list loads leaves nothing of the old account. With its screenshot sheet.
#include "core/l10n/NVText.h"
#include "core/base/Async.h"
#include "core/money/MoneyDates.h"
#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/MoneyStore.h"
#include "core/wallet/TopupRefundDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/money/TopupRefundSection.h"
#include "support/FakeUrlOpener.h"
#include "support/LiveGuard.h"
#include "support/Gallery.h"
#include "support/ScreenSheet.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/SimWorld.h"
#include "tools/engine-sim/TopupEngine.h"
#include "support/Patience.h"

#include <QApplication>
#include <QJsonArray>
#include <QSemaphore>
#include <QThreadPool>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <atomic>

using namespace nv;

namespace refund_section_test {

// A signed-in engine with a list of top-ups, and a window in which one refund section is driven by
// keyboard. The engine, world and top-ups come first because each is built from the ones before
// it.
struct Stage {
    test::SimEngine engine{55};
    sim::SimWorld world{engine.folder().path()};
    sim::TopupEngine topups{engine.sim(), world};
    std::unique_ptr<GuardState> state;
    test::FakeUrlOpener opener;
    QWidget window;

    Stage()
    {
        world.install(engine.sim());
        world.writeStarterDay();
        // The list is written relative to the present second, so that which refund windows are
        // open or closed doesn't depend on the day the test runs.
        topups.writeStarterList(double(QDateTime::currentSecsSinceEpoch()));
        state = test::liveGuard();
        window.resize(620, 900);
    }
    ~Stage()
    {
        MoneyStore::shared().clear();
        AppRouter::shared().resetForTests();
    }
    void refresh() { EXPECT_TRUE(test::refreshOnce(*state)); }
    // Call it once for each Stage: a widget takes a single layout, and this gives the window its
    // own. The section belongs to the window, while the desk stays with the caller.
    TopupRefundSection* show(TopupRefundDesk& desk)
    {
        auto* section = new TopupRefundSection(*state, desk, &window);
        (new QVBoxLayout(&window))->addWidget(section);
        window.show();
        // Without an active window QApplication::focusWidget() is null, and press() finds its way
        // by the focus.
        QApplication::setActiveWindow(&window);
        return section;
    }
    int sent(const QString& op)
    {
        int n = 0;
        for (const sim::Request& r : engine.sim().requests())
            n += r.action == u"wallet" && r.op == op;
        return n;
    }
    // What shows once the section has drawn itself again.
    template <typename T = QWidget>
    T* find(const QString& name)
    {
        // The wait lets a pending redraw finish, so that a widget about to be replaced isn't taken
        // for the current one. Hidden matches are passed over, so null means that nothing of that
        // name is on show, even if such a widget exists.
        QTest::qWait(20);
        for (T* w : window.findChildren<T*>(name))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    // Waits until the control is shown and enabled, then tabs from wherever the focus is until it
    // arrives and presses Space. It returns false if 80 steps don't reach the control, so a button
    // that can be clicked but not reached by Tab fails the test as well.
    bool press(const QString& name)
    {
        if (!nv::test::waitUntil([&] { QWidget* w = find(name); return w && w->isEnabled(); }, 10000))
            return false;
        for (int i = 0; i < 80; ++i) {
            // Read anew in each round, since the Tab below moves the focus. With no focus yet, the
            // key goes to the window to start the chain.
            QWidget* f = QApplication::focusWidget();
            if (f && f->objectName() == name) {
                QTest::keyClick(f, Qt::Key_Space);
                QTest::qWait(20);
                return true;
            }
            QTest::keyClick(f ? f : &window, Qt::Key_Tab);
        }
        return false;
    }
};

// A desk whose list and refund wait for the test.
struct HeldDesk {
    // Each starts with no permits, so fetch number n stays blocked until the test releases
    // lists[n]. There is room for three fetches; at() throws for a fourth.
    std::array<QSemaphore, 3> lists;
    QSemaphore refund;
    std::atomic<int> asked{0};
    std::unique_ptr<TopupRefundDesk> desk;

    explicit HeldDesk(std::function<NVRefundOptions(int)> list)
    {
        TopupRefundDesk::Backend b = TopupRefundDesk::Backend::live();
        b.fetch = [this, list]() -> Result<NVRefundOptions, AccountError> {
            // The number is taken before blocking, so it follows the order in which the lists were
            // asked for, not the order in which they are released. The counter is atomic because
            // fetches run on background threads.
            const int n = asked++;
            lists.at(n).acquire();
            return list(n);
        };
        b.send = [this](const QString&) -> Result<NVTopupRefundAnswer, AccountError> {
            refund.acquire();
            return NVTopupRefundAnswer{true, std::nullopt, std::nullopt};
        };
        // Replaces the live follow-up, so that a refund here sets off no wallet reload.
        b.afterRefund = [](const QString&, bool) {};
        desk = std::make_unique<TopupRefundDesk>(b);
    }
    ~HeldDesk()
    {
        // Blocked workers have to be let go before the wait, or it would use up its five seconds.
        // They hold a pointer to this object and use its semaphores, so they must end before its
        // members are destroyed.
        for (QSemaphore& s : lists)
            s.release(4);
        refund.release(4);
        nv::backgroundPool().waitForDone(5000);
    }
};

// A top-up that can still be refunded: 20000 minor units, which is ₹200, with five days left. The
// id is the only thing that differs between lists, so the row's name tells which answer reached
// the screen.
NVRefundOptions listNamed(const QString& id)
{
    NVRefundTopup t;
    t.purchaseID = id;
    t.money = t.selfServe = true;
    t.refundableMinor = 20000;
    t.until = QDateTime::currentDateTimeUtc().addDays(5);
    NVRefundOptions o;
    o.topups = {t};
    return o;
}


TEST(TopupRefundSectionTest, RefundATopUpByKeyboard)
{
    Stage s;
    int reloads = 0;
    TopupRefundDesk::Backend b = TopupRefundDesk::Backend::live();
    // Stands in for the wallet reload, so the test can count that it is asked for exactly once.
    // Fetching and sending stay live and go to the engine.
    b.afterRefund = [&](const QString&, bool) { ++reloads; };
    TopupRefundDesk desk(b);
    s.show(desk);
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }, 10000));
    // Only the top-ups open for refund offer the button: not the closed one nor the one already asked for.
    EXPECT_TRUE(s.find("nv.refunds.refund.pur_a1"));
    EXPECT_TRUE(s.find("nv.refunds.refund.pur_a2"));
    EXPECT_FALSE(s.find("nv.refunds.refund.pur_a3"));
    EXPECT_FALSE(s.find("nv.refunds.refund.pur_a4"));
    EXPECT_TRUE(s.find("nv.refunds.store.google"));
    EXPECT_TRUE(s.find("nv.refunds.web"));

    ASSERT_TRUE(s.press("nv.refunds.refund.pur_a1"));
    ASSERT_TRUE(s.find("nv.refunds.confirm"));
    // The confirmation takes the place of the button that opened it; they are never on show
    // together.
    EXPECT_FALSE(s.find("nv.refunds.refund.pur_a1"));
    // Keep it: nothing is sent.
    ASSERT_TRUE(s.press("nv.refunds.keep"));
    EXPECT_FALSE(s.find("nv.refunds.confirm"));
    EXPECT_EQ(s.sent("refund-topup"), 0);

    // Read after the Keep step, so the difference below belongs to the one refund that is sent.
    const qint64 balance = s.world.balance();
    ASSERT_TRUE(s.press("nv.refunds.refund.pur_a1"));
    ASSERT_TRUE(s.press("nv.refunds.send"));
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.said().contains("pur_a1"); }, 10000));
    EXPECT_EQ(s.sent("refund-topup"), 1);
    // The balance falls by the ₹200 refunded, 20000 in minor units. The ₹20 bonus that the row's
    // words also mention isn't part of this figure.
    EXPECT_EQ(s.world.balance(), balance - 20000);
    EXPECT_EQ(reloads, 1);
    auto* row = s.find<NVSettingsRow>("nv.refunds.row.pur_a1");
    ASSERT_TRUE(row);
    EXPECT_FALSE(s.find("nv.refunds.refund.pur_a1"));
    EXPECT_FALSE(s.find("nv.refunds.confirm"));

    // The web page opens the account's wallet page.
    ASSERT_TRUE(s.press("nv.refunds.web"));
    // Stops the test here if no address was opened, since last() may not be called on an empty
    // list.
    ASSERT_FALSE(s.opener.opened.isEmpty());
    EXPECT_EQ(s.opener.opened.last(), TopupRefundSection::webPage());
    EXPECT_TRUE(TopupRefundSection::webPage().path().endsWith("/norvale/account/wallet"));
}

// The words a person reads, in English as they stand: each line of a row a
// sentence of its own, a failed list that says what failed, and hints true
// for both buttons that open the browser.
TEST(TopupRefundSectionTest, TheRowsReadAsSentences)
{
    Stage s;
    TopupRefundDesk desk(TopupRefundDesk::Backend::live());
    s.show(desk);
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.phase().kind == TopupRefundDesk::PhaseKind::loaded; }, 10000));
    // Collects the texts of one row. A missing row gives an empty list, so the expectation fails
    // and prints what was there instead of following a null pointer.
    const auto said = [&](const char* id) {
        QStringList texts;
        if (auto* row = s.find<NVSettingsRow>(QStringLiteral("nv.refunds.row.") + QLatin1String(id)))
            for (NVRunsText* t : row->words()->findChildren<NVRunsText*>())
                texts << t->text();
        return texts;
    };
    const NVRefundTopup& first = desk.phase().options.topups.first();
    ASSERT_TRUE(first.until);
    // The amounts belong together: ₹200 paid back and ₹20 bonus make the ₹220 taken. The date
    // comes from the top-up itself, formatted for English, so the sentence holds on any day.
    EXPECT_TRUE(said("pur_a1").contains(QStringLiteral("₹200 can be refunded. ₹220 is taken from your wallet. "
                                                       "The ₹20 bonus is removed too. Refundable until %1.")
                                            .arg(MoneyDates::dayMonth(*first.until, QStringLiteral("en")))))
        << said("pur_a1").join(" | ").toStdString();
    EXPECT_TRUE(said("pur_a3").contains(QStringLiteral("₹50 can be refunded. Refund window closed.")));
    EXPECT_TRUE(said("pur_a4").contains(QStringLiteral("₹50 can be refunded. Refund asked for.")));
    for (const char* name : {"nv.refunds.web", "nv.refunds.storeOpen.google"}) {
        QWidget* opener = s.find(QString::fromLatin1(name));
        ASSERT_TRUE(opener) << name;
        EXPECT_EQ(opener->accessibleDescription(), u"Opens in your browser") << name;
    }

    TopupRefundDesk::Backend failing = TopupRefundDesk::Backend::live();
    // Fails without asking the engine, so the outcome is the same each time. This section gets a
    // widget of its own because the stage's window already holds one.
    failing.fetch = [] { return Result<NVRefundOptions, AccountError>(err(AccountError::make(QStringLiteral("unexpected")))); };
    TopupRefundDesk broken(failing);
    QWidget other;
    auto* section = new TopupRefundSection(*s.state, broken, &other);
    (new QVBoxLayout(&other))->addWidget(section);
    other.show();
    ASSERT_TRUE(nv::test::waitUntil([&] { return broken.phase().kind == TopupRefundDesk::PhaseKind::failed; }, 10000));
    QTest::qWait(20);
    auto* phase = other.findChild<NVSettingsRow*>(QStringLiteral("nv.refunds.phase"));
    ASSERT_TRUE(phase);
    QStringList texts;
    for (NVRunsText* t : phase->words()->findChildren<NVRunsText*>())
        texts << t->text();
    // Compares the whole list, so a second line, such as a bare error code, would fail too.
    EXPECT_EQ(texts, QStringList{QStringLiteral("Couldn't load your refunds.")});
}

TEST(TopupRefundSectionTest, ASignOutWhileTheListLoadsShowsNothingOfTheOldAccount)
{
    Stage s;
    // The first fetch is answered for the old account and any later one for the new.
    HeldDesk held([](int n) { return listNamed(n == 0 ? QStringLiteral("old_account") : QStringLiteral("new_account")); });
    TopupRefundSection* section = s.show(*held.desk);
    // Showing the section has started fetch 0, which now waits on lists[0]; the sign-out below
    // therefore happens with a request still in flight.
    EXPECT_EQ(held.desk->phase().kind, TopupRefundDesk::PhaseKind::loading);
    ASSERT_TRUE(section->section());

    s.world.setAccount(QJsonObject{{"linked", false}});
    s.refresh();
    EXPECT_FALSE(section->section()); // signed out: no title, nothing
    // The old account's answer arrives only now, after the sign-out. The desk has to drop it and
    // stay idle; taking it would turn the phase to loaded.
    held.lists[0].release();
    QTest::qWait(100);
    EXPECT_EQ(held.desk->phase().kind, TopupRefundDesk::PhaseKind::idle);

    // Writing the starter day signs the wallet in again, which starts fetch 1. Its answer is held
    // back too, so the loading phase can be checked before the new list arrives.
    s.world.writeStarterDay();
    s.refresh();
    ASSERT_TRUE(section->section());
    EXPECT_EQ(held.desk->phase().kind, TopupRefundDesk::PhaseKind::loading);
    held.lists[1].release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return held.desk->phase().kind == TopupRefundDesk::PhaseKind::loaded; }, 10000));
    EXPECT_TRUE(s.find("nv.refunds.row.new_account"));
    EXPECT_FALSE(s.find("nv.refunds.row.old_account"));
}

TEST(TopupRefundSectionTest, Pictures)
{
    Stage s;
    // The list the desk is given at each showing, and a refund that waits for the test.
    auto current = std::make_shared<Result<NVRefundOptions, AccountError>>(
        NVRefundOptions::fromJson(QJsonObject{{"wallet", s.topups.refundable()},
                                              {"store_refunds", QJsonArray{QJsonObject{{"store", "google"},
                                                                                       {"url", "https://play.google.com"}}}}})
            .value());
    QSemaphore refund;
    TopupRefundDesk::Backend b = TopupRefundDesk::Backend::live();
    // Reads the shared value at each call, so assigning *current changes what the next showing
    // gets. Each snap waits until loading is over, so no fetch is under way when the value is
    // replaced.
    b.fetch = [current] { return *current; };
    b.send = [&refund](const QString&) -> Result<NVTopupRefundAnswer, AccountError> {
        refund.acquire();
        return NVTopupRefundAnswer{true, std::nullopt, std::nullopt};
    };
    b.afterRefund = [](const QString&, bool) {};
    TopupRefundDesk desk(b);

    test::ScreenSheet sheet;
    // Each state drawn on its own canvas in both schemes, as tall as it needs.
    const auto snap = [&](const QString& caption) {
        for (const bool dark : {false, true}) {
            std::unique_ptr<QWidget> canvas(test::galleryCanvas(dark));
            auto* column = new QVBoxLayout(canvas.get());
            column->setContentsMargins(20, 20, 20, 20);
            // Each canvas has a new section on the same desk. The desk keeps an open confirmation
            // or a refund being sent, so both schemes show the same state.
            column->addWidget(new TopupRefundSection(*s.state, desk, canvas.get()));
            canvas->setFixedWidth(620);
            canvas->show();
            // Accepts any outcome but loading, because the failed and outdated lists are drawn
            // through here as well.
            EXPECT_TRUE(nv::test::waitUntil([&] { return desk.phase().kind != TopupRefundDesk::PhaseKind::loading; }, 5000));
            QTest::qWait(30);
            // The width is fixed first because wrapped text decides the height: a layout that
            // depends on width is asked for its height at 620, any other for its size hint.
            canvas->setFixedHeight(canvas->hasHeightForWidth() ? canvas->heightForWidth(620) : canvas->sizeHint().height());
            QTest::qWait(10);
            sheet.add(canvas.get(), QStringLiteral("%1 (%2)").arg(caption, dark ? "dark" : "light"));
        }
    };
    snap("the list");
    desk.ask(QStringLiteral("pur_a1"));
    snap("the confirmation");
    // The answer waits on the semaphore, so the desk stays busy for as long as both sending
    // pictures take. The release below lets that one refund finish.
    desk.confirm(QStringLiteral("en"));
    snap("sending");
    refund.release();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy(); }, 10000));
    snap("refunded");
    *current = err(AccountError::make(QStringLiteral("unknown_operation")));
    // The same failed fetch as the next picture but with another error code: unknown_operation has
    // its own state, apart from the general failure.
    snap("engine outdated");
    *current = err(AccountError::make(QStringLiteral("unexpected")));
    snap("failed");
    *current = NVRefundOptions{};
    snap("none");
    // Seven states in two schemes make fourteen pictures on the sheet.
    EXPECT_FALSE(sheet.save(QStringLiteral("topup-refunds")).isEmpty());
}

} // namespace refund_section_test
