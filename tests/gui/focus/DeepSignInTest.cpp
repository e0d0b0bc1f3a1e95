// The focus page's gates for Deep Focus: the inline sign-in's address test
// and code filter; against the stand-in an e-mail, a code and the signed-in
// note, and a sign-up that opens the sheet at its step and comes back to the
// code; crossing replies after the wait's retry; the offline card. Then the
// page's pictures of them.
#include "gui/focus/DeepSignInInline.h"
#include "support/Patience.h"

#include "gui/account/SignInFlowView.h"
#include "gui/account/SignInSheet.h"
#include "gui/focus/DeepOfflineCard.h"
#include "gui/focus/FocusPageContent.h"
#include "gui/focus/FocusPageLive.h"
#include "gui/focus/FocusPageSheet.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVField.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"
#include "platform/OSInternet.h"
#include "support/Accessible.h"
#include "support/HeldSignIn.h"
#include "support/Screens.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace nv;
using Stage = DeepSignInModel::Stage;

TEST(DeepSignInTest, WhatMaySendAndWhatACodeKeeps)
{
    struct Address {
        const char* email;
        bool ok;
    };
    const Address addresses[] = {
        {"  a@b.co\n", true}, {"first.last@mail.example.co.uk", true}, {"a@b.c", false},
        {"a b@c.de", false},  {"a@@c.de", false},                       {"a@bde", false},
    };
    for (const Address& a : addresses) {
        SCOPED_TRACE(a.email);
        DeepSignInModel m;
        m.email = QString::fromUtf8(a.email);
        EXPECT_EQ(m.canSend(), a.ok);
    }
    struct Code {
        const char* typed;
        const char* kept;
    };
    // Everything that isn't a number character is dropped first, and only then is the rest cut to
    // six. The order matters: cutting "12 34-56" first would leave "12 34-" and so keep just 1234.
    const Code codes[] = {
        {"12 34-56", "123456"},
        {"1234567", "123456"},
        {"0123456789", "012345"},
        {"ab1c2", "12"},
        {"١٢٣٤٥٦٧", "١٢٣٤٥٦"}, // Arabic-Indic digits stay as typed
        {"½Ⅻ12x3", "½Ⅻ123"},   // every number character counts
    };
    for (const Code& c : codes) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(DeepSignInModel::cleanCode(QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept));
    }
}

namespace {

struct Gates {
    test::FocusPageLive l{true};
    FocusPageSheet* sheet = nullptr;

