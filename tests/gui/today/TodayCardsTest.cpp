/*
 * Checks the parts of the Today page one at a time, with values built in place instead of a day
 * read from the engine's files. The widget tests hand a card or a set of rows its items, then read
 * the result back through object names, visible labels, click handlers or rendered pixels. One
 * test runs the same closing time through each place that shows it, and the last holds the column
 * widths to plain numbers. The tests share nothing but the process-wide NVAppearance, which the
 * test of the feathers' shape changes and puts back at its end.
 */
#include "core/display/NVSector.h"
#include "core/shell/MenuBarPanelFacts.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/NVRootModifier.h"
#include "gui/display/NVDisplayText.h"
#include "gui/display/NVDoorCard.h"
#include "gui/display/NVSectorCard.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVHairline.h"
#include "gui/today/HowDoingCard.h"
#include "gui/today/NowCard.h"
#include "gui/today/TodayBar.h"
#include "gui/today/TodayLayout.h"
#include "gui/focus/TodayPassDoor.h"
#include "gui/today/TodayTimeRows.h"
#include "gui/today/TodoCard.h"

#include "support/Screens.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

#include <gtest/gtest.h>

using namespace nv;
using K = NVNowItem::Kind;

namespace {
// findChildren also returns hidden children, at any depth. isVisibleTo(root) asks whether a child
// would show if the root did, so a card can be checked without ever being put on screen.
template <typename T>
QList<T*> visible(QWidget* root)
{
    QList<T*> out;
    for (T* w : root->findChildren<T*>())
        if (w->isVisibleTo(root))
            out << w;
    return out;
}
} // namespace

TEST(TodayCardsTest, NowCardShowsOnlyWhatItHas)
{
    // Embedded, without hide and without a button: the text alone.
    NowCard quiet(NVNowItem::of(K::allGood), {}, {}, QString(), true);
    EXPECT_EQ(visible<QLabel>(&quiet).size(), 1);
    // Both handlers are empty, and with nothing to call the card offers neither the hide control
    // nor its button.
    EXPECT_TRUE(visible<QAbstractButton>(&quiet).isEmpty());
    // Deep focus has no words of its own on this card; it reads the same as all good.
    EXPECT_EQ(NowCard::words(NVNowItem::of(K::deepFocus)), NowCard::words(NVNowItem::of(K::allGood)));

    // Embedded with hide: the hide control but no title; the detail and the button.
    int acted = 0, hidden = 0;
    NowCard signIn(NVNowItem::of(K::signIn), [&] { ++acted; }, [&] { ++hidden; }, QStringLiteral("why"), true);
    // Two labels: the item's words and the detail "why". Being embedded, the card adds no title,
    // which would make three.
    EXPECT_EQ(visible<QLabel>(&signIn).size(), 2);
    auto* hide = signIn.findChild<QAbstractButton*>("nv.today.hide");
    auto* go = signIn.findChild<QAbstractButton*>("nv.today.nowButton");
    ASSERT_TRUE(hide && go);
    QTest::mouseClick(hide, Qt::LeftButton);
    QTest::mouseClick(go, Qt::LeftButton);
    // Each counter stands at one, so either control calls its own handler, once, and not the
    // other's.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(acted, 1);

    // On its own card: the title heads it.
    NowCard alone(NVNowItem::resting("YouTube", QDateTime::currentDateTimeUtc()), {}, {}, std::nullopt, false);
    // Two labels again, but now the title and the words, as there is no detail. The title comes
    // first, so the last label is the one that names the site.
    EXPECT_EQ(visible<QLabel>(&alone).size(), 2);
    EXPECT_TRUE(visible<QLabel>(&alone).last()->text().contains("YouTube"));
}

