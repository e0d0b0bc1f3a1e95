/*
 * Builds the secrets card with one secret already found and clicks its tiles. A found tile answers
 * with its found line and an unfound one with a riddle, both as toasts on the memory.
 */
#include "gui/mascot/SecretsCardView.h"

#include "core/scene/QuobiMemory.h"
#include "gui/kit/NVScope.h"

#include "support/Gallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(SecretsCardViewTest, TilesShowNamesOrRiddles)
{
    QuobiMemory memory(nullptr);
    std::unique_ptr<QWidget> page(test::galleryCanvas(false));
    auto* card = new SecretsCardView(SecretsCardModel({QStringLiteral("kiss")}, false), page.get(), &memory);
    page->resize(560, 400);
    card->resize(540, 380);
    page->show();
    // The model's false leaves the wallet out, and its secrets get no tile at all, not even a
    // riddle, so snap cannot be looked up below either.
    ASSERT_EQ(card->tiles().size(), 18) << "no wallet, no snap or flip";
    QAbstractButton* kiss = card->findChild<QAbstractButton*>(QStringLiteral("nv.secret.kiss"));
    QAbstractButton* tickle = card->findChild<QAbstractButton*>(QStringLiteral("nv.secret.tickle"));
    ASSERT_TRUE(kiss && tickle);
    EXPECT_FALSE(card->findChild<QAbstractButton*>(QStringLiteral("nv.secret.snap")));
    QTest::mouseClick(tickle, Qt::LeftButton);
    // Only kiss is in the found set, so tickle still counts as a riddle.
    EXPECT_EQ(memory.toast()->key, QStringLiteral("secrets.riddle"));
    QTest::mouseClick(kiss, Qt::LeftButton);
    EXPECT_EQ(memory.toast()->key, QStringLiteral("secrets.found")) << "the second click's line replaces the first";
    kiss->setFocus();
    QTest::keyClick(kiss, Qt::Key_Space);
    EXPECT_EQ(memory.toast()->key, QStringLiteral("secrets.found"));
}
