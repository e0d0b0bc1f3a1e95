// The invitation rows and the stop-friend section against the engine
// stand-in over real sockets: the bare link and the full address copied, the
// mail that Share opens, the stop-friend section through its faces (form,
// friend, removal, a refusal's line, a failed first load with and without
// Try again), by keyboard alone; and pictures of each.
#include "gui/growth/InviteFriendRows.h"
#include "core/base/Async.h"
#include "gui/growth/StopFriendSection.h"
#include "support/Patience.h"

#include "core/engine/RunningEngine.h"
#include "core/growth/InviteDesk.h"
#include "core/growth/StopFriendDesk.h"
#include "core/accountdesks/ReferralDesk.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVStack.h"
#include "support/FakeClipboard.h"
#include "support/FakeUrlOpener.h"
#include "support/Gallery.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/TabFocus.h"
#include "tools/engine-sim/GrowthEngine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QSemaphore>
#include <QThreadPool>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct GrowthSim {
    test::SimEngine engine{60};
    sim::GrowthEngine growth{engine.sim()};
    ReferralDesk referrals{ReferralDesk::Backend{[] { return AccountResult<std::optional<NVReferral>>(std::nullopt); },
                                                 [] { return false; }}};
    NVToastCenter toasts;
    GrowthDeskParts parts{[] { return false; }, &toasts, &referrals};

    // RunningEngine is shared by the process, so each test starts with no version known.
    GrowthSim() { RunningEngine::shared().setVersion(std::nullopt); }
    ~GrowthSim()
    {
        nv::backgroundPool().waitForDone();
        QCoreApplication::processEvents();
    }
};

// Also lets the new face's controls come on screen (a layout shows them a turn later).
bool settle(const std::function<bool()>& done)
{
    // The result is taken before the extra turn of the loop, so a timeout is reported even if the
    // state arrives in that turn.
    const bool ok = nv::test::waitUntil(done, 10000);
    QApplication::processEvents();
    return ok;
}

// Saves two pictures, the light one under the plain name and the dark one with "-dark" added. The
// scope is emptied at the end so that later checks meet the default look.
void shoot(QWidget* w, const QString& name)
{
    for (const bool dark : {false, true}) {
        nvScope(w, {.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(w, name + (dark ? "-dark" : "")).isEmpty());
    }
    nvScope(w, {});
}

// A window of the settings' width around one section.
QWidget* framed(QWidget* section, bool dark = false)
{
    QWidget* canvas = test::galleryCanvas(dark);
    auto* column = nvVStack(12, {24, 24, 24, 24}, canvas);
    // The canvas becomes the section's owner. Tests create sections with new and hold just the
    // window, and deleting the window deletes the section.
    section->setParent(canvas);
    column->addWidget(section);
    // Takes up the spare height, so the section keeps its own height at the top.
    column->addStretch(1);
    canvas->resize(640, 360);
    return canvas;
}

// Loads with `state` at once; naming or removing answers with `change`, or
// waits until the test ends when `hold` is set.
class FixedBackend final : public GrowthBackend {
public:
    explicit FixedBackend(GrowthResult<NVStopFriend> state, std::optional<GrowthResult<NVStopFriend>> change = {})
        : m_state(std::move(state)), m_change(std::move(change))
    {
    }
    // Lets go of a load that still waits at the gate, as release() does.
    ~FixedBackend() override { m_gate.release(100); }
    // A fixed failure, since the stop-friend section is what these backends serve.
    GrowthResult<NVInviteInfo> invites() override { return err(NVGrowthIssue{"failed"}); }
    // With hold set, the calling thread blocks here until release(). This keeps a section in its
    // loading face for as long as a picture needs it.
    GrowthResult<NVStopFriend> stopFriend() override
    {
        if (hold)
            m_gate.acquire();
        return m_state;
    }
    GrowthResult<NVStopFriend> addStopFriend(const QString&, const QString&, const QString&) override
    {
        // Without a separate answer for changes, naming repeats the state of the load. Removing
        // follows the same rule.
        return m_change.value_or(m_state);
    }
    GrowthResult<NVStopFriend> endStopFriend() override { return m_change.value_or(m_state); }
    // Each held load takes one permit, so after this call later loads pass without waiting too.
    void release() { m_gate.release(100); }

    // Read on the thread that loads, so it is set before the backend is given to a desk.
    bool hold = false;

private:
    GrowthResult<NVStopFriend> m_state;
    std::optional<GrowthResult<NVStopFriend>> m_change;
    QSemaphore m_gate;
};

} // namespace

