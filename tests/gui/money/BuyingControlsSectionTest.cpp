/*
 * Drives the buying controls section against a desk whose backend is a plain record held by the
 * test, so no server is involved. A click or key press in the section goes to the desk, the desk
 * calls the backend's set, and the answered record decides what the rows show next. The test
 * checks both ends: the list of changes that were sent, and the control, toast and enabled state
 * that come back. Answers arrive through the event loop, so each step waits for the desk to stop
 * being busy before it looks again.
 */
#include "core/kit/NVToastCenter.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVSwitch.h"
#include "gui/money/BuyingControlsSection.h"
#include "support/Screens.h"
#include "support/Patience.h"

#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// A Monday, which the toast's "Monday 21 December" relies on. Change the date and that text must
// change with it.
const QDateTime kOnAt(QDate(2026, 12, 21), QTime(12, 0), Qt::UTC);

// A desk over a guard record the test holds; changes are answered from it.
struct Fixture {
    // The backend lambdas read and write this through the Fixture's address, so a Fixture must
    // stay where it was built.
    WalletGuardInfo record;
    QList<std::pair<std::optional<bool>, std::optional<bool>>> changes;
    NVToastCenter toasts;
    std::unique_ptr<BuyingGuardDesk> desk;

    Fixture()
    {
        BuyingGuardDesk::Backend b;
        // The two dates are left out of the reply when unset, so a missing key stands for "nothing
        // pending".
        b.read = [this] {
            QJsonObject guard{{"buying_off", record.buyingOff}, {"os_auth", record.osAuth}};
            if (record.buyingOnAt)
                guard.insert("buying_on_at", record.buyingOnAt->toSecsSinceEpoch());
            if (record.osAuthOffAt)
                guard.insert("os_auth_off_at", record.osAuthOffAt->toSecsSinceEpoch());
            return ControlReply{200, QJsonObject{{"ok", true}, {"guard", guard}}};
        };
        // Each argument is empty when that setting is not being changed. Both are logged, but only
        // the buying one alters the record.
        b.set = [this](std::optional<bool> off, std::optional<bool> os) -> Result<WalletGuardInfo, MoneyError> {
            changes.append({off, os});
            if (off && *off)
                record.buyingOff = true;
            if (off && !*off)
                record.buyingOnAt = kOnAt; // the server holds a turn-on back
            return record;
        };
        b.keyAvailable = [] { return false; };
        b.publicKey = [] { return std::nullopt; };
        b.engineVersion = [] { return qint64(60); };
        b.toasts = &toasts;
        desk = std::make_unique<BuyingGuardDesk>(b);
    }
    // Listens before asking, so the signal can't be missed, and disconnects before returning
    // because the lambda refers to a local flag.
    void refreshNow()
    {
        bool seen = false;
        auto c = QObject::connect(desk.get(), &BuyingGuardDesk::changed, [&] { seen = true; });
        desk->refresh();
        EXPECT_TRUE(nv::test::waitUntil([&] { return seen; }, 5000));
        QObject::disconnect(c);
    }
};

NVSettingsRow* row(QWidget& view, const char* id)
{
    return view.findChild<NVSettingsRow*>(QString::fromLatin1(id));
}

} // namespace

TEST(BuyingControlsSectionTest, SwitchesFollowTheRecordAndPendingChangesShowTheirDate)
{
    Fixture f;
    BuyingControlsSection view(*f.desk);
    view.resize(560, 400);
    // Nothing read yet: nothing shown.
    EXPECT_FALSE(view.isVisibleTo(nullptr) && view.section());
    EXPECT_FALSE(row(view, "nv.settings.buying.off"));

    f.refreshNow();
    NVSettingsRow* off = row(view, "nv.settings.buying.off");
    ASSERT_TRUE(off);
    auto* toggle = qobject_cast<NVSwitch*>(off->trailing());
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->accessibleName(), "Turn off buying");

    // A flip sends the change; the switch waits for the answer.
    view.show();
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    // Still unchecked right after the click: the switch shows the record, not the wish, and the
    // section is disabled until the answer is in.
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(view.section()->isEnabled());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !f.desk->busy(); }, 5000));
    ASSERT_EQ(f.changes.size(), 1);
    EXPECT_EQ(f.changes[0].first, true);
    // Tests that the optional is empty. One holding false would count as true here and fail.
    EXPECT_FALSE(f.changes[0].second);
    // Looked up again because the row's trailing control can change with the record; below it
    // turns from a switch into a button.
    toggle = qobject_cast<NVSwitch*>(row(view, "nv.settings.buying.off")->trailing());
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(view.section()->isEnabled());

    // Asking to turn buying on again: the server holds it back, so the row
    // shows when it comes back and offers to keep it off.
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !f.desk->busy(); }, 5000));
    EXPECT_EQ(f.changes.last().first, false);
    ASSERT_TRUE(f.toasts.current());
    EXPECT_EQ(f.toasts.current()->text, "Buying comes back on Monday 21 December.");
    auto* keep = qobject_cast<NVButton*>(row(view, "nv.settings.buying.off")->trailing());
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->text(), "Keep it off");
    QTest::mouseClick(keep, Qt::LeftButton, {}, keep->rect().center());
    ASSERT_TRUE(nv::test::waitUntil([&] { return !f.desk->busy(); }, 5000));
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(f.changes.last(), (std::pair<std::optional<bool>, std::optional<bool>>{true, std::nullopt}));

    // The second row turns the hardware key on with its own switch.
    auto* os = qobject_cast<NVSwitch*>(row(view, "nv.settings.buying.os")->trailing());
    ASSERT_TRUE(os);
    os->setFocus();
    QTest::keyClick(os, Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !f.desk->busy(); }, 5000));
    EXPECT_EQ(f.changes.last(), (std::pair<std::optional<bool>, std::optional<bool>>{std::nullopt, true}));
}

TEST(BuyingControlsSectionTest, Screen)
{
    QWidget page;
    auto* columns = new QHBoxLayout(&page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    // Held by pointer so that a growing vector doesn't move a Fixture whose address its backend
    // has captured.
    std::vector<std::unique_ptr<Fixture>> fixtures;
    for (const bool dark : {false, true}) {
        auto f = std::make_unique<Fixture>();
        // Set before the refresh, so the section is built on a desk that has already read the
        // pending turn-on.
        f->record.buyingOff = true;
        f->record.buyingOnAt = kOnAt;
        f->refreshNow();
        auto* screen = new NVScreen(QStringLiteral("Settings"));
        nvScope(screen, {.dark = dark});
        screen->content()->addWidget(new BuyingControlsSection(*f->desk));
        screen->content()->addStretch();
        columns->addWidget(screen);
        fixtures.push_back(std::move(f));
    }
    page.resize(1200, 320);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(nv::test::saveScreen(&page, "buying-guard", 2).isEmpty());
}
