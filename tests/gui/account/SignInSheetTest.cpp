// The sign-in sheet on the offscreen platform against the engine stand-in:
// a sign-in with the keyboard alone, with pictures of every step in light and
// dark; Escape and "Not now" closing it; a request in flight locking it; and
// the onboarding style's bare foot.
#include "gui/account/SignInSheet.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/install/DemoTestBuild.h"
#include "core/install/TestBuildDesk.h"
#include "core/l10n/NVText.h"
#include "gui/account/SignInFlowView.h"
#include "gui/design/NVAppearance.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVOTPField.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiWait.h"
#include "support/HeldSignIn.h"
#include "support/InkBounds.h"
#include "support/InputMethod.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "support/SmsGate.h"
#include "support/TempDir.h"
#include "tools/engine-sim/AccountReplies.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;
using Step = SignInFlow::Step;

namespace {

// The live requests, with the wallet question answered as for a signed-out Mac.
SignInFlow::Backend liveBackend(QList<AccountUser>* noted = nullptr)
{
    // The requests stay live, so a test needs a SimEngine in place before it lets one go out. Only
    // two callbacks are replaced, and what live() had set for them no longer runs.
    SignInFlow::Backend b = SignInFlow::Backend::live(nullptr);
    b.availability = [] { return WalletAvailability{WalletAvailability::Kind::SignedOut, std::nullopt}; };
    // The lambda holds the raw pointer, so the list must outlive the backend: the caller declares
    // it before its Sheet, which is then destroyed first. Without a list the user is dropped.
    b.signedIn = [noted](const AccountUser& u) {
        if (noted)
            *noted << u;
    };
    return b;
}

// Opens the sheet over a shown window and drives it as a user would, sending each press to
// whatever has the keyboard. A test usually calls type() or key() and then reaches(), because an
// answer arrives only while the event loop runs. Declare the engine or held backend before this,
// so that the sheet goes first.
struct Sheet {
    QWidget window;
    SignInSheet* sheet;
    SignInFlowView* view;

    explicit Sheet(SignInFlow::Backend backend)
    {
        window.resize(900, 700);
        window.show();
        sheet = new SignInSheet(std::move(backend), &window);
        // The tests read result() and isVisible() after the sheet has closed, and the destructor
        // deletes it. If closing deleted it as well, both would use a dead object.
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        view = sheet->flowView();
        sheet->open();
        // QApplication::focusWidget() answers only for the active window, and key(), type() and
        // reaches() all depend on it. The check below is an EXPECT because a fatal gtest assertion
        // cannot be used in a constructor.
        QApplication::setActiveWindow(sheet);
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        settle();
    }
    // The body runs before the members are destroyed, so the sheet leaves its parent's child list
    // before the window goes and is not deleted twice.
    ~Sheet() { delete sheet; }

