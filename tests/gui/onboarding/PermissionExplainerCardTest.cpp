// The permission explainer card over a real desk with its own preferences:
// both answers from the keyboard end in the done line with the answer kept,
// an answered desk shows only the done line, and the two explainers read
// as one element each, notifications first.
#include "gui/onboarding/PermissionExplainerCard.h"
#include "support/Patience.h"

#include "core/base/Prefs.h"
#include "core/onboarding/PermissionDesk.h"
#include "gui/design/AppFonts.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "support/FakeUrlOpener.h"
#include "support/Screens.h"
#include "support/TempDir.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <atomic>

#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Desk {
    test::TempDir dir;
    Prefs prefs{dir.filePath("prefs.json")};
    std::atomic<int> registered = 0;
    PermissionDesk desk{prefs, PermissionDesk::Backend{[this] { ++registered; }, [] { return false; }}};
};

bool registerFonts()
{
    AppFonts::registerAll();
    return true;
}

// As wide as the Today page's side column at its narrowest.
constexpr int kWidth = 320;

struct Shown {
    QWidget top;
    PermissionExplainerCard* card;
    explicit Shown(PermissionDesk& desk) : card((registerFonts(), new PermissionExplainerCard(desk, &top)))
    {
        nvFill(&top, NVRoleKey::canvas);
        nvVStack(0, {16, 16, 16, 16}, &top)->addWidget(card);
        top.resize(kWidth, 400);
        top.show();
        QApplication::setActiveWindow(&top);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top));
        top.resize(kWidth, top.heightForWidth(kWidth));
        QApplication::processEvents();
    }
};

} // namespace

TEST(PermissionExplainerCardTest, EitherAnswerFromTheKeyboardKeepsItAndShowsTheDoneLine)
{
    const struct {
        const char* button;
        Qt::Key key;
    } cases[] = {{"nv.perm.notNow", Qt::Key_Space}, {"nv.perm.allow", Qt::Key_Return}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Desk d;
        Shown s(d.desk);
        ASSERT_TRUE(s.card->notNowButton()->isVisible());
        ASSERT_TRUE(s.card->allowButton()->isVisible());
        EXPECT_FALSE(s.card->doneLine()->isVisible());
        // The link, then Not now, then Allow, in reading order.
        s.card->link()->setFocus();
        QWidget* target = s.card->link();
        while (QApplication::focusWidget()->objectName() != QLatin1String(c.button)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_NE(QApplication::focusWidget(), target) << "the tab order went round without the button";
        }
        QTest::keyClick(QApplication::focusWidget(), c.key);

        EXPECT_TRUE(d.desk.answered());
        EXPECT_TRUE(d.desk.justAnswered());
        EXPECT_TRUE(d.desk.loginExplained());
        EXPECT_EQ(d.prefs.boolValue(PermissionDesk::kAnswered), true);
        EXPECT_TRUE(nv::test::waitUntil([&] { return d.registered == 1; })) << "the login item is registered either way";
        EXPECT_TRUE(s.card->doneLine()->isVisible());
        EXPECT_FALSE(s.card->notNowButton()->isVisible());
        // Focus stays in the card rather than falling out of it with the buttons.
        EXPECT_TRUE(s.card->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST(PermissionExplainerCardTest, AnAnsweredDeskShowsOnlyTheDoneLine)
{
    Desk d;
    d.desk.launch(); // decided at the start on this desktop
    Shown s(d.desk);
    EXPECT_TRUE(s.card->doneLine()->isVisible());
    EXPECT_FALSE(s.card->notNowButton()->isVisible());
    EXPECT_FALSE(s.card->allowButton()->isVisible());
}

TEST(PermissionExplainerCardTest, ExplainsNotificationsThenTheLoginItemEachAsOneElement)
{
    Desk d;
    Shown s(d.desk);
    const QList<QWidget*> blocks = s.card->blocks();
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[0]->objectName(), "nv.perm.notifications");
    EXPECT_EQ(blocks[1]->objectName(), "nv.perm.loginItem");
    EXPECT_LT(blocks[0]->y(), blocks[1]->y());
    for (QWidget* block : blocks) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(block);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->childCount(), 0);
        const QList<QLabel*> labels = block->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        EXPECT_EQ(a->text(QAccessible::Name), labels[0]->text() + "\n" + labels[1]->text());
    }
    // The card itself is one group whose parts stay reachable.
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(s.card);
    EXPECT_EQ(card->role(), QAccessible::Grouping);
    EXPECT_GT(card->childCount(), 0);

    test::FakeUrlOpener opener;
    QTest::mouseClick(s.card->link(), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].path(), "/norvale/how-it-works");
    EXPECT_EQ(opener.opened[0].scheme(), "https");

    for (const bool dark : {false, true}) {
        nvScope(&s.top, {.dark = dark});
        QApplication::processEvents();
        EXPECT_FALSE(test::saveScreen(&s.top, dark ? "onboarding-permission-card-dark" : "onboarding-permission-card")
                         .isEmpty());
    }
}
