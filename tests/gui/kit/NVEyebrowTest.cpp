#include "gui/kit/NVEyebrow.h"

#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "support/LayoutFaults.h"
#include "support/Pixels.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Callers that once greyed their eyebrows can no longer ask for a colour.
template <class T>
concept TakesAColour = requires(T& t) { t.setColor(NVInk{}); };
static_assert(!TakesAColour<NVEyebrow> && TakesAColour<NVRunsText>);

// In either scheme the text is the accent ink on the soft capsule, in the case it was given.
TEST(NVEyebrowTest, ReadsInTheAccentInkOnTheSoftCapsule)
{
    for (const bool dark : {false, true}) {
        QWidget top;
        nvScope(&top, {.dark = dark});
        auto* eyebrow = new NVEyebrow(QStringLiteral("Languages on the way"), &top);
        top.show();
        const NVViewEnv env = NVViewEnv::of(eyebrow);
        EXPECT_EQ(eyebrow->text(), QStringLiteral("Languages on the way"));
        EXPECT_TRUE(test::draws(eyebrow, env.resolve(env.palette.accentInk))) << dark;
        EXPECT_TRUE(test::draws(eyebrow, env.resolve(env.palette.soft))) << dark;
    }
}

// A chip wider than its column wraps at its words and stays whole inside it.
TEST(NVEyebrowTest, WiderThanItsColumnItWrapsAtItsWords)
{
    QWidget top;
    auto* column = nvVStack(0, {8, 8, 8, 8}, &top);
    auto* eyebrow = new NVEyebrow(QStringLiteral("Feedback \u00B7 read by a person at the company"), &top);
    nvAdd(column, eyebrow, Qt::AlignLeading);
    column->addStretch(1);
    top.resize(eyebrow->sizeHint().width() / 2 + 16, 300);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    EXPECT_GT(eyebrow->shownLines().size(), 1);
    EXPECT_LE(eyebrow->geometry().right(), top.width() - 8);
    EXPECT_EQ(test::layoutFaults(&top), QStringList());
}

// Beside a tall picture its column has room to spare: the capsule keeps to its
// lines, wrapped or not, instead of growing with the row, its text at the top.
TEST(NVEyebrowTest, InATallRowTheCapsuleKeepsToItsLines)
{
    for (const int width : {600, 150}) {
        QWidget top;
        auto* row = nvHStack(16, {}, &top);
        auto* picture = new QWidget(&top);
        picture->setFixedSize(96, 96);
        row->addWidget(picture);
        auto* column = nvVStack(8);
        auto* eyebrow = new NVEyebrow(QStringLiteral("Update \u00b7 Norvale 1.0.0"), &top);
        column->addWidget(eyebrow, 0, Qt::AlignLeading);
        column->addWidget(new QWidget(&top));
        row->addLayout(column, 1);
        top.resize(width, 96);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        EXPECT_NEAR(eyebrow->height(), eyebrow->heightForWidth(eyebrow->width()), 1) << width;
    }
}

} // namespace
} // namespace nv