    SignInFlow& flow() { return view->flow(); }
    void settle() { QTest::qWait(30); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The focus widget is looked up for each press, since the last press may have rebuilt the
        // step. With nothing focused the sheet gets the key.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : sheet;
        QTest::keyClick(target, k, m);
        QApplication::processEvents();
    }
    // Forty presses are the limit, so a target that Tab cannot reach gives false instead of an
    // endless loop. Qt skips disabled widgets when tabbing, so the target must be enabled first.
    // If it already has the focus, no key is sent.
    bool tabTo(QWidget* target)
    {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
            key(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }
    // There is no fallback to the sheet here as in key(): something must have the focus, so wait
    // with reaches() after a change of step.
    void type(const QString& text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QApplication::processEvents();
    }
    // The step shows, idle, with the keyboard in it.
    bool reaches(Step step)
    {
        // The busy() test lets this wait work when the step does not change. After the wrong code
        // 654321 the step is "code" before and after the check, and only the end of the request
        // tells the two apart. It relies on the flow being busy by the time the key press returns.
        // The focus must be enabled and in this sheet, or the next keys would be lost.
        return nv::test::waitUntil(
            [&] {
                QWidget* focused = QApplication::focusWidget();
                return flow().step() == step && !flow().busy() && focused && focused->isEnabled()
                       && focused->window() == sheet;
            },
            10'000);
    }
    void shoot(const QString& step)
    {
        settle();
        // One call saves two pictures: "code" gives "sign-in-sheet-code" and
        // "sign-in-sheet-code-dark". Each step name should therefore be used once, or a later
        // picture takes the earlier one's name.
        for (const bool dark : {false, true}) {
            nvScope(sheet, {.dark = dark});
            QApplication::processEvents();
            EXPECT_FALSE(test::saveScreen(sheet, "sign-in-sheet-" + step + (dark ? "-dark" : "")).isEmpty());
        }
        // Takes the light or dark override off again, so the checks after a picture run under the
        // ordinary appearance.
        nvScope(sheet, {});
    }
};

} // namespace

// Each step is left by a key press, and the engine's request list shows what went out. The engine
// and the noted list are declared before the sheet because its callbacks reach both.
TEST(SignInSheetTest, SignsInWithTheKeyboardAlone)
{
    test::SimEngine engine;
    sim::installAccountReplies(engine.sim());
    QList<AccountUser> noted;
    Sheet s(liveBackend(&noted));

    // The field has the keyboard; Send waits for something typed.
    ASSERT_EQ(QApplication::focusWidget(), s.view->field()->input());
    EXPECT_FALSE(s.view->mainButton()->isEnabled());
    EXPECT_EQ(s.view->cancelButton()->text(), u"Not now");
    EXPECT_EQ(s.view->titleText(), u"Sign in to Norvale");
    ASSERT_NE(s.sheet->findChild<QuobiArt*>("nv.signin.art"), nullptr);
    s.shoot("identity");

    // A bad address is refused with the error line; nothing leaves.
    s.type(QStringLiteral("ada@example"));
    s.key(Qt::Key_Return);
    EXPECT_EQ(s.view->errorText(), nv::tr(QStringLiteral("mac.signin.badEmail")));
    EXPECT_TRUE(engine->requests().isEmpty());
    s.type(QStringLiteral(".org"));
    s.key(Qt::Key_Return);
    ASSERT_TRUE(s.reaches(Step::code));
    EXPECT_TRUE(s.view->errorText().isEmpty());
    EXPECT_EQ(s.view->titleText(), u"Enter the 6-digit code");
    // reaches() is content with any enabled widget of the sheet, so the code box needs its own
    // wait before digits are typed blindly into the focus.
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == s.view->codeField()->input(); }));
    auto* resend = s.sheet->findChild<NVButton*>("nv.signin.resend");
    ASSERT_NE(resend, nullptr);
    EXPECT_FALSE(resend->isEnabled());
    EXPECT_EQ(resend->text(), nv::tr(QStringLiteral("mac.signin.resendIn"), QStringLiteral("0:30")));
    EXPECT_NE(s.sheet->findChild<QWidget*>("nv.signin.spam"), nullptr);
    // The links' text starts where the code boxes do.
    ASSERT_TRUE(resend->labelLeading());
    // The button's face can start elsewhere than the widget itself, so the face is what gets
    // compared. Both points are mapped into the sheet's coordinates, and one pixel is allowed
    // because toPoint() rounds.
    EXPECT_NEAR(resend->mapTo(s.sheet, resend->faceRect().topLeft().toPoint()).x(),
                s.view->codeField()->mapTo(s.sheet, QPoint(0, 0)).x(), 1);
    s.shoot("code");

    // A wrong code comes back with the tries left; the right one signs in.
    s.type(QStringLiteral("654321"));
    ASSERT_TRUE(s.reaches(Step::code));
    EXPECT_EQ(s.view->errorText(), nv::tr(QStringLiteral("mac.acct.err.triesLeft"), qint64(2)));
    EXPECT_TRUE(s.view->codeField()->code().isEmpty());
    s.shoot("wrong-code");
    s.type(QStringLiteral("123456"));
    ASSERT_TRUE(s.reaches(Step::done));
    EXPECT_EQ(s.view->titleText(), u"You're signed in.");
    // One entry after two checks: the refused code did not report a sign-in.
    EXPECT_EQ(noted.size(), 1);
    EXPECT_EQ(s.view->cancelButton(), nullptr);
    s.shoot("done");

    s.key(Qt::Key_Return); // Continue
    EXPECT_FALSE(s.sheet->isVisible());
    EXPECT_EQ(s.sheet->result(), QDialog::Accepted);
}