TEST(TodayCardsTest, FeathersLitByTheStreak)
{
    // Streak given, then feathers lit. The count is held between none and the whole row: 9 lights
    // 7, and -2 lights none instead of counting backwards. The unlit ones always make up the rest.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {9, 7}, {-2, 0}};
    for (const auto& [given, lit] : cases) {
        HowDoingCard card({}, given, {});
        EXPECT_EQ(card.findChildren<QWidget*>("feather.lit").size(), lit) << given;
        EXPECT_EQ(card.findChildren<QWidget*>("feather.unlit").size(), HowDoingCard::kFeathers - lit) << given;
    }
    int opened = 0;
    HowDoingCard card({}, 0, [&] { ++opened; });
    // The card is never shown, so no layout sizes it. The click lands in the middle of the widget,
    // so it is given a size first.
    card.resize(400, 200);
    QTest::mouseClick(&card, Qt::LeftButton);
    QTest::keyClick(&card, Qt::Key_Space);
    // One opening from the mouse and one from the space bar, so the card works from the keyboard
    // too.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(card.findChild<QLabel*>("line"), nullptr);
}

TEST(TodayCardsTest, AnUnlitFeatherIsAFaintGreySilhouette)
{
    HowDoingCard card({}, 0, {});
    QWidget* unlit = card.findChild<QWidget*>("feather.unlit");
    ASSERT_TRUE(unlit);
    QImage drawn(unlit->size() * 2, QImage::Format_ARGB32);
    drawn.setDevicePixelRatio(2);
    // A new QImage holds whatever was in memory, and the alpha checks need every untouched pixel
    // to be clear.
    drawn.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which would otherwise fill the frame
    // and count as part of the feather.
    unlit->render(&drawn, {}, {}, QWidget::DrawChildren);
    int seen = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            ++seen;
            // 0.35 * 255 + 1 is 90.25, so an alpha of 90 passes and 91 fails; the 1 leaves room
            // for rounding.
            EXPECT_LE(c.alpha(), 0.35 * 255 + 1) << x << "," << y;
            // Edge pixels, nearly clear, carry too little colour to tell.
            if (c.alpha() >= 24) {
                // Grey means that the three channels lie close together: 120, 124 and 126 are 6
                // apart and pass, one step more fails.
                EXPECT_LE(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}), 6)
                    << x << "," << y;
            }
        }
    // Without this an empty picture would pass, as the checks above look only at pixels that were
    // drawn.
    EXPECT_GT(seen, 50);
}

// On the card as Today shows it, in either look and at twice the text size,
// an unlit feather covers only what the lit one covers: a feather's shape,
// never the square of its frame.
TEST(TodayCardsTest, AnUnlitFeatherHasTheLitFeathersShapeInEveryLook)
{
    // As in the program, every window gets the user's look, a helper window too.
    nvRootEveryWindow();
    // Kept to be put back at the end, since the loops change the look and text size for the whole
    // process.
    const DynamicTypeSize size = NVAppearance::shared().textSize();
    const NVAppearance::Mode mode = NVAppearance::shared().mode();
    const auto drawn = [](QWidget* feather, qreal ratio) {
        QImage out(feather->size() * ratio, QImage::Format_ARGB32);
        out.setDevicePixelRatio(ratio);
        out.fill(Qt::transparent);
        feather->render(&out, {}, {}, QWidget::DrawChildren);
        return out;
    };
    for (const NVAppearance::Mode look : {NVAppearance::Mode::light, NVAppearance::Mode::dark})
        for (const DynamicTypeSize text : {DynamicTypeSize::large, DynamicTypeSize::accessibility2})
            for (const qreal ratio : {1.0, 2.0}) {
                SCOPED_TRACE(std::string(look == NVAppearance::Mode::dark ? "dark" : "light") + " at "
                             + std::to_string(int(text)) + ", ratio " + std::to_string(ratio));
                NVAppearance::shared().setMode(look);
                NVAppearance::shared().setTextSize(text);
                QWidget window;
                nvRoot(&window);
                // A streak of 3 gives lit and unlit feathers on the same card, so the two are
                // compared under the same look, text size and ratio.
                auto* card = new HowDoingCard({}, 3, {}, &window);
                auto* column = new QVBoxLayout(&window);
                column->addWidget(card);
                window.resize(420, column->totalHeightForWidth(420));
                window.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                QWidget* litFeather = card->findChild<QWidget*>("feather.lit");
                QWidget* unlitFeather = card->findChild<QWidget*>("feather.unlit");
                ASSERT_TRUE(litFeather && unlitFeather);
                const QImage lit = drawn(litFeather, ratio), unlit = drawn(unlitFeather, ratio);
                // Only with equal sizes does the same x and y mean the same spot in both feathers.
                ASSERT_EQ(lit.size(), unlit.size());
                int seen = 0, outside = 0;
                for (int y = 0; y < lit.height(); ++y)
                    for (int x = 0; x < lit.width(); ++x) {
                        const int a = qAlpha(unlit.pixel(x, y));
                        seen += a > 0;
                        // An unlit pixel may have 35 % of the lit one's alpha, and 2 more for
                        // rounding. Where the lit feather is solid, 255, the limit is 91.25; where
                        // it is clear, the limit is 2, so an alpha of 3 already counts as outside
                        // the shape.
                        outside += a > qAlpha(lit.pixel(x, y)) * 0.35 + 2;
                    }
                // The number of pixels grows with the square of the ratio: more than 20 are asked
                // for at 1, more than 80 at 2.
                EXPECT_GT(seen, 20 * ratio * ratio);
                EXPECT_EQ(outside, 0) << "of " << seen << " drawn";
                EXPECT_EQ(qAlpha(unlit.pixel(0, 0)), 0) << "a corner of the frame";
                if (ratio == 2)
                    test::saveScreen(&window, QStringLiteral("how-doing-feathers-%1-%2")
                                                  .arg(look == NVAppearance::Mode::dark ? "dark" : "light")
                                                  .arg(text == DynamicTypeSize::large ? 100 : 200), 2);
            }
    NVAppearance::shared().setTextSize(size);
    NVAppearance::shared().setMode(mode);
}

