// A question before a step a person may regret: the default answer has the
// keys as it opens and Return gives it, Return on the other answer gives
// that one, Escape stays; Tab reaches both, each showing the kit's ring; the
// words stay plain text.
#include "gui/kit/NVQuestionBox.h"

#include "gui/kit/NVButton.h"
#include "support/LayoutFaults.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVQuestionBoxTest, ReturnGivesTheFocusedAnswerAndEscapeStays)
{
    using Default = NVQuestionBox::Default;
    // Each row names the default answer, whether focus moves to the other one first, the key
    // pressed and the result. Default stay with a tab and Return, for instance, lands on the go
    // button and gives true.
    const struct {
        Default answer;
        bool tabToOther;
        Qt::Key key;
        bool wentOn;
    } cases[] = {
        {Default::go, false, Qt::Key_Return, true},   {Default::stay, false, Qt::Key_Return, false},
        {Default::stay, true, Qt::Key_Return, true},  {Default::go, true, Qt::Key_Enter, false},
        {Default::go, false, Qt::Key_Escape, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.answer) << " " << c.tabToOther << " " << c.key);
        QWidget window;
        window.resize(600, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        NVQuestionBox* box = NVQuestionBox::make(QStringLiteral("Sign out?"), QStringLiteral("<b>Your</b> limits stay on this computer."),
                                                 QStringLiteral("Sign out"), QStringLiteral("Stay signed in"), c.answer, &window);
        // open() returns at once, where exec() would wait for an answer and the keys below would
        // never be sent.
        box->open();
        // QApplication::focusWidget() only reports a widget in the active window, so the box has
        // to be active before the focus is checked or keys are sent to it.
        QApplication::setActiveWindow(box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Sign out?"));
        // The tags come back as they were passed in, neither stripped nor turned into bold type.
        EXPECT_EQ(box->text(), QStringLiteral("<b>Your</b> limits stay on this computer."));
        EXPECT_EQ(box->findChild<NVButton*>(QStringLiteral("yes")), box->goButton());
        EXPECT_EQ(box->findChild<NVButton*>(QStringLiteral("no")), box->stayButton());
        NVButton* main = c.answer == Default::go ? box->goButton() : box->stayButton();
        EXPECT_EQ(box->defaultButton(), main);
        EXPECT_EQ(main->buttonStyle().kind, NVButtonStyle::Kind::primary);
        EXPECT_EQ(QApplication::focusWidget(), main);
        // Stay comes before go in the tab order, so the way to the other button is back from go
        // and forward from stay.
        if (c.tabToOther)
            QTest::keyClick(QApplication::focusWidget(), c.answer == Default::go ? Qt::Key_Backtab : Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_FALSE(box->isVisible());
        // The answer is read after the box has closed, so closing must hide it and not delete it.
        EXPECT_EQ(box->wentOn(), c.wentOn);
        // The window is the box's parent. Deleting the box here takes it off the window's list of
        // children, so it is not deleted a second time.
        delete box;
    }
}

TEST(NVQuestionBoxTest, BothAnswersShowTheRing)
{
    QWidget window;
    window.resize(600, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    NVQuestionBox* box = NVQuestionBox::make(QStringLiteral("Sign out?"), QStringLiteral("Your limits stay on this computer."),
                                             QStringLiteral("Sign out"), QStringLiteral("Stay signed in"),
                                             NVQuestionBox::Default::go, &window);
    box->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    // The faults come back as a list and are joined in the message, so a failing run names them
    // together rather than stopping at the first.
    const QStringList faults = test::focusFaults(box);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    delete box;
}

} // namespace
} // namespace nv