// A national number typed with the server's flag on names its country and
// asks for a text; with the flag absent it is refused and nothing leaves.
TEST(SignInSheetTest, PhoneCodesFollowTheServersFlag)
{
    for (const bool sms : {true, false}) {
        SCOPED_TRACE(sms);
        test::SimEngine engine;
        sim::installAccountReplies(engine.sim());
        // The flag is set and read before the sheet exists, so the typed number is judged with it
        // in place.
        test::SmsGate gate(engine, sms);
        ASSERT_TRUE(gate.read());
        Sheet s(liveBackend());
        s.type(QStringLiteral("98765 43210"));
        auto* country = s.sheet->findChild<QWidget*>("nv.signin.countryLine");
        ASSERT_NE(country, nullptr);
        EXPECT_EQ(country->isVisible(), sms);
        EXPECT_EQ(s.sheet->findChild<QWidget*>("nv.signin.noPhone")->isVisible(), !sms);
        s.key(Qt::Key_Return);
        // Counts the sends alone, since the engine's list may hold requests of other kinds. It is
        // a lambda so that each call reads the list as it is then.
        const auto codes = [&] {
            QList<sim::Request> out;
            for (const sim::Request& r : engine->requests())
                if (r.op == u"otp-send")
                    out << r;
            return out;
        };
        if (!sms) {
            EXPECT_EQ(s.view->errorText(), nv::tr(QStringLiteral("mac.signin.noPhoneCodes")));
            EXPECT_FALSE(s.flow().busy());
            EXPECT_TRUE(codes().isEmpty());
            continue;
        }
        ASSERT_TRUE(s.reaches(Step::code));
        ASSERT_EQ(codes().size(), 1);
        EXPECT_EQ(codes().first().items.value("channel"), u"sms");
        // The number was typed without a plus sign, so one here shows that the country was added
        // before sending.
        EXPECT_TRUE(codes().first().items.value("to").startsWith(u'+'));
    }
}

// A sign-up answer that names no terms or privacy versions: the step shows no
// error, and the account is asked for with both as empty items.
TEST(SignInSheetTest, ASignUpWithoutVersionsSendsThemEmpty)
{
    test::SimEngine engine;
    sim::installAccountReplies(engine.sim());
    // Set after installAccountReplies(), so that this answer is the one in force for otp-verify.
    // The code is not looked at: a request without a birth year leads to the sign-up step, and one
    // with it is refused as under 18. That refusal ends the test without an account having to be
    // made.
    engine.sim().setHandler("account", "otp-verify", [](const sim::Request& r) {
        if (!r.items.contains(QStringLiteral("birth_year")))
            return sim::Answer::refused(QStringLiteral("signup_required"));
        return sim::Answer::refused(QStringLiteral("under_18"));
    });
    Sheet s(liveBackend());
    s.type(QStringLiteral("new@example.org"));
    s.key(Qt::Key_Return);
    ASSERT_TRUE(s.reaches(Step::code));
    s.type(QStringLiteral("000000"));
    ASSERT_TRUE(s.reaches(Step::signup));
    EXPECT_TRUE(s.view->errorText().isEmpty());
    s.flow().setBirthMonth(6);
    s.flow().setBirthYear(1990);
    s.sheet->findChild<QCheckBox*>("nv.signup.agree")->click();
    EXPECT_TRUE(s.view->mainButton()->isEnabled());
    for (const auto& [size, name] : {std::pair{DynamicTypeSize::large, "100"}, {DynamicTypeSize::accessibility2, "200"}}) {
        nvScope(s.sheet, {.textSize = size});
        s.settle();
        EXPECT_FALSE(test::saveScreen(s.sheet, QStringLiteral("sign-in-sheet-signup-no-versions-") + name).isEmpty());
    }
    // The text size goes back to normal before the keyboard part, which should not run at the
    // large size left by the loop.
    nvScope(s.sheet, {});
    s.settle();
    ASSERT_TRUE(s.tabTo(s.view->mainButton()));
    s.key(Qt::Key_Return);
    ASSERT_TRUE(s.reaches(Step::under18));
    // A copy is kept because both ends of the search must come from the same list. Searching from
    // the back finds the newest otp-verify, and the birth year tells it from the first check,
    // which had none.
    const QList<sim::Request> sent = engine->requests();
    const auto created = std::find_if(sent.rbegin(), sent.rend(), [](const sim::Request& r) {
        return r.op == u"otp-verify" && r.items.contains(QStringLiteral("birth_year"));
    });
    ASSERT_NE(created, sent.rend());
    // The default "absent" tells a missing item from an empty one; a plain value() would give an
    // empty string for both.
    EXPECT_EQ(created->items.value("terms", "absent"), "");
    EXPECT_EQ(created->items.value("privacy", "absent"), "");
}

