// The account sheets on the offscreen platform against the engine stand-in,
// by keyboard alone: deleting the account (a wrong code keeps the step, the
// right one signs out at once), and adding an e-mail that needs a proof code
// to the phone first, then changing it; the e-mail sheet closed and opened
// again while a code is on its way drops the late answer. Pictures of every
// step, light and dark.
#include "core/base/Async.h"
#include "gui/account/AddEmailSheet.h"
#include "gui/account/DeleteAccountSheet.h"
#include "gui/design/NVAppearance.h"
#include "support/InkBounds.h"
#include "support/Patience.h"

#include "core/account/AccountStore.h"
#include "core/l10n/NVText.h"
#include "core/engine/RunningEngine.h"
#include "core/kit/NVToastCenter.h"
#include "core/protection/GuardState.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVOTPField.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/NVScope.h"
#include "support/FakeUrlOpener.h"
#include "support/Screens.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/AccountReplies.h"
#include "tools/engine-sim/SimWorld.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct AccountSim {
    test::SimEngine engine{60};
    sim::SimWorld world{engine.folder().path()};
    std::unique_ptr<GuardState> state;

    AccountSim()
    {
        RunningEngine::shared().setVersion(std::nullopt);
        sim::installAccountReplies(engine.sim());
        world.install(engine.sim());
        world.setInstalled(true);
        world.setAccount(QJsonObject{{"linked", true},
                                     {"device_id", "mac-1"},
                                     {"updated_at", 1.0},
                                     {"user", QJsonObject{{"email_masked", "a•••@example.com"}, {"phone_masked", "+91 •••• 42"}}}});
        GuardState::Options options;
        options.intervalMs = 0;
        options.builtInKeyCount = 1;
        state = std::make_unique<GuardState>(GuardState::Backend::live(), GuardState::Neighbours{}, options);
        state->refresh();
        // The stand-in's own account signs in, so it lists its devices.
        const auto code = Engine::sendCode(OTPChannel::email, "a@example.com");
        EXPECT_TRUE(code.ok());
        if (code.ok())
            Engine::verifyCode(code.value().id, "123456", std::nullopt, std::nullopt);
    }
    ~AccountSim()
    {
        engine->stop();
        nv::backgroundPool().waitForDone();
        QCoreApplication::processEvents();
    }
};