TEST(TodayCardsTest, TodoCardShowsTwoRowsWithOneHairline)
{
    // Each row is a bare label, so counting labels counts rows, plus whatever label the card adds
    // itself.
    const auto row = [](const NVTodoRow&, QWidget* parent) { return new QLabel("row", parent); };
    TodoCard none({}, row);
    // With nothing to do the card still has one label, its own.
    EXPECT_EQ(none.findChildren<QLabel*>().size(), 1);
    const NVTodoRow r = NVTodoRow::notice("n");
    TodoCard three({r, r, r}, row);
    // Three rows are given, but the labels are the card's own and two rows; the third is left out.
    // The single hairline between two rows says the same.
    EXPECT_EQ(three.findChildren<QLabel*>().size(), 3);
    EXPECT_EQ(three.findChildren<NVHairline*>().size(), 1);
}

TEST(TodayCardsTest, TimeRowsDrawBarsAndExtraButtons)
{
    const auto sector = [](NVSector::Key key, NVSector::State state) {
        NVSector s;
        s.key = key;
        s.state = state;
        s.allowanceSeconds = 900;
        return s;
    };
    QStringList extras;
    TodayTimeRows rows([&](const QString& id) { extras << id; });
    rows.setSectors({}, QDateTime::currentDateTimeUtc(), false);
    EXPECT_TRUE(rows.findChildren<NVHairline*>().isEmpty());

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const NVSector yt = sector(NVSector::Key::yt, NVSector::State::open(450));
    const NVSector ig = sector(NVSector::Key::ig, NVSector::State::pending(now.addSecs(600)));
    const NVSector vert = sector(NVSector::Key::vert, NVSector::State::closed());
    // Five sectors go in and three rows come out, as the two hairlines show. The second yt is
    // among those dropped, or there would be two bars.
    rows.setSectors({yt, ig, vert, yt, ig}, now, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows.findChildren<NVHairline*>().size(), 2);
    const QList<TodayBar*> bars = rows.findChildren<TodayBar*>();
    ASSERT_EQ(bars.size(), 1);
    // 450 of the 900 seconds allowed: half the bar.
    EXPECT_DOUBLE_EQ(bars.first()->share(), 0.5);
    auto* extra = rows.findChild<QAbstractButton*>("nv.today.extra.ig");
    // The waiting ig row offers extra time, the closed vert row does not.
    ASSERT_TRUE(extra);
    EXPECT_EQ(rows.findChild<QAbstractButton*>("nv.today.extra.vert"), nullptr);
    EXPECT_EQ(extra->text().toStdString(), "Get extra time") << "the chevron is a symbol, not a character of the label";
    EXPECT_EQ(static_cast<NVButton*>(extra)->trailingSymbol(), "chevron.right");
    QTest::mouseClick(extra, Qt::LeftButton);
    // The handler is told the sector's id, and once for one click.
    EXPECT_EQ(extras, QStringList{"ig"});
    EXPECT_TRUE(rows.findChild<QWidget*>("time.ig")->accessibleName().startsWith("Instagram: "));

    // The pass door sits under the Shorts and Reels row, and only while signed in.
    EXPECT_EQ(rows.findChildren<TodayPassDoor*>().size(), 1);
    EXPECT_TRUE(rows.findChild<QWidget*>("time.vert")->findChild<TodayPassDoor*>());
    // The same three rows as before with only the flag turned off, so the flag alone takes the
    // door away.
    rows.setSectors({yt, ig, vert}, now, false);
    EXPECT_TRUE(rows.findChildren<TodayPassDoor*>().isEmpty());
}

