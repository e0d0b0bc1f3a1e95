/*
 * Checks the counting and wording helpers of the two sections with plain values first, then a live
 * FocusLockSection over a guard store of the test's own, and last saves a picture of both
 * sections. The helpers take the current time as an argument where they need one, so their results
 * don't hang on when the test runs. The live test goes from drawing to use: it measures the key's
 * ink, sends a change through the store and then presses the key that was there before.
 */
#include "gui/settings/DoorsSection.h"
#include "gui/settings/FocusLockSection.h"

#include "core/l10n/NVFormat.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "support/GuardStore.h"
#include "support/InkBounds.h"
#include "support/Screens.h"

#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

using namespace nv;

TEST(DoorsFocusSectionsTest, NowDoorsCountOnlyTheThreePlacesThatAreOpen)
{
    struct Case {
        QMap<QString, bool> available;
        int count;
    };
    // A place missing from the map counts as closed, as one marked false does, so the empty map
    // gives 0. The last case has five open entries and still gives 3, as "tt" and "other" are not
    // among the places counted.
    const QList<Case> cases{
        {{}, 0},
        {{{"yt", true}}, 1},
        {{{"yt", true}, {"ig", false}, {"vert", true}}, 2},
        {{{"yt", true}, {"ig", true}, {"vert", true}, {"tt", true}, {"other", true}}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoorsSection::nowDoors(c.available), c.count);
    EXPECT_EQ(DoorsSection::nowText({{"ig", true}}), "1 of 3 today");

    const QDateTime friday = QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::UTC);
    EXPECT_EQ(DoorsSection::passText(2, std::nullopt), "2 of 3");
    // The weekday goes through the same formatter as the section's text, so this checks where the
    // day stands, not how it is written.
    EXPECT_EQ(DoorsSection::passText(0, friday), "0 of 3 · next back " + NVFormat::weekdayShort(friday));
}

TEST(DoorsFocusSectionsTest, APastLockEndCountsAsNoLockAndTheButtonOpensTheSheet)
{
    const QDateTime now = test::guard::at(test::guard::T0);
    // The border case: a lock that ends exactly now is already over. Only an end later than now is
    // kept, as the 60 seconds below show.
    EXPECT_EQ(FocusLockSection::lockEnd(now, now), std::nullopt);
    EXPECT_EQ(FocusLockSection::lockEnd(now.addSecs(-60), now), std::nullopt);
    EXPECT_EQ(FocusLockSection::lockEnd(std::nullopt, now), std::nullopt);
    EXPECT_EQ(FocusLockSection::lockEnd(now.addSecs(60), now), now.addSecs(60));

    test::guard::Store store;
    store.install();
    store.make();
    int opened = 0;
    FocusLockSection section(*store.store, [&] { ++opened; });
    section.show();
    EXPECT_EQ(section.title(), "Lock everything until a time");
    EXPECT_EQ(section.button()->text(), "Lock until…");
    // The lock icon is drawn inside the key: icon and text stand together in the face's middle.
    NVButton* key = section.button();
    EXPECT_EQ(key->leadingSymbol(), QStringLiteral("lock"));
    // Three pixels come off each side so the key's own edge isn't measured as ink; a face of 100
    // by 30 leaves 94 by 24.
    const QRect face = key->faceRect().toAlignedRect().adjusted(3, 3, -3, -3);
    const QRect ink = test::inkBounds(key, face, face.topLeft());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), face.center().x(), 2);
    EXPECT_NEAR(ink.center().y(), face.center().y(), 2);
    // Beside the same key without it, the icon and its gap add 14 + 8 points.
    NVButton plain(key->text(), key->buttonStyle(), &section);
    // No layout holds this key, so it has to be given its size by hand before its face is
    // measured.
    plain.resize(plain.sizeHint());
    const QRect plainFace = plain.faceRect().toAlignedRect().adjusted(3, 3, -3, -3);
    const QRect plainInk = test::inkBounds(&plain, plainFace, plainFace.topLeft());
    // The icon and its gap make 22, so with the tolerance a difference from 19 to 25 passes.
    EXPECT_NEAR(ink.width() - plainInk.width(), 14 + 8, 3) << "the icon, 8 points before the text";
    EXPECT_GE(key->width(), key->sizeHint().width());
    // A poll that changes nothing the row shows keeps the same key.
    Q_EMIT store.store->changed();
    EXPECT_EQ(section.button(), key);
    section.button()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(section.button(), Qt::Key_Space);
    EXPECT_EQ(opened, 1);
}

TEST(DoorsFocusSectionsTest, Screen)
{
    test::guard::Store store;
    store.install();
    store.make();
    QWidget page;
    auto* columns = new QHBoxLayout(&page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    // Both looks share one store but have sections of their own, as a widget can stand in only one
    // screen.
    for (const bool dark : {false, true}) {
        auto* screen = new NVScreen(QStringLiteral("Doors and Focus Lock"));
        nvScope(screen, {.dark = dark});
        screen->content()->setSpacing(24);
        screen->content()->addWidget(new DoorsSection(*store.store));
        screen->content()->addWidget(new FocusLockSection(*store.store, [] {}));
        screen->content()->addStretch();
        columns->addWidget(screen);
    }
    page.resize(1300, 520);
    page.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::saveScreen(&page, "settings-doors-focus").isEmpty());
}