struct Keys {
    static void press(Qt::Key k)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    static bool tabTo(QWidget* target)
    {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
            press(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }
    static void type(const QString& text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QApplication::processEvents();
    }
};

void shoot(QWidget* sheet, const QString& name)
{
    QTest::qWait(30);
    for (const bool dark : {false, true}) {
        nvScope(sheet, {.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(sheet, name + (dark ? "-dark" : "")).isEmpty());
    }
    nvScope(sheet, {});
}

void activate(QWidget* sheet)
{
    QApplication::setActiveWindow(sheet);
    EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
}

} // namespace

TEST(AccountSheetsTest, DestinationsAndTheCompletionDate)
{
    using D = NVSignInChannels::Destination;
    const struct {
        const char* typed;
        std::optional<D> to;
        const char* error;
    } cases[] = {
        {"  Me@Example.com ", D{OTPChannel::email, "Me@Example.com"}, ""},
        {"me@example.c", std::nullopt, "mac.del.badEmail"},
        {"me@@example.com", std::nullopt, "mac.del.badEmail"},
        {"98765 43210", D{OTPChannel::sms, "+919876543210"}, ""},
        {"hello", std::nullopt, "mac.del.badPhone"},
    };
    for (const auto& c : cases) {
        const auto got = DeleteAccountSheet::destination(QString::fromUtf8(c.typed), "IN");
        EXPECT_EQ(got.ok(), c.to.has_value()) << c.typed;
        if (c.to && got.ok()) {
            EXPECT_EQ(got.value(), *c.to) << c.typed;
        } else if (!got.ok()) {
            EXPECT_EQ(got.error(), c.error) << c.typed;
        }
    }
    const QDateTime date(QDate(2030, 1, 4), QTime(12, 0));
    EXPECT_EQ(DeleteAccountSheet::byDate(date, "en"), "Friday 4 January 2030");
    EXPECT_EQ(DeleteAccountSheet::byDate(date, "fr"), "Friday 4 January 2030");
    const QString hindi = DeleteAccountSheet::byDate(date, "hi");
    EXPECT_TRUE(hindi.contains("2030")) << hindi.toStdString(); // Latin digits in Hindi
    EXPECT_NE(hindi, "Friday 4 January 2030");
}

TEST(AccountSheetsTest, DeleteTheAccountByKeyboard)
{
    AccountSim sim;
    QWidget window;
    window.resize(900, 760);
    window.show();
    auto* sheet = new DeleteAccountSheet(*sim.state, &window);
    sheet->open();
    activate(sheet);
    ASSERT_TRUE(sim.state->account().linked);

    // Return on the focused link opens its page, not the sheet's Done.
    {
        test::FakeUrlOpener opener;
        NVTextLink* how = nullptr;
        for (NVTextLink* link : sheet->findChildren<NVTextLink*>())
            if (link->text() == QStringLiteral("How deletion works"))
                how = link;
        ASSERT_NE(how, nullptr);
        ASSERT_TRUE(Keys::tabTo(how));
        Keys::press(Qt::Key_Return);
        ASSERT_EQ(opener.opened.size(), 1);
        EXPECT_TRUE(opener.opened[0].path().endsWith(QStringLiteral("/delete-account")));
        EXPECT_TRUE(sheet->isVisible());
    }

    // Explain: Send stays off until something is typed; a bad address is refused here.
    EXPECT_FALSE(sheet->goButton()->isEnabled());
    ASSERT_TRUE(Keys::tabTo(sheet->field()->input()));
    Keys::type("a@example");
    ASSERT_TRUE(Keys::tabTo(sheet->goButton()));
    Keys::press(Qt::Key_Space);
    EXPECT_EQ(sheet->error(), "That email address doesn't look right.");
    EXPECT_EQ(sheet->step(), DeleteAccountSheet::Step::explain);
    shoot(sheet, "account-delete-explain");

    sheet->field()->setText("a@example.com");
    ASSERT_TRUE(Keys::tabTo(sheet->goButton()));
    Keys::press(Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->step() == DeleteAccountSheet::Step::code; }, 5000));
    EXPECT_FALSE(sheet->resendButton()->isEnabled());
    EXPECT_TRUE(sheet->resendButton()->text().contains("0:")) << sheet->resendButton()->text().toStdString();

    // A wrong code: the message, the field emptied, still the code step.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->codeField()->input()->hasFocus(); }, 1000));
    Keys::type("11111");
    EXPECT_FALSE(sheet->goButton()->isEnabled());
    Keys::type("1");
    ASSERT_TRUE(Keys::tabTo(sheet->goButton()));
    Keys::press(Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !sheet->busy(); }, 5000));
    EXPECT_EQ(sheet->step(), DeleteAccountSheet::Step::code);
    EXPECT_FALSE(sheet->error().isEmpty());
    EXPECT_EQ(sheet->codeField()->code(), "");
    sheet->codeField()->setCode("123456");
    QTest::qWait(10);
    shoot(sheet, "account-delete-code");
    {
        // The resend link's words start at the column's edge, under the code field.
        NVButton* resend = sheet->resendButton();
        const QRect box(resend->mapTo(sheet, QPoint(0, 0)), resend->size());
        const QRect ink = test::inkBounds(sheet, box, box.topLeft());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.left(), sheet->codeField()->mapTo(sheet, QPoint(0, 0)).x(), 2);
        // At twice the text size too.
        NVAppearance::shared().setTextSize(DynamicTypeSize::accessibility2);
        QTest::qWait(100);
        EXPECT_FALSE(test::saveScreen(sheet, QStringLiteral("account-delete-code-200")).isEmpty());
        const QRect box200(resend->mapTo(sheet, QPoint(0, 0)), resend->size());
        const QRect ink200 = test::inkBounds(sheet, box200, box200.topLeft());
        EXPECT_NEAR(ink200.left(), sheet->codeField()->mapTo(sheet, QPoint(0, 0)).x(), 2);
        NVAppearance::shared().setTextSize(DynamicTypeSize::large);
        QTest::qWait(100);
    }

    ASSERT_TRUE(Keys::tabTo(sheet->goButton()));
    Keys::press(Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->step() == DeleteAccountSheet::Step::done; }, 5000));
    EXPECT_FALSE(sim.state->account().linked); // signed out at once, before the file says so
    shoot(sheet, "account-delete-done");
    Keys::press(Qt::Key_Return);
    EXPECT_FALSE(sheet->isVisible());
    delete sheet;
}