TEST(SignInSheetTest, ShowsTheSignUpUnder18AndDeviceLimitSteps)
{
    test::SimEngine engine;
    sim::installAccountReplies(engine.sim());
    {
        Sheet s(liveBackend());
        s.type(QStringLiteral("new@example.org"));
        s.key(Qt::Key_Return);
        ASSERT_TRUE(s.reaches(Step::code));
        s.type(QStringLiteral("000000"));
        ASSERT_TRUE(s.reaches(Step::signup));
        EXPECT_EQ(s.view->mainButton()->text(), nv::tr(QStringLiteral("mac.signup.chooseFirst")));
        EXPECT_EQ(s.view->cancelButton()->text(), nv::tr(QStringLiteral("common.back")));
        s.shoot("signup");
        // Back (Escape) and the different-address link each rebuild the step
        // from their own press; what was typed stays.
        s.key(Qt::Key_Escape);
        ASSERT_TRUE(s.reaches(Step::code));
        auto* different = s.sheet->findChild<NVButton*>("nv.signin.different");
        ASSERT_NE(different, nullptr);
        different->setFocus();
        s.key(Qt::Key_Space);
        ASSERT_TRUE(s.reaches(Step::identity));
        EXPECT_EQ(s.view->field()->text(), u"new@example.org");
        // The address was kept, so Return alone sends it again. The code has to be typed anew.
        s.key(Qt::Key_Return);
        ASSERT_TRUE(s.reaches(Step::code));
        s.type(QStringLiteral("000000"));
        ASSERT_TRUE(s.reaches(Step::signup));
        // The product e-mails sentence flips its box; the agreement sentence does not.
        auto* emails = s.sheet->findChild<QWidget*>("nv.signup.emailsText");
        ASSERT_NE(emails, nullptr);
        QTest::mouseClick(emails, Qt::LeftButton);
        EXPECT_TRUE(s.flow().productEmails());
        EXPECT_TRUE(s.sheet->findChild<QCheckBox*>("nv.signup.emails")->isChecked());

        s.flow().setBirthMonth(6);
        // Someone born in June 2015 turns 18 in June 2033. The form itself does not object to the
        // year: the button is off only until the agreement is ticked, and the under-18 step comes
        // after Create is pressed.
        s.flow().setBirthYear(2015);
        EXPECT_FALSE(s.view->mainButton()->isEnabled());
        s.sheet->findChild<QCheckBox*>("nv.signup.agree")->click();
        EXPECT_EQ(s.view->mainButton()->text(), nv::tr(QStringLiteral("mac.signup.create")));
        // Return on the month opens its menu; Create is a few Tabs away.
        ASSERT_TRUE(s.tabTo(s.view->mainButton()));
        s.key(Qt::Key_Return);
        ASSERT_TRUE(s.reaches(Step::under18));
        EXPECT_EQ(s.view->titleText(), u"Norvale accounts are for adults.");
        s.shoot("under18");
        s.key(Qt::Key_Return); // OK leaves like Cancel
        EXPECT_EQ(s.sheet->result(), QDialog::Rejected);
        EXPECT_FALSE(s.sheet->isVisible());
    }
    Sheet s(liveBackend());
    s.type(QStringLiteral("full@example.org"));
    s.key(Qt::Key_Return);
    ASSERT_TRUE(s.reaches(Step::code));
    s.type(QStringLiteral("999999"));
    ASSERT_TRUE(s.reaches(Step::deviceLimit));
    EXPECT_EQ(s.view->mainButton()->text(), u"Choose a device");
    EXPECT_FALSE(s.view->mainButton()->isEnabled());
    const QList<QAbstractButton*> rows = s.sheet->findChildren<QAbstractButton*>("nv.signin.device");
    ASSERT_EQ(rows.size(), 2);
    rows[1]->click();
    EXPECT_EQ(s.view->mainButton()->text(), u"Replace Phone");
    EXPECT_TRUE(s.view->mainButton()->isEnabled());
    s.shoot("device-limit");
    s.key(Qt::Key_Return);
    ASSERT_TRUE(s.reaches(Step::done));
    // The request names the device by its id, not by the "Phone" shown on the button.
    EXPECT_EQ(engine->requests().last().items.value("replace"), u"phone-1");
}