    explicit Gates(QuobiMode mode = QuobiMode::light)
    {
        // The replies are in place before the page is built, so no account request it makes can go
        // unanswered.
        sim::installAccountReplies(l.s.engine.sim());
        sheet = new FocusPageSheet(FocusPageModel::Mode::deep, {}, *l.state, *l.s.desk, platform::OSInternet::shared(),
                                   l.router, {}, &l.window);
        v3Theme(sheet, QuobiWorld::free, mode, QString("en"));
        sheet->open();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        QApplication::setActiveWindow(sheet);
        // A length is picked at the outset, so a missing one can't be what keeps Start away.
        sheet->setPicked(25);
    }
    // The sheet was given references to the state, desk and router inside l, so it is deleted
    // here, before the members go.
    ~Gates() { delete sheet; }
    // Asked afresh each time, since the page takes the card away when the person signs in or the
    // connection drops. It is null then.
    DeepSignInInline* card() const { return sheet->content()->signInCard(); }
    // Needs a card as well as an end to its work, so it can't serve after a code that succeeds:
    // the card is gone by then, and this would wait its full ten seconds and return false.
    bool idle() { return nv::test::waitUntil([&] { return card() && !card()->busy(); }, 10000); }
    // Return submits, so one call both types and sends. The text is added to what the field
    // already holds, so the field has to be empty beforehand.
    void typeInto(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

} // namespace

TEST(DeepSignInTest, AnEmailAndACodeSignInOnThePage)
{
    Gates g;
    ASSERT_TRUE(g.card());
    EXPECT_FALSE(g.sheet->content()->startButton()->isVisible());
    auto* title = g.card()->findChild<FocusText*>("nv.deep.signInTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), V3Words{"en"}.t("mc.deep.signInTitle"));
    EXPECT_TRUE(test::readsAsHeading(title));
    g.typeInto(g.card()->emailField()->input(), " someone@example.org");
    ASSERT_TRUE(g.idle());
    ASSERT_EQ(g.card()->stage(), Stage::code);
    EXPECT_EQ(g.card()->line()->text(), V3Words{"en"}.t("signin.lookInSpam"));
    // The address was typed with a space in front, and the engine must get it without.
    EXPECT_EQ(g.l.s.engine.sim().requests().last().items.value("to"), "someone@example.org");

    // A wrong code is emptied with the engine's sentence.
    g.typeInto(g.card()->codeField()->input(), "111111");
    ASSERT_TRUE(g.idle());
    EXPECT_TRUE(g.card()->error().has_value());
    EXPECT_TRUE(g.card()->codeField()->text().isEmpty());
    // An emptied field leaves nothing to send, so the button is off. The emptying also lets the
    // next code be typed straight in, where it would otherwise land after the six digits that
    // failed.
    EXPECT_FALSE(g.card()->mainButton()->isEnabled());

    g.typeInto(g.card()->codeField()->input(), "123456");
    // Two steps are awaited in turn: the account becomes linked, and then the page follows by
    // removing the card. Looking for the card's absence right after the first could come too
    // early.
    ASSERT_TRUE(nv::test::waitUntil([&] { return g.l.state->account().linked; }, 10000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.card(); }, 10000));
    // The start block is the sheet's foot.
    const QList<FocusText*> note = g.sheet->findChildren<FocusText*>();
    bool shown = false;
    for (FocusText* t : note)
        shown = shown || (t->isVisibleTo(g.sheet) && t->text() == V3Words{"en"}.t("mc.deep.signedIn"));
    EXPECT_TRUE(shown);
}

TEST(DeepSignInTest, ASignUpOpensTheSheetAtItsStepAndCancelComesBackToTheCode)
{
    Gates g;
    g.typeInto(g.card()->emailField()->input(), "new@example.org");
    ASSERT_TRUE(g.idle());
    g.typeInto(g.card()->codeField()->input(), "000000");
    ASSERT_TRUE(nv::test::waitUntil([&] { return g.card()->resumeSheet() != nullptr; }, 10000));
    auto* sheet = qobject_cast<SignInSheet*>(g.card()->resumeSheet());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(g.card()->resume()->step, SignInResume::Step::signup);
    EXPECT_EQ(g.card()->resume()->legal->termsVersion, "t2");
    EXPECT_EQ(sheet->flowView()->flow().step(), SignInFlow::Step::signup);
    // The code travels with the sheet, so the sign-up can go on without asking for it again.
    EXPECT_EQ(sheet->flowView()->flow().code(), "000000");
    // Cancelling gives up the sign-up but not the code: the card returns to its code step with
    // 000000 still in the field, no error, and its button on, so the same code can be sent again.
    sheet->reject();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !g.card()->resumeSheet(); }));
    EXPECT_FALSE(g.card()->resume());
    EXPECT_EQ(g.card()->stage(), Stage::code);
    EXPECT_EQ(g.card()->codeField()->text(), "000000");
    EXPECT_FALSE(g.card()->error());
    EXPECT_TRUE(g.card()->mainButton()->isEnabled());
}

TEST(DeepSignInTest, AfterTheWaitsRetryOnlyTheNewestAnswerApplies)
{
    // Each answer is held until the test lets it out by its index, so the test decides the order
    // of arrival. Here the second request is answered before the first.
    test::HeldSignIn h;
    h.sendReplies << test::HeldSignIn::code("older") << test::HeldSignIn::code("newer");
    int signedIn = 0;
    DeepSignInInline card(h.backend(), [] { return false; }, [&] { ++signedIn; });
    card.setEmail("a@b.co");
    card.send();
    ASSERT_TRUE(card.busy());
    EXPECT_EQ(card.mainButton()->text(), "…");
    // Ends the card's wait while the first request is still held, which frees the card to send
    // again. From here two answers are on their way.
    card.retryWait();
    EXPECT_FALSE(card.busy());
    card.send();
    h.sends->open(1);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !card.busy(); }));
    ASSERT_EQ(card.challenge()->id, "newer");
    // The first request's answer arrives last. Were it applied, the challenge would turn back to
    // "older", and a code meant for the newer one would be checked against the wrong challenge.
    h.sends->open(0);
    // Nothing is expected to happen, so there is no condition to wait for, and a fixed pause gives
    // the late answer time to arrive.
    QTest::qWait(200);
    EXPECT_EQ(card.challenge()->id, "newer");
    EXPECT_EQ(card.stage(), Stage::code);

    // Accounts the engine cannot serve: nothing is sent.
    test::HeldSignIn old;
    // With an outdated engine the refusal comes at once: send() leaves the card idle with the
    // availability's own message as its error, and no request goes out.
    old.availability = WalletAvailability::Kind::EngineOutdated;
    DeepSignInInline outdated(old.backend(), [] { return false; }, {});
    outdated.setEmail("a@b.co");
    outdated.send();
    EXPECT_FALSE(outdated.busy());
    const WalletAvailability outdatedEngine{WalletAvailability::Kind::EngineOutdated, std::nullopt};
    EXPECT_EQ(outdated.error(), outdatedEngine.message());
    EXPECT_EQ(old.sentCount(), 0);
}

