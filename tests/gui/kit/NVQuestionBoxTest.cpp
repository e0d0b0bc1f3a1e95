// A question before a step a person may regret: Tab reaches both answers,
// each showing the kit's ring, and the default and Escape answers are the
// ones asked for.
#include "gui/kit/NVQuestionBox.h"

#include "support/LayoutFaults.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NVQuestionBoxTest, BothAnswersShowTheRingAndEscapeStays)
{
    for (const NVQuestionBox::Default answer : {NVQuestionBox::Default::go, NVQuestionBox::Default::stay}) {
        QWidget window;
        window.resize(600, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QMessageBox* box = NVQuestionBox::make(QStringLiteral("Sign out?"), QStringLiteral("Your limits stay on this computer."),
                                               QStringLiteral("Sign out"), QStringLiteral("Stay signed in"), answer, &window);
        box->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        auto* yes = box->findChild<QPushButton*>(QStringLiteral("yes"));
        auto* no = box->findChild<QPushButton*>(QStringLiteral("no"));
        ASSERT_TRUE(yes && no);
        EXPECT_EQ(box->defaultButton(), answer == NVQuestionBox::Default::go ? yes : no);
        EXPECT_EQ(box->escapeButton(), no);
        EXPECT_EQ(box->text(), QStringLiteral("Your limits stay on this computer."));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        const QStringList faults = test::focusFaults(box);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        box->close();
        delete box;
    }
}

} // namespace
} // namespace nv