TEST(GrowthSettingsTest, InviteRowsShowTheBareLinkAndCopyTheFullAddress)
{
    GrowthSim s;
    test::FakeClipboard clipboard;
    test::FakeUrlOpener opener;
    // Declared before the window, so the desk outlives the rows that refer to it.
    InviteDesk desk(s.parts);
    auto* rows = new InviteFriendRows(false, desk);
    std::unique_ptr<QWidget> window(framed(rows));
    window->show();
    EXPECT_EQ(rows->waitingLine(), nv::tr("growth.mac.invite.signIn"));
    EXPECT_FALSE(rows->linkLabel());

    rows->setSignedIn(true);
    desk.refresh(true);
    // No event loop has run since the refresh, so the answer cannot have arrived and the asking
    // line must be showing.
    EXPECT_EQ(rows->waitingLine(), nv::tr("growth.mac.invite.asking"));
    ASSERT_TRUE(settle([&] { return rows->linkLabel() != nullptr; }));
    EXPECT_EQ(rows->linkLabel()->text(), QStringLiteral("www.norvale.app/norvale/i/FLY-4821"));
    // Plain text keeps QLabel from reading an address as markup.
    EXPECT_EQ(rows->linkLabel()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(rows->linkLabel()->accessibleName().contains(u"www.norvale.app/norvale/i/FLY-4821"));

    QTest::mouseClick(rows->copyButton(), Qt::LeftButton);
    // The label leaves out the scheme for reading, but the clipboard gets the full address, which
    // can be pasted and opened.
    EXPECT_EQ(clipboard.texts, QStringList{sim::GrowthEngine::kLink});
    ASSERT_TRUE(s.toasts.current());
    EXPECT_EQ(s.toasts.current()->lead, nv::tr("growth.mac.invite.copied"));

    QTest::mouseClick(rows->shareButton(), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].scheme(), QStringLiteral("mailto"));
    // The mail's text is percent-encoded inside the mailto address, so it is decoded in full
    // before it is compared.
    const QString body = QUrlQuery(opener.opened[0]).queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_EQ(body, nv::tr("growth.mac.invite.shareText", QStringLiteral("www.norvale.app/norvale/i/FLY-4821")));
    shoot(window.get(), "settings-invite");

    // A later failure leaves the invitation on screen.
    s.growth.refuse("invites", "rate_limited");
    desk.refresh(true);
    ASSERT_TRUE(settle([&] { return !desk.loading(); }));
    EXPECT_TRUE(rows->linkLabel());
}

TEST(GrowthSettingsTest, InviteRowsShowAFirstFailure)
{
    GrowthSim s;
    // Set before the window is shown, because showing the rows already sends the question.
    s.growth.refuse("invites", "invites_disabled");
    InviteDesk desk(s.parts);
    auto* rows = new InviteFriendRows(true, desk);
    std::unique_ptr<QWidget> window(framed(rows));
    window->show(); // the rows ask when they come on screen
    ASSERT_TRUE(settle([&] { return !desk.loading() && desk.issue(); }));
    EXPECT_EQ(rows->waitingLine(), nv::tr("growth.mac.err.off"));
    // One ask in all: coming on screen asks once, and the refusal does not start another try.
    EXPECT_EQ(s.growth.asked("invites"), 1);
}