TEST(SignInSheetTest, EscapeAndNotNowCloseItButNotWhileARequestRuns)
{
    {
        test::SimEngine engine;
        sim::installAccountReplies(engine.sim());
        Sheet s(liveBackend());
        s.type(QStringLiteral("ada@example.org"));
        s.key(Qt::Key_Return);
        ASSERT_TRUE(s.reaches(Step::code));
        s.key(Qt::Key_Escape); // the challenge is dropped without a word to the engine
        EXPECT_EQ(s.sheet->result(), QDialog::Rejected);
        EXPECT_FALSE(s.sheet->isVisible());
        // The one request is the send of the code, so closing added none.
        EXPECT_EQ(engine->requests().size(), 1);
    }
    // A send that hangs: everything but the wait line is off.
    auto gate = std::make_shared<QSemaphore>(0);
    SignInFlow::Backend b = liveBackend();
    b.sendCode = [gate](OTPChannel, const QString&) -> AccountResult<OTPChallenge> {
        gate->acquire();
        return OTPChallenge{QStringLiteral("c"), 30, 600, std::nullopt, std::nullopt};
    };
    Sheet s(b);
    s.type(QStringLiteral("ada@example.org"));
    s.key(Qt::Key_Return);
    // Checked with no wait: the flow is busy as soon as the key press returns, which reaches()
    // counts on.
    ASSERT_TRUE(s.flow().busy());
    EXPECT_TRUE(s.view->waitLine()->isVisible());
    EXPECT_FALSE(s.view->cancelButton()->isEnabled());
    EXPECT_FALSE(s.view->field()->isEnabled());
    EXPECT_EQ(s.view->mainButton()->text(), nv::tr(QStringLiteral("mac.signin.sending")));
    s.shoot("sending");
    // Sent to the sheet directly, since the field that had the keyboard is now disabled and key()
    // might aim at a widget that takes no keys.
    QTest::keyClick(s.sheet, Qt::Key_Escape);
    EXPECT_TRUE(s.sheet->isVisible());
    gate->release();
    ASSERT_TRUE(s.reaches(Step::code));
    EXPECT_FALSE(s.view->waitLine()->isVisible());
    s.view->cancelButton()->click();
    EXPECT_FALSE(s.sheet->isVisible());
}

TEST(SignInSheetTest, TheOnboardingStyleLeavesOutPictureTitleAndCancel)
{
    SignInFlowView::Options options;
    options.style = SignInFlowView::Style::onboarding;
    SignInFlowView view(new SignInFlow(liveBackend()), options);
    view.resize(560, 500);
    view.show();
    EXPECT_EQ(view.findChild<QuobiArt*>(), nullptr);
    EXPECT_TRUE(view.titleText().isEmpty());
    EXPECT_EQ(view.cancelButton(), nullptr);
    EXPECT_LE(view.mainButton()->maximumWidth(), int(SignInFlowView::kFieldColumn));
    // Text without an "@" asks for an e-mail while text-message codes are off.
    QTest::keyClicks(view.field()->input(), QStringLiteral("0151 234"));
    QApplication::processEvents();
    auto* noPhone = view.findChild<QWidget*>("nv.signin.noPhone");
    ASSERT_NE(noPhone, nullptr);
    EXPECT_TRUE(noPhone->isVisible());
    // Replaces the whole text from code, which shows that the line follows the field's content and
    // not just key presses.
    view.field()->setText(QStringLiteral("a@b.co"));
    EXPECT_FALSE(noPhone->isVisible());
}

