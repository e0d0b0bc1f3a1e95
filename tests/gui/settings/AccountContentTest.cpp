// The account section's three forms: accounts unavailable (naming the engine
// the wallet needs), not signed in, and signed in with its rows; the product
// e-mails row, which only a known choice draws.
#include "gui/settings/AccountContent.h"
#include "support/Patience.h"

#include "core/accountdesks/AddEmailDesk.h"
#include "core/accountdesks/ProductEmailsDesk.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/SettingsActions.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/QuobiIconPlate.h"
#include "gui/settings/SettingsSheet.h"
#include "support/GuardStore.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/DeskEngine.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// Gathers the words of each NVRunsText at any depth below the widget, since findChildren searches
// the whole tree. The result is a snapshot, so it is taken again after each change of form.
QStringList texts(const QWidget& w)
{
    QStringList out;
    for (auto* t : w.findChildren<NVRunsText*>())
        out << t->text();
    return out;
}

} // namespace

// One AccountContent lives through the whole test. Each step rewrites the store and calls
// refresh() on the same GuardState, so the test also shows that the content follows the state
// without being built again.
TEST(AccountContentTest, UnavailableSignedOutAndSignedInEachShowTheirRows)
{
    test::guard::Store s;
    // Version 40 is below the 43 that the expected sentence names, so the account form is withheld
    // although account.json already exists.
    s.install(40);
    s.folder.json("account.json", QJsonObject{{"linked", false}});
    GuardState& g = s.make();
    g.refresh();
    SettingsActions actions;
    QList<QString> opened;
    int signOuts = 0;
    // Sheets are not shown here: the callback only notes the id of each sheet asked for, and the
    // checks read that list.
    SettingsPageParts page{g, actions, [&](const SettingsSheet& sheet) { opened << sheet.id(); }, {}};
    page.asks.signOut = [&] { ++signOuts; };
    AddEmailDesk::Backend emailBackend;
    emailBackend.now = [] { return QDateTime::currentDateTimeUtc(); };
    emailBackend.openDelayMs = 0;
    AddEmailDesk email(emailBackend);
    ProductEmailsDesk productEmails({[](const Engine::Items&, bool) { return ControlReply{}; }, nullptr});
    AccountContent content(page, email, productEmails);
    EXPECT_TRUE(texts(content).contains("Accounts need engine v43. Update the engine above.")) << texts(content).join("|").toStdString();
    // A null findChild result counts as false: without a usable engine there must be no button
    // that leads into signing in.
    EXPECT_FALSE(content.findChild<NVButton*>("nv.settings.signIn"));

    // Only the engine version changes, 40 to 45. The file still says linked is false, so the next
    // form is the signed-out one.
    s.install(45);
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return content.findChild<NVButton*>("nv.settings.signIn") != nullptr; }, 2000));
    EXPECT_TRUE(texts(content).contains("Not signed in"));
    content.findChild<NVButton*>("nv.settings.signIn")->click();
    EXPECT_EQ(opened, QList<QString>{"signIn"});

    // The user has a masked phone and no email_masked, which is what brings up the button for
    // adding an e-mail.
    s.folder.json("account.json", QJsonObject{{"linked", true}, {"user", QJsonObject{{"phone_masked", "+91 •••• 42"}}}});
    g.refresh();
    ASSERT_TRUE(nv::test::waitUntil([&] { return content.findChild<NVButton*>("nv.settings.signOut") != nullptr; }, 2000));
    // No e-mail on the account: an engine from 36 adds one here.
    EXPECT_TRUE(content.findChild<NVButton*>("nv.settings.addEmail"));
    // Signing out goes through page.asks and not through the sheet callback, so it is counted
    // apart from the list in opened.
    content.findChild<NVButton*>("nv.settings.signOut")->click();
    EXPECT_EQ(signOuts, 1);
    content.findChild<NVButton*>("nv.settings.delete")->click();
    EXPECT_EQ(opened.last(), "delete");

    // An account with an e-mail has no Email row: the identity row names the
    // address and the next row is "Download my data".
    s.folder.json("account.json", QJsonObject{{"linked", true}, {"user", QJsonObject{{"email_masked", "a***@example.com"}}}});
    g.refresh();
    // The wait is for the add button to go. The sign-out button is in both signed-in forms, so
    // waiting for it would pass at once, before the new account data was drawn.
    ASSERT_TRUE(nv::test::waitUntil([&] { return content.findChild<NVButton*>("nv.settings.addEmail") == nullptr; }, 2000));
    const QList<NVSettingsRow*> rows = content.findChildren<NVSettingsRow*>();
    QStringList titles;
    for (NVSettingsRow* row : rows) {
        // Takes one title per row: the first text that is not the sub line. The break keeps a
        // row's further texts out, so neighbours in titles are neighbouring rows.
        for (auto* t : row->words()->findChildren<NVRunsText*>()) {
            if (t->objectName() != u"nv.row.sub") {
                titles << t->text();
                break;
            }
        }
    }
    EXPECT_FALSE(titles.contains("Email")) << titles.join("|").toStdString();
    // indexOf gives -1 for a missing title. The two assertions stop the test there, and also when
    // the identity row is last, before at(identity + 1) could read outside the list.
    const qsizetype identity = titles.indexOf("a***@example.com");
    ASSERT_GE(identity, 0) << titles.join("|").toStdString();
    ASSERT_LT(identity + 1, titles.size());
    EXPECT_EQ(titles.at(identity + 1), "Download my data");
}

// Follows the row through three states of the desk's optional answer: not read, known to be off,
// and unknown again. Visibility follows whether there is an answer, and the switch follows its
// value.
TEST(AccountContentTest, TheProductEmailsRowShowsOnlyAKnownChoice)
{
    test::SimEngine engine;
    sim::DeskEngine desks(engine.sim());
    desks.setProductEmails(false);
    ProductEmailsDesk desk;
    // The host is declared after the desk and so destroyed before it, taking along the row that
    // the layout gave it as a child.
    QWidget host;
    auto* column = new QVBoxLayout(&host);
    NVSettingsRow* row = AccountContent::productEmailsRow(desk);
    column->addWidget(row);
    // isVisible() is false for any child of a hidden window. With the host shown, the false below
    // can only come from the row itself.
    host.show();
    EXPECT_EQ(row->objectName(), u"nv.settings.productEmails");
    EXPECT_FALSE(row->isVisible()); // not read yet

    desk.refresh(true);
    // The wait asks for has_value(), not for the value: the answer here is false, which is still a
    // known choice.
    ASSERT_TRUE(nv::test::waitUntil([&] { return desk.optIn().has_value(); }, 10'000));
    EXPECT_TRUE(row->isVisible());
    auto* toggle = row->findChild<NVRowSwitch*>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(toggle->isEnabled());
    auto* icon = row->findChild<QuobiIconPlate*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->symbol(), u"envelope");

    // An engine that no longer knows the choice: off and unknown are not the same, so the row goes.
    desks.refuse(QStringLiteral("account"), QStringLiteral("product-emails"), QStringLiteral("unknown_op"));
    desk.refresh(true);
    ASSERT_TRUE(nv::test::waitUntil([&] { return !desk.optIn().has_value(); }, 10'000));
    EXPECT_FALSE(row->isVisible());
}