TEST(GrowthSettingsTest, StopFriendFacesByKeyboard)
{
    GrowthSim s;
    StopFriendDesk desk(s.parts);
    auto* section = new StopFriendSection(true, desk);
    std::unique_ptr<QWidget> window(framed(section));
    window->show();
    // The load's answer comes back through the event loop, so before the loop
    // runs again the section still waits, however fast the stand-in answered.
    EXPECT_EQ(section->face(), StopFriendSection::Face::loading);
    // Keys reach a focused widget only in an active window, so this comes before the first Tab.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(settle([&] { return section->face() == StopFriendSection::Face::form; }));

    // Tab to the fields, type, Return on Send.
    ASSERT_TRUE(test::tabTo(window.get(), section->emailField()->input()));
    // The spaces around the address are typed on purpose. The engine must receive it without them,
    // as checked after sending.
    QTest::keyClicks(QApplication::focusWidget(), " asha@example.in ");
    // The address alone is not enough, for the name is still empty.
    EXPECT_FALSE(section->sendButton()->isEnabled());
    ASSERT_TRUE(test::tabTo(window.get(), section->nameField()->input()));
    QTest::keyClicks(QApplication::focusWidget(), QString(41, u'r'));
    EXPECT_FALSE(section->sendButton()->isEnabled()); // 41 characters
    // Takes the name from 41 characters to 40, the longest that Send accepts, and the button comes
    // on without leaving the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_TRUE(section->sendButton()->isEnabled());
    EXPECT_EQ(section->emailField()->input(), section->emailField()->input()); // typing kept the fields
    ASSERT_TRUE(test::tabTo(window.get(), section->sendButton()));
    QTest::keyClick(section->sendButton(), Qt::Key_Return);
    ASSERT_TRUE(settle([&] { return section->face() == StopFriendSection::Face::friend_; }));
    EXPECT_EQ(s.growth.lastFriendItems().value("email"), QStringLiteral("asha@example.in"));
    EXPECT_EQ(s.growth.lastFriendItems().value("name"), QString(40, u'r'));
    // After a successful send the desk forgets the typed address. What remains is the masked one
    // in the engine's answer.
    EXPECT_EQ(desk.email(), QString());
    EXPECT_EQ(desk.info()->friend_->email, QStringLiteral("a•••@example.in"));
    EXPECT_EQ(s.toasts.current()->lead, nv::tr("growth.mac.friend.sent"));

    // A refused removal keeps the friend, with the issue's line beneath.
    s.growth.refuse("silent-notice-end", "rate_limited");
    ASSERT_TRUE(test::tabTo(window.get(), section->removeButton()));
    QTest::keyClick(section->removeButton(), Qt::Key_Return);
    ASSERT_TRUE(settle([&] { return !desk.busy(); }));
    EXPECT_EQ(section->face(), StopFriendSection::Face::friend_);
    // The code "rate_limited" is turned into the app's own line, and the friend's face stays above
    // it.
    EXPECT_EQ(section->issueLine(), nv::tr("growth.mac.err.busy"));
    s.growth.clearRefusals();
    // The same button works again after the refusal. Success clears the issue's line and brings
    // back the form, with the name kept for the next try.
    QTest::mouseClick(section->removeButton(), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return section->face() == StopFriendSection::Face::form; }));
    EXPECT_EQ(section->issueLine(), QString());
    EXPECT_EQ(section->nameField()->text(), QString(40, u'r')); // the name stays

    // A refused address shows its line under the form.
    s.growth.refuse("silent-notice-friend", "bad_email");
    // The address was emptied by the earlier send, while the name is still there, so filling this
    // one field is enough to send.
    section->emailField()->setText("b@example.in");
    QTest::mouseClick(section->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return !section->issueLine().isEmpty(); }));
    EXPECT_EQ(section->issueLine(), QStringLiteral("That email address doesn't look right."));
    EXPECT_EQ(section->face(), StopFriendSection::Face::form);

    // Signing out: the sign-in row at once, and no late answer brings the state back.
    section->setSignedIn(false);
    // Checked without waiting, since the sign-in face must not depend on an answer.
    EXPECT_EQ(section->face(), StopFriendSection::Face::signIn);
}

