/*
 * Checks the door cards and the pair that holds two of them: which name, footer, border and
 * opacity follow from a kind and a status, when a card can be pressed, and at what width a pair
 * stacks. Times are counted from one fixed instant, which is also given to the fake clock, so
 * countdown texts can be expected to the second. The last test draws the statuses side by side in
 * light and dark for a person to look at.
 */
#include "gui/display/NVDoorCard.h"

#include "DisplayShots.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "gui/display/NVDoorPair.h"
#include "support/FakeClock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nv {
namespace {

const QDateTime DoorT0 = QDateTime::fromSecsSinceEpoch(1'773'144'000, Qt::UTC);
// Seconds may be fractions or negative: 59.9 becomes 59,900 ms after the fixed instant, and -30
// lies before it.
QDateTime doorAt(double s) { return DoorT0.addMSecs(qint64(s * 1000)); }

TEST(NVDoorCardTest, NamesRulesAndFooters)
{
    test::FakeClock clock(DoorT0);
    // Border and opacity go separately. None left, used and shut are dashed and dimmed to 0.6;
    // pending is dashed at full strength; available, open and working are solid.
    struct Row {
        const char* name;
        NVDoorKind kind;
        NVDoorStatus status;
        std::optional<qint64> left;
        QString title;
        QString footer;
        bool dashed;
        double opacity;
    };
    const QString later3 = tr(QStringLiteral("free.opt.later"), QStringLiteral("3"));
    // The title follows the count: no count reads as 3, -2 is held at 0, and none left has a title
    // of its own, while a used door keeps its number. Time left is cut down to whole seconds and
    // never goes below zero, so 59.9 s reads 0:59 and a past end 0:00. Minutes aren't turned into
    // hours, so 7200 s reads 120:00, and a pending 245 s reads 4:05.
    const std::vector<Row> rows{
        {"later, no count", NVDoorKind::later, NVDoorStatus::available(QStringLiteral("2 of 3 left \u00B7 next back Tue")),
         std::nullopt, later3, QStringLiteral("2 of 3 left \u00B7 next back Tue"), false, 1},
        {"later, negative count", NVDoorKind::later, NVDoorStatus::available(QStringLiteral("x")), -2,
         tr(QStringLiteral("free.opt.later"), QStringLiteral("0")), QStringLiteral("x"), false, 1},
        {"later, none left", NVDoorKind::later, NVDoorStatus::none(QStringLiteral("none")), 0,
         tr(QStringLiteral("free.opt.laterNone")), QStringLiteral("none"), true, 0.6},
        {"later, used keeps its name", NVDoorKind::later, NVDoorStatus::used(std::nullopt), 5,
         tr(QStringLiteral("free.opt.later"), QStringLiteral("5")), tr(QStringLiteral("door.1.used")), true, 0.6},
        {"now, used with a time", NVDoorKind::now, NVDoorStatus::used(doorAt(3600)), {},
         tr(QStringLiteral("free.opt.nowUsed")), tr(QStringLiteral("mac.door.usedBack"), NVFormat::hhmm(doorAt(3600))), true, 0.6},
        {"now, open 59.9 s", NVDoorKind::now, NVDoorStatus::open(doorAt(59.9)), {}, tr(QStringLiteral("free.opt.now")),
         tr(QStringLiteral("mac.door.openLeft"), QStringLiteral("0:59")), false, 1},
        {"now, open 2 hours", NVDoorKind::now, NVDoorStatus::open(doorAt(7200)), {}, tr(QStringLiteral("free.opt.now")),
         tr(QStringLiteral("mac.door.openLeft"), QStringLiteral("120:00")), false, 1},
        {"now, open in the past", NVDoorKind::now, NVDoorStatus::open(doorAt(-30)), {}, tr(QStringLiteral("free.opt.now")),
         tr(QStringLiteral("mac.door.openLeft"), QStringLiteral("0:00")), false, 1},
        {"later, pending", NVDoorKind::later, NVDoorStatus::pending(doorAt(245)), {}, later3,
         tr(QStringLiteral("mac.sector.opensIn"), QStringLiteral("4:05")), true, 1},
        {"now, shut", NVDoorKind::now, NVDoorStatus::shut(1), {}, tr(QStringLiteral("free.opt.now")),
         QStringLiteral("Back tomorrow"), true, 0.6},
        {"now, working", NVDoorKind::now, NVDoorStatus::working(), {}, tr(QStringLiteral("free.opt.now")),
         tr(QStringLiteral("mac.door.asking")), false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NVDoorCard card(row.kind, row.status, QStringLiteral("Click"), {}, row.left);
        EXPECT_EQ(card.name(), row.title);
        // The moment is passed in, so the countdown is worked out from the fixed instant and not
        // from when the test happens to run.
        EXPECT_EQ(card.footerText(DoorT0), row.footer);
        EXPECT_EQ(card.dashed(), row.dashed);
        EXPECT_EQ(card.opacity(), row.opacity);
    }
    NVDoorCard shut(NVDoorKind::now, NVDoorStatus::shut(1));
    EXPECT_EQ(shut.rule(), u"Closed today after 1 hard day.");
    // The accessible name is made of the name, the rule and the footer, so a closed door also says
    // why and until when.
    EXPECT_EQ(shut.accessibleName(), u"3 min now. Closed today after 1 hard day. Back tomorrow.");
    // The verb given to the card starts the hint, so a touch wording can replace the usual click;
    // without one the standard hint is used.
    EXPECT_EQ(NVDoorCard(NVDoorKind::now, NVDoorStatus::working(), QStringLiteral("Tap")).hint(),
              u"Tap once, then confirm.");
    EXPECT_EQ(NVDoorCard(NVDoorKind::now, NVDoorStatus::working()).hint(), tr(QStringLiteral("mac.hint.clickConfirm")));
}

TEST(NVDoorCardTest, OnlyAnAvailableDoorPresses)
{
    int opened = 0;
    NVDoorCard card(NVDoorKind::now, NVDoorStatus::available(QStringLiteral("3 min")), QStringLiteral("Click"),
                    [&] { ++opened; });
    card.resize(260, card.heightForWidth(260));
    card.show();
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(opened, 1);
    card.setFocus();
    // Space must reach the same callback as the mouse, so the count goes from 1 to 2.
    QTest::keyClick(&card, Qt::Key_Space);
    EXPECT_EQ(opened, 2);

    card.setStatus(NVDoorStatus::working());
    // A working card also leaves the Tab order, and a click on it adds nothing: the count stays at
    // 2.
    EXPECT_EQ(card.focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(opened, 2);

    // The ledge comes on top of the least height, 112 + 3 = 115. The compact card must stay under
    // 112 altogether.
    EXPECT_GE(card.heightForWidth(260), 112 + 3) << "the regular card is at least 112 tall, with its ledge under it";
    NVDoorCard compact(NVDoorKind::now, NVDoorStatus::working(), QStringLiteral("Click"), {}, {}, true);
    EXPECT_LT(compact.heightForWidth(260), 112);
}

TEST(NVDoorCardTest, PairStacksBelowItsWidth)
{
    // The limit doubles with the larger text, from 300 to 600, because the words in each card need
    // more room.
    EXPECT_EQ(NVDoorPair::stackingWidth(false, DynamicTypeSize::large), 300);
    EXPECT_EQ(NVDoorPair::stackingWidth(false, DynamicTypeSize::accessibility2), 600);
    EXPECT_EQ(NVDoorPair::stackingWidth(true, DynamicTypeSize::large), 400);
    std::vector<NVDoorKind> pressed;
    NVDoorPair pair(NVDoorStatus::available(QStringLiteral("a")), NVDoorStatus::available(QStringLiteral("b")), 2,
                    [&](NVDoorKind k) { pressed.push_back(k); });
    // The limit itself still fits side by side: 299 stacks, 300 does not.
    pair.resize(299, pair.heightForWidth(299));
    EXPECT_TRUE(pair.stacked());
    pair.resize(300, pair.heightForWidth(300));
    EXPECT_FALSE(pair.stacked());
    pair.show();
    // Side by side, both cards take the same height, even if one has less to say.
    EXPECT_EQ(pair.card(NVDoorKind::now)->height(), pair.card(NVDoorKind::later)->height());
    QTest::mouseClick(pair.card(NVDoorKind::later), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(pressed, std::vector<NVDoorKind>{NVDoorKind::later});
}

TEST(NVDoorCardTest, ScreenshotEveryStatus)
{
    test::FakeClock clock(DoorT0);
    AppFonts::registerAll();
    std::unique_ptr<QWidget> sheet(test::lightAndDark(560, [&](QVBoxLayout* stack, QWidget* column) {
        // Each call adds a caption and a pair with no callback, since this sheet is only looked
        // at. Captions are read as UTF-8 because some hold a middle dot.
        const auto pair = [&](const char* caption, NVDoorStatus now, NVDoorStatus later, bool compact = false) {
            stack->addWidget(test::galleryCaption(QString::fromUtf8(caption), column));
            stack->addWidget(new NVDoorPair(now, later, 2, {}, compact, column));
        };
        pair("available", NVDoorStatus::available(tr(QStringLiteral("door.1.tag"))),
             NVDoorStatus::available(tr(QStringLiteral("door.2.tag"), QStringLiteral("2"))
                                     + tr(QStringLiteral("mac.door.nextBack"), QStringLiteral("Tue"))));
        // Counted from the fixed instant, 154 s is 2:34 and 245 s is 4:05.
        pair("open · pending", NVDoorStatus::open(doorAt(154)), NVDoorStatus::pending(doorAt(245)));
        pair("used · another area's pass", NVDoorStatus::used(doorAt(36000)),
             NVDoorStatus::unavailable(tr(QStringLiteral("mac.door.passFor"), QStringLiteral("YouTube"))));
        pair("shut · none left", NVDoorStatus::shut(2), NVDoorStatus::none(tr(QStringLiteral("door.2.tag"), QStringLiteral("0"))));
        // A used door without a time has no return to name, so its footer differs from the used
        // one above.
        pair("working · used without a time", NVDoorStatus::working(), NVDoorStatus::used(std::nullopt));
        pair("compact", NVDoorStatus::available(tr(QStringLiteral("door.1.tag"))), NVDoorStatus::pending(doorAt(245)), true);
    }));
    EXPECT_FALSE(test::saveAt2x(sheet.get(), QStringLiteral("door-cards")).isEmpty());
}

} // namespace
} // namespace nv