// Late in the evening an area rests until the next morning: every place that
// shows that time shows the bare 24-hour clock, with no day words (English or
// otherwise) inside the localised line.
TEST(TodayCardsTest, ATimeOfTomorrowReadsAsPlainHoursAndMinutesEverywhere)
{
    // The two moments lie on either side of midnight, so a place that adds a day word to times of
    // another date would show it here. The hour of 7 also shows whether the leading zero is kept.
    const QDateTime now(QDate(2026, 12, 30), QTime(23, 33));
    const QDateTime morning(QDate(2026, 12, 31), QTime(7, 5));
    NVSector closed;
    closed.key = NVSector::Key::ig;
    closed.state = NVSector::State::closed();
    closed.allowanceSeconds = 900;
    closed.dayEndsAt = morning;
    // A copy, so that the paid sector differs from the closed one in its state alone.
    NVSector paid = closed;
    paid.state = NVSector::State::paid(morning, 3600);

    NVSectorCard card({paid, {}, {}, NVWalletSlot::hidden(), false});
    NVDoorCard door(NVDoorKind::now, NVDoorStatus::used(morning));
    TodayTimeRows rows({});
    rows.setSectors({closed}, now, false);
    auto* rowValue = rows.findChild<QWidget*>("time.ig")->findChild<QLabel*>("value");
    ASSERT_TRUE(rowValue);

    // The place is printed when a case fails. A line that is absent becomes an empty string, so it
    // fails as a plain mismatch under that name.
    const struct {
        const char* place;
        QString shown;
        QString want;
    } cases[] = {
        {"panel, closed tag", MenuBarPanelFacts::rowValue(closed, now).text, "Closed until 07:05"},
        {"panel, closed line", MenuBarPanelFacts::line(closed, now).value_or(QString()),
         "Instagram is resting until 07:05"},
        {"panel, paid line", MenuBarPanelFacts::line(paid, now).value_or(QString()), "Paid time ends at 07:05"},
        {"sector card, paid line", NVDisplayText::runsPlain(card.line(now).value_or(QList<NVLineText::Run>{})),
         "Paid time ends at 07:05"},
        {"door card, used", door.footerText(now), "Back at 07:05"},
        {"now card, resting", NowCard::words(NVNowItem::resting("Instagram", morning)).text,
         "Instagram is resting until 07:05"},
        {"time row, resting", rowValue->text(), "resting until 07:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown.toStdString(), c.want.toStdString()) << c.place;
}

TEST(TodayCardsTest, ColumnsSideBySideFrom760)
{
    EXPECT_TRUE(TodayLayout::sideBySide(760));
    EXPECT_FALSE(TodayLayout::sideBySide(759));
    // The side column takes 42 % of the width less 24, held between 320 and 400. At 1000 that
    // would be 409.92, so it is cut to 400; at 800 the 325.92 stands as it is; at 760 it would be
    // 309.12 and is raised to 320.
    EXPECT_DOUBLE_EQ(TodayLayout::sideWidth(1000), 400);
    EXPECT_DOUBLE_EQ(TodayLayout::sideWidth(800), (800 - 24) * 0.42);
    EXPECT_DOUBLE_EQ(TodayLayout::sideWidth(760), 320);
}