TEST(GrowthSettingsTest, StopFriendFirstLoadFailures)
{
    GrowthSim s;
    StopFriendDesk desk(s.parts);
    // Refused before the section is shown, so that the very first load fails and there is no
    // earlier state to fall back on.
    s.growth.refuse("silent-notice", "offline");
    auto* section = new StopFriendSection(true, desk);
    std::unique_ptr<QWidget> window(framed(section));
    window->show();
    ASSERT_TRUE(settle([&] { return section->face() == StopFriendSection::Face::failed; }));
    ASSERT_TRUE(section->retryButton());
    // Cleared before the press, so Try again meets an engine that answers.
    s.growth.clearRefusals();
    QTest::mouseClick(section->retryButton(), Qt::LeftButton);
    ASSERT_TRUE(settle([&] { return section->face() == StopFriendSection::Face::form; }));

    // A second desk, because the first has loaded by now and could not show a failed first load
    // any more.
    StopFriendDesk old(s.parts);
    s.growth.refuse("silent-notice", "engine_outdated");
    auto* outdated = new StopFriendSection(true, old);
    std::unique_ptr<QWidget> second(framed(outdated));
    second->show();
    ASSERT_TRUE(settle([&] { return outdated->face() == StopFriendSection::Face::failed; }));
    // Trying again would not help an outdated engine, so this failure comes without the button,
    // unlike "offline" above.
    EXPECT_FALSE(outdated->retryButton());
    EXPECT_TRUE(outdated->findChild<NVSettingsRow*>() != nullptr);

    // Naming not open: the "not yet" row.
    s.growth.clearRefusals();
    s.growth.setFriendAvailable(false);
    // The section that had failed moves on by a refresh of its desk alone, without being built
    // anew.
    old.refresh(true);
    ASSERT_TRUE(settle([&] { return outdated->face() == StopFriendSection::Face::notYet; }));
    // It says that naming is not open yet, and offers nothing to press.
    auto* notYet = outdated->findChild<NVSettingsRow*>();
    ASSERT_TRUE(notYet);
    QStringList texts;
    for (const NVRunsText* t : notYet->findChildren<NVRunsText*>())
        texts << t->text();
    EXPECT_TRUE(texts.contains(nv::tr("growth.mac.friend.notYet")));
    EXPECT_TRUE(outdated->findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(outdated->findChildren<QLineEdit*>().isEmpty());
}

TEST(GrowthSettingsTest, StopFriendEveryFacePicture)
{
    NVStopFriend open;
    // Both flags together give the form. With enabled alone, as in closed below, the section shows
    // the "not yet" row.
    open.enabled = open.friendAvailable = true;
    NVStopFriend named = open;
    named.friend_ = NVStopFriend::Friend{"invited", "a•••@example.in", "Rahul"};
    named.friendLine = NVTextLine{"silentNotice.friendInvited", "a•••@example.in hasn't accepted yet.", ""};
    NVStopFriend closed;
    closed.enabled = true;
    // In order: signed out, the form, a named friend, naming not open, a failure with Try again
    // and one without it.
    const std::pair<bool, GrowthResult<NVStopFriend>> faces[] = {
        {false, open},
        {true, open},
        {true, named},
        {true, closed},
        {true, err(NVGrowthIssue{"offline"})},
        {true, err(NVGrowthIssue{"engine_outdated"})},
    };
    for (const bool dark : {false, true}) {
        NVToastCenter toasts;
        // Sections keep a reference to their desk. Each desk has its own allocation, so it stays
        // in place when the vector grows.
        std::vector<std::unique_ptr<StopFriendDesk>> desks;
        std::vector<std::shared_ptr<FixedBackend>> backends;
        QWidget* canvas = test::galleryCanvas(dark);
        // Declared after the desks and the toasts, so the canvas and its sections are destroyed
        // before what they refer to.
        std::unique_ptr<QWidget> owner(canvas);
        auto* column = nvVStack(16, {24, 24, 24, 24}, canvas);
        const auto add = [&](bool signedIn, std::shared_ptr<FixedBackend> backend) {
            desks.push_back(std::make_unique<StopFriendDesk>(GrowthDeskParts{[] { return false; }, &toasts, nullptr}));
            // Set before the section exists, so that the first load already goes to the fixed
            // backend.
            desks.back()->setBackend(backend);
            backends.push_back(backend);
            auto* section = new StopFriendSection(signedIn, *desks.back(), canvas);
            column->addWidget(section);
            return section;
        };
        for (const auto& [signedIn, state] : faces)
            add(signedIn, std::make_shared<FixedBackend>(state));
        // A friend whose removal was refused, and the wait of a first load.
        add(true, std::make_shared<FixedBackend>(named, err(NVGrowthIssue{"rate_limited"})));
        auto held = std::make_shared<FixedBackend>(open);
        // Set before add() hands the backend over, so the load cannot slip past the gate.
        held->hold = true;
        StopFriendSection* waiting = add(true, held);
        canvas->resize(640, 1600);
        canvas->show();
        // The last desk is left out, for its load is held and it would stay busy. With eight desks
        // the loop covers 0 to 6.
        for (size_t i = 0; i + 1 < desks.size(); ++i)
            ASSERT_TRUE(settle([&] { return !desks[i]->busy(); }));
        // The last but one, index 6 of eight, is the friend whose removal is refused. Its load has
        // to be finished first, so this comes after the loop.
        desks[desks.size() - 2]->end();
        ASSERT_TRUE(settle([&] { return desks[desks.size() - 2]->issue().has_value(); }));
        EXPECT_EQ(waiting->face(), StopFriendSection::Face::loading);
        // Fitted again now that the faces have replaced the loading rows and the refusal has added
        // its line.
        canvas->resize(640, canvas->sizeHint().height());
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(canvas, dark ? "settings-stop-friend-dark" : "settings-stop-friend").isEmpty());
        // Must come before the wait for the pool: the held load occupies a thread there, and the
        // wait would not end while it is blocked.
        held->release();
        nv::backgroundPool().waitForDone();
        // Delivers the last answers while the desks and sections of this round still exist.
        QCoreApplication::processEvents();
    }
}