// The test edition at the stand-in's sign-up, which names tester agreement
// 2026-11-06: with nothing accepted on this computer, an older version or
// that one. Only the first signs up to the end.
TEST(SignInSheetTest, TheTestEditionSignsUpWithTheTesterAgreement)
{
    // What was accepted beforehand (empty for nothing), whether a tick box is expected, and how
    // the agreement's text must begin.
    struct Case {
        const char* accepted;
        bool box;
        const char* lead;
    };
    const Case cases[] = {
        {"", true, "This test account needs the tester agreement, version 2026-11-06. "},
        {"2026-01-05", true, "The tester agreement has changed (version 2026-11-06). "},
        {"2026-11-06", false, "The tester agreement you accepted on this computer (version 2026-11-06)"},
    };
    DemoTestBuild::setState(DemoTestBuild::Case::accepted);
    // A failed ASSERT returns from the test at once, and the shared desk is a local of the loop.
    // The guard runs on that path too, so later tests find neither a dead desk nor the test
    // edition switched on.
    const auto restore = qScopeGuard([] {
        DemoTestBuild::setState(std::nullopt);
        TestBuildDesk::setShared(nullptr);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accepted);
        test::SimEngine engine;
        sim::installAccountReplies(engine.sim());
        // A new directory gives each round empty prefs, so a version accepted in one round is not
        // found in the next.
        test::TempDir dir;
        Prefs prefs(dir.filePath("prefs.json"));
        TestBuildDesk tester(prefs);
        TestBuildDesk::setShared(&tester);
        if (*c.accepted) {
            ASSERT_TRUE(tester.accept(QString::fromLatin1(c.accepted), QDateTime::currentDateTimeUtc()));
        }
        Sheet s(liveBackend());
        EXPECT_EQ(s.view->titleText(), u"Sign in to Norvale Test");
        s.type(QStringLiteral("new@example.org"));
        s.key(Qt::Key_Return);
        ASSERT_TRUE(s.reaches(Step::code));
        s.type(QStringLiteral("000000"));
        ASSERT_TRUE(s.reaches(Step::signup));
        const QList<NVRunsText*> lines = s.sheet->findChildren<NVRunsText*>("nv.signup.noticeLine");
        ASSERT_GE(lines.size(), 9);
        EXPECT_EQ(lines[8]->text(), u"Detailed technical diagnostics, always on in Norvale Test, as the tester agreement "
                                    u"says. They stop when you uninstall it.");
        auto* line = s.sheet->findChild<QWidget*>("nv.signup.tester");
        ASSERT_NE(line, nullptr);
        QStringList texts;
        for (NVRunsText* t : line->findChildren<NVRunsText*>())
            texts << t->text();
        // The line is made of several texts, joined here with a bar. The expected beginning has no
        // bar in it, so it must lie wholly within the first text.
        EXPECT_TRUE(texts.join(u'|').startsWith(QString::fromUtf8(c.lead))) << texts.join(u'|').toStdString();

        s.flow().setBirthMonth(3);
        s.flow().setBirthYear(1990);
        s.sheet->findChild<QCheckBox*>("nv.signup.agree")->click();
        auto* box = s.sheet->findChild<QCheckBox*>("nv.signup.testerBox");
        // When the accepted version is the one the server names, the box is not built at all, so
        // the test is for a null pointer and not for a hidden widget.
        ASSERT_EQ(box != nullptr, c.box);
        if (!c.box) {
            EXPECT_TRUE(s.view->mainButton()->isEnabled());
            continue;
        }
        EXPECT_FALSE(s.view->mainButton()->isEnabled());
        EXPECT_EQ(s.view->mainButton()->text(), nv::tr(QStringLiteral("mac.signup.tickTester")));
        auto* read = s.sheet->findChild<NVTextLink*>("nv.signup.testerRead");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->url(), QUrl(QStringLiteral("https://example.com/tester")));
        // The round with the older version stops at its picture. Only the round with nothing
        // accepted ticks the box and signs up.
        if (*c.accepted) {
            s.shoot("signup-tester");
            continue;
        }
        box->click();
        EXPECT_TRUE(s.view->mainButton()->isEnabled());
        EXPECT_EQ(s.view->mainButton()->text(), nv::tr(QStringLiteral("mac.signup.create")));
        s.view->mainButton()->click();
        ASSERT_TRUE(s.reaches(Step::done));
        EXPECT_EQ(engine->requests().last().items.value("tester"), u"2026-11-06");
        // The desk was empty at the start of this round, so the version it now holds was recorded
        // by the sign-up.
        EXPECT_EQ(tester.acceptedVersion(), u"2026-11-06");
    }
}

TEST(SignInSheetTest, TheFlatSignUpEndsWithItsLinksUnderTheButtons)
{
    auto* flow = new SignInFlow(liveBackend());
    // Puts the flow at the sign-up step before the view is built, so no code is sent and no engine
    // is needed.
    flow->resume({QStringLiteral("new@example.org"), OTPChallenge{QStringLiteral("c"), 30, 600, std::nullopt, std::nullopt},
                  QStringLiteral("000000"), SignInResume::Step::signup, std::nullopt, {}});
    SignInFlowView view(flow, {});
    view.resize(560, 1400);
    view.show();
    QApplication::processEvents();
    auto* links = view.findChild<QWidget*>("nv.signup.links");
    ASSERT_NE(links, nullptr);
    // The top of the links against the bottom edge of the main button, both in the view's
    // coordinates. Touching is allowed.
    EXPECT_GE(links->mapTo(&view, QPoint(0, 0)).y(),
              view.mainButton()->mapTo(&view, QPoint(0, view.mainButton()->height())).y());
}