TEST(DeepSignInTest, OfflineTheCardTriesAgain)
{
    Gates g;
    // This switch is shared by the process, so the test turns it back on before it ends. The page
    // is signed out as well, and being offline comes first: the offline card replaces the sign-in
    // card.
    platform::OSInternet::shared().setWorks(false);
    DeepOfflineCard* card = g.sheet->content()->offlineCard();
    ASSERT_TRUE(card);
    EXPECT_FALSE(g.card());
    // Read as its heading, then the line and the button; the glyph is not there to reach.
    ASSERT_TRUE(nv::test::waitUntil([&] { return card->isVisible(); }, 5000));
    EXPECT_TRUE(test::readsAsHeading(card->title()));
    EXPECT_EQ(card->title()->text(), V3Words{"en"}.t("mc.deep.offlineTitle"));
    // The glyph stands its gap before the title, never touching it.
    EXPECT_NEAR(card->title()->geometry().left() - card->glyphRect().right(), DeepOfflineCard::kSpacing, 1);
    const QList<QAccessibleInterface*> reached = test::reachable(card);
    const QPoint glyph = card->mapToGlobal(card->glyphRect().center().toPoint());
    // The card's own rectangle naturally covers the glyph, so the card is left out. No other
    // element that can be reached may lie over the glyph's centre.
    for (QAccessibleInterface* i : reached) {
        if (i->object() != card) {
            EXPECT_FALSE(i->rect().contains(glyph)) << i->text(QAccessible::Name).toStdString();
        }
    }
    // Gathered only for the failure message, to show what was reachable if the button isn't.
    QStringList names;
    for (QAccessibleInterface* i : reached)
        names << i->text(QAccessible::Name) + u'/' + QString::number(int(i->role()));
    EXPECT_TRUE(std::any_of(reached.begin(), reached.end(),
                            [&](QAccessibleInterface* i) { return i->object() == card->retryButton(); }))
        << names.join(" | ").toStdString();
    // Each press reads the desk again.
    for (int press = 0; press < 2; ++press) {
        // The desk must be at rest before each press, or a reload still running from the one
        // before would pass for the new one.
        ASSERT_TRUE(nv::test::waitUntil([&] { return !g.l.s.desk->reloading(); }, 10000));
        QTest::mouseClick(card->retryButton(), Qt::LeftButton);
        EXPECT_TRUE(g.l.s.desk->reloading()) << press;
    }
    // The connection's return is enough to take the card away, with no further press.
    platform::OSInternet::shared().setWorks(true);
    EXPECT_TRUE(nv::test::waitUntil([&] { return !g.sheet->content()->offlineCard(); }));
}

TEST(DeepSignInTest, Screens)
{
    QWidget board;
    auto* row = new QHBoxLayout(&board);
    // The sign-in, its code step, offline; then both gates over a refused start.
    for (int shot = 0; shot < 5; ++shot) {
        Gates g;
        const bool offline = shot == 2 || shot == 4;
        // Set for every shot, as the value outlives the page of the shot before.
        platform::OSInternet::shared().setWorks(!offline);
        if (shot >= 3) {
            // The refusal is provoked in the other mode, because in Deep mode the gate leaves no
            // start to refuse. The page then goes back to Deep with that failure behind it, which
            // is the state the gate has to cover.
            g.l.s.world.refuseFocusLock(QString("Focus Lock is paused on this account."));
            g.sheet->setMode(FocusPageModel::Mode::traps);
            g.sheet->setPicked(60);
            g.sheet->start();
            ASSERT_TRUE(nv::test::waitUntil([&] { return !g.sheet->locking(); }, 10000));
            ASSERT_TRUE(g.sheet->failure());
            g.sheet->setMode(FocusPageModel::Mode::deep);
            g.sheet->setPicked(25);
            // The card stands in for the whole start block: no line stays above it.
            FocusPageContent* content = g.sheet->content();
            // A line may be absent or merely hidden; both count as not shown.
            EXPECT_TRUE(offline ? static_cast<QWidget*>(content->offlineCard()) : content->signInCard());
            for (const char* line : {"nv.focus.failure", "nv.focus.blocker", "nv.focus.note"}) {
                auto* text = g.sheet->findChild<FocusText*>(line);
                EXPECT_TRUE(!text || !text->isVisibleTo(g.sheet)) << line;
            }
        }
        if (shot == 1) {
            // A wrong code follows the address, so the picture shows the code step with its error.
            g.typeInto(g.card()->emailField()->input(), "someone@example.org");
            ASSERT_TRUE(g.idle());
            g.typeInto(g.card()->codeField()->input(), "111111");
            ASSERT_TRUE(g.idle());
        }
        QTest::qWait(80);
        auto* label = new QLabel(&board);
        // The grab is a copy, so the picture remains on the board after this shot's page is
        // destroyed.
        label->setPixmap(g.sheet->grab());
        row->addWidget(label, 0, Qt::AlignTop);
    }
    platform::OSInternet::shared().setWorks(true);
    board.adjustSize();
    EXPECT_FALSE(test::saveScreen(&board, "focus-page-gates").isEmpty());
}