TEST(AccountSheetsTest, AddAnEmailWithAProofToThePhoneThenChangeIt)
{
    AccountSim sim;
    QWidget window;
    window.resize(900, 760);
    window.show();
    AddEmailDesk::Backend backend = AddEmailDesk::liveBackend();
    backend.openDelayMs = 0;
    AddEmailDesk desk(backend);
    AddEmailPresenter presenter(desk, *sim.state, &window);
    desk.open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return presenter.sheet() != nullptr; }, 2000));
    AddEmailSheet* sheet = presenter.sheet();
    activate(sheet);
    const auto step = [&] { return desk.step(); };

    // Address: the main button asks for typing until there is some.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->addressField() && sheet->addressField()->input()->hasFocus(); }, 2000));
    EXPECT_EQ(sheet->goButton()->text(), "Type your email address");
    Keys::type("new@example.com");
    EXPECT_EQ(sheet->goButton()->text(), "Send the code");
    // The field fills its 420 points of the column, and its hint has all its lines.
    NVField* field = sheet->addressField();
    EXPECT_EQ(field->width(), int(AddEmailSheet::kFieldWidth));
    QLabel* hint = field->hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_GE(hint->height(), hint->heightForWidth(hint->width()));
    // Once the sheet has fitted itself to what the typing changed, nothing scrolls.
    EXPECT_TRUE(nv::test::waitUntil([&] { return !sheet->scroller()->verticalScrollBar()->isVisible(); }, 1000));
    // A short step stands in the middle of the sheet.
    const int above = sheet->addressField()->mapTo(sheet, QPoint(0, 0)).y();
    EXPECT_GT(above, int(AddEmailSheet::kPadding) + 40);
    shoot(sheet, "add-email-address");
    Keys::press(Qt::Key_Return);

    // The stand-in asks for a proof by the phone first.
    ASSERT_TRUE(nv::test::waitUntil([&] { return step() == AddEmailDesk::Step::proof && !desk.busy(); }, 5000));
    shoot(sheet, "add-email-proof");
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->goButton() && sheet->goButton()->hasFocus(); }, 2000));
    Keys::press(Qt::Key_Return);
    ASSERT_TRUE(nv::test::waitUntil([&] { return step() == AddEmailDesk::Step::proofCode && !desk.busy(); }, 5000));
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->codeField() && sheet->codeField()->input()->hasFocus(); }, 2000));
    shoot(sheet, "add-email-proof-code");
    Keys::type("123456"); // the sixth digit confirms; the proof sends the address again
    ASSERT_TRUE(nv::test::waitUntil([&] { return step() == AddEmailDesk::Step::code && !desk.busy(); }, 5000));
    EXPECT_TRUE(desk.replaces());
    EXPECT_FALSE(sheet->resendButton()->isEnabled());
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->codeField() && sheet->codeField()->input()->hasFocus(); }, 2000));
    shoot(sheet, "add-email-code");
    Keys::type("123456");
    ASSERT_TRUE(nv::test::waitUntil([&] { return step() == AddEmailDesk::Step::done && !desk.busy(); }, 5000));
    EXPECT_EQ(sim.state->account().emailMasked, "n***@example.com"); // told at once
    shoot(sheet, "add-email-done");
    ASSERT_TRUE(nv::test::waitUntil([&] { return QApplication::focusWidget() == sheet->goButton(); }, 2000));
    Keys::press(Qt::Key_Return);
    EXPECT_FALSE(desk.request().has_value());
    ASSERT_TRUE(nv::test::waitUntil([&] { return presenter.sheet() == nullptr; }, 2000));

    // Changing it again in a new opening: proofs made in the closed one do not count, so a
    // replacement the server offers without one ends at the has-e-mail step.
    desk.open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return presenter.sheet() != nullptr; }, 2000));
    desk.setAddress("other@example.com");
    desk.send();
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.busy() && desk.step() != AddEmailDesk::Step::address; }, 5000));
    EXPECT_TRUE(desk.provedHere().isEmpty());
    EXPECT_EQ(desk.step(), AddEmailDesk::Step::hasEmail);
    // Escape closes the flow.
    activate(presenter.sheet());
    ASSERT_TRUE(nv::test::waitUntil([&] { return presenter.sheet()->isAncestorOf(QApplication::focusWidget()); }, 2000));
    shoot(presenter.sheet(), "add-email-has-email");
    Keys::press(Qt::Key_Escape);
    EXPECT_FALSE(desk.request().has_value());
}