// A failed send offers the other channel in a link whose words start where
// the field's do; a code in another script's digits is whole at six
// characters, though it takes twelve UTF-16 units, so a check that failed
// on the server's side can be run again with it.
TEST(SignInSheetTest, TheOtherChannelLinesUpWithTheFieldAndSixCharactersOfAnyScriptMakeACode)
{
    // Replies are queued in order and each is held until its number is opened, counting from 0:
    // the first send is refused, the second brings a code, and the one check fails on the server's
    // side.
    test::HeldSignIn h;
    h.flags.insert(QStringLiteral("sign_in.sms"), QStringLiteral("1"));
    h.sendReplies << test::HeldSignIn::refused(QStringLiteral("sms")) << test::HeldSignIn::code(QStringLiteral("c1"));
    h.checkReplies << VerifyOutcome{VerifyOutcome::Failed{AccountError::make(QStringLiteral("server_error"))}};
    Sheet s(h.backend());
    s.type(QStringLiteral("ada@example.org"));
    s.key(Qt::Key_Return);
    h.sends->open(0);
    ASSERT_TRUE(s.reaches(Step::identity));
    ASSERT_TRUE(s.flow().sendFailedOther());
    auto* other = s.sheet->findChild<NVButton*>(QStringLiteral("nv.signin.otherChannel"));
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(other->isVisible());
    // Its painted words start at the field's edge, at the ordinary and at twice the text size.
    for (const DynamicTypeSize size : {DynamicTypeSize::large, DynamicTypeSize::accessibility2}) {
        // This sets the size for the whole program, not just the sheet as nvScope() does, so it is
        // put back after the loop.
        NVAppearance::shared().setTextSize(size);
        s.settle();
        // Measures the painted pixels, because the widget's own edge can lie left of its words. An
        // empty result would make the comparison meaningless, so it stops the test.
        const QRect ink = test::inkBounds(other, other->rect(), QPoint(0, 0));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(other->mapTo(s.sheet, ink.topLeft()).x(), s.view->field()->mapTo(s.sheet, QPoint(0, 0)).x(), 2)
            << int(size);
        // At the larger size the link may be scrolled out of sight, so the area that contains it
        // is moved before the picture is taken.
        for (QScrollArea* scroll : s.sheet->findChildren<QScrollArea*>())
            if (scroll->isAncestorOf(other))
                scroll->ensureWidgetVisible(other);
        s.settle();
        EXPECT_FALSE(test::saveScreen(s.sheet, size == DynamicTypeSize::large ? "sign-in-sheet-other-channel-100"
                                                                             : "sign-in-sheet-other-channel-200")
                         .isEmpty());
    }
    NVAppearance::shared().setTextSize(DynamicTypeSize::large);
    s.settle();

    s.key(Qt::Key_Return);
    h.sends->open(1);
    ASSERT_TRUE(s.reaches(Step::code));
    const QString code = test::adlamCode();
    // Each of the six digits is a surrogate pair, so 6 × 2 = 12 units. Counting units instead of
    // characters would call the code whole after three digits.
    ASSERT_EQ(code.size(), 12);
    // Committed in one piece as an input method does; keyClicks() sends one QChar at a time and
    // cannot carry such digits.
    test::commitText(s.view->codeField()->input(), code);
    EXPECT_EQ(s.view->codeField()->code(), code);
    h.checks->open(0);
    ASSERT_TRUE(s.reaches(Step::code));
    EXPECT_FALSE(s.view->errorText().isEmpty());
    // Unlike the wrong code in the first test, which empties the boxes, the digits stay, so
    // Continue can send the same code again.
    ASSERT_EQ(s.flow().code(), code) << "a failure of the server's keeps the code";
    EXPECT_TRUE(s.view->mainButton()->isEnabled());
    EXPECT_EQ(s.view->mainButton()->text(), nv::trEn(QStringLiteral("common.continue"), QStringLiteral("Continue")));
}