TEST(AccountSheetsTest, ReopeningTheEmailSheetWhileACodeIsSentDropsTheLateAnswer)
{
    AccountSim sim;
    AddEmailDesk::Backend backend = AddEmailDesk::liveBackend();
    backend.openDelayMs = 0;
    const auto live = backend.addEmail;
    backend.addEmail = [live](const QString& address) {
        QThread::msleep(300); // a slow network
        return live(address);
    };
    AddEmailDesk desk(backend);
    QWidget window;
    window.resize(900, 700);
    window.show();
    AddEmailPresenter presenter(desk, *sim.state, &window);
    desk.open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return presenter.sheet() != nullptr; }, 2000));
    desk.setAddress("new@example.com");
    desk.send();
    ASSERT_TRUE(desk.busy());
    presenter.sheet()->reject(); // busy: the sheet stays
    EXPECT_TRUE(desk.request().has_value());
    desk.close();
    desk.open();
    ASSERT_TRUE(nv::test::waitUntil([&] { return presenter.sheet() != nullptr; }, 2000));
    EXPECT_FALSE(desk.busy());
    QTest::qWait(600);
    EXPECT_EQ(desk.step(), AddEmailDesk::Step::address);
    EXPECT_EQ(desk.error(), "");
    EXPECT_TRUE(presenter.sheet()->goButton()->isVisible());
}

TEST(AccountSheetsTest, SheetHeightFollowsTheVisibleScreen)
{
    EXPECT_EQ(AddEmailSheet::maxHeight(std::nullopt), 680);
    EXPECT_EQ(AddEmailSheet::maxHeight(1000), 880);
    EXPECT_EQ(AddEmailSheet::maxHeight(500), 480);
}

#include "support/InputMethod.h"

// Six digits of another script make a whole code, though they take twelve
// UTF-16 units: Delete is offered and sends them as typed.
TEST(AccountSheetsTest, SixCharactersOfAnyScriptMakeADeletionCode)
{
    AccountSim sim;
    QWidget window;
    window.resize(900, 760);
    window.show();
    QStringList sent;
    DeleteAccountSheet::Backend backend;
    backend.sendDeletionCode = [](OTPChannel, const QString&) {
        return AccountResult<OTPChallenge>(OTPChallenge{QStringLiteral("del-1"), 30, 600, std::nullopt, std::nullopt});
    };
    backend.deleteAccount = [&sent](const QString&, const QString& code) {
        sent << code;
        return AccountResult<std::optional<QDateTime>>(std::optional<QDateTime>());
    };
    auto* sheet = new DeleteAccountSheet(*sim.state, backend, nullptr, &window);
    sheet->open();
    activate(sheet);
    sheet->field()->setText(QStringLiteral("a@example.com"));
    ASSERT_TRUE(Keys::tabTo(sheet->goButton()));
    Keys::press(Qt::Key_Space);
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->step() == DeleteAccountSheet::Step::code; }, 5000));

    const QString code = test::adlamCode();
    test::commitText(sheet->codeField()->input(), code);
    ASSERT_EQ(sheet->codeField()->code(), code);
    EXPECT_TRUE(sheet->goButton()->isEnabled());
    EXPECT_EQ(sheet->goButton()->text(), QStringLiteral("Delete my account"));
    ASSERT_TRUE(Keys::tabTo(sheet->goButton()));
    Keys::press(Qt::Key_Space);
    // The request ran on a worker; its answer is back once the sheet is done.
    ASSERT_TRUE(nv::test::waitUntil([&] { return sheet->step() == DeleteAccountSheet::Step::done; }, 5000));
    EXPECT_EQ(sent, QStringList{code});
    delete sheet;
}
