/*
 * Exercises NVSectorCard and NVAlwaysClosedStrip at one fixed moment, T0, with sectors whose end
 * times are offsets from it. Some tests read the card's answers and labels state by state; others
 * draw it in light, dark and larger text and measure or save the pixels. Methods such as line,
 * foot and barFraction take the moment as an argument, while the drawn labels get theirs from the
 * fake clock, so that clock must exist before a card is built. Where a picture is saved, the check
 * is that saving gave a result, not that the image looks right.
 */
#include "gui/display/NVSectorCard.h"

#include "DisplayShots.h"
#include "core/display/NVSectorAdapter.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "gui/design/QuobiColors.h"
#include "gui/display/NVAlwaysClosedStrip.h"
#include "gui/display/NVDisplayText.h"
#include "gui/display/NVDoorCard.h"
#include "gui/display/NVDoorPair.h"
#include "gui/kit/NVScope.h"
#include "support/FakeClock.h"
#include "support/TextSizeLooks.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QMap>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace nv {
namespace {

using Key = NVSector::Key;
using State = NVSector::State;

// Noon UTC, so the offsets used here stay within one UTC day: the largest, at(36000), is 22:00.
const QDateTime T0 = QDateTime::fromSecsSinceEpoch(1'773'144'000, Qt::UTC);
QDateTime at(double s) { return T0.addMSecs(qint64(s * 1000)); }

// The default allowance of 900 seconds is 15 minutes; the expected bar fractions and the 15:00 in
// the foot are worked out from it.
NVSector sector(Key key, State state, double allowance = 900)
{
    NVSector s;
    s.key = key;
    s.state = state;
    s.allowanceSeconds = allowance;
    return s;
}

NVDoorPairStatus doors()
{
    return {NVDoorStatus::available(tr(QStringLiteral("door.1.tag"))),
            NVDoorStatus::available(tr(QStringLiteral("door.2.tag"), QStringLiteral("2")))};
}

QString labelText(const QWidget& card, const char* name)
{
    // isVisibleTo asks whether the label would show once the card does, so the card need not be on
    // screen. A missing label and a hidden one both give the placeholder, which keeps either from
    // passing for an empty text.
    auto* label = card.findChild<QLabel*>(QString::fromLatin1(name));
    return label && label->isVisibleTo(&card) ? label->text() : QStringLiteral("<none>");
}

TEST(NVSectorCardTest, FiguresAndBars)
{
    test::FakeClock clock(T0);
    struct Row {
        const char* name;
        NVSector sector;
        QString figure;
        std::optional<QString> unit;
        double fraction;
    };
    NVSector door = sector(Key::ig, State::door(NVDoorKind::now, at(90), 0));
    // Open time is rounded up to whole minutes: 61 seconds gives 2, and 2000 seconds, 33.3
    // minutes, gives 34. The bar is the time left over the allowance, held between 0 and 1, so
    // 2000 / 900 becomes 1 and -4 becomes 0; an allowance of 0 also gives 0. Paid and door figures
    // count minutes and seconds without turning to hours, hence 100:00. A door's bar divides by
    // the door's own length, 90 / 180 = 0.5, and stays at 0 when that length is 0.
    const std::vector<Row> rows{
        {"61 seconds left", sector(Key::yt, State::open(61)), QStringLiteral("2"),
         tr(QStringLiteral("unit.minLeft"), qint64(2)), 61.0 / 900},
        {"nothing left", sector(Key::yt, State::open(-4)), QStringLiteral("0"),
         tr(QStringLiteral("unit.minLeft"), qint64(0)), 0},
        {"more than the allowance", sector(Key::yt, State::open(2000)), QStringLiteral("34"),
         tr(QStringLiteral("unit.minLeft"), qint64(34)), 1},
        {"no allowance", sector(Key::yt, State::open(60), 0), QStringLiteral("1"),
         tr(QStringLiteral("unit.minLeft"), qint64(1)), 0},
        {"closed", sector(Key::yt, State::closed()), QStringLiteral("0"), tr(QStringLiteral("unit.minLeft"), qint64(0)), 0},
        {"paid, 100 minutes", sector(Key::ig, State::paid(at(6000), 6000)), QStringLiteral("100:00"),
         tr(QStringLiteral("today.paid")), 1},
        {"door without a length", door, QStringLiteral("01:30"), std::nullopt, 0},
        {"door half gone", sector(Key::yt, State::door(NVDoorKind::now, at(90), 180)), QStringLiteral("01:30"),
         std::nullopt, 0.5},
        {"door past its end", sector(Key::yt, State::door(NVDoorKind::later, at(-5), 120)), QStringLiteral("00:00"),
         std::nullopt, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NVSectorCard card({row.sector, {}, {}, NVWalletSlot::hidden(), false});
        EXPECT_EQ(labelText(card, "figure"), row.figure);
        EXPECT_EQ(card.unitText(), row.unit);
        EXPECT_DOUBLE_EQ(card.barFraction(T0), row.fraction);
    }
    // The paid countdown ticks every second.
    NVSectorCard paid({sector(Key::ig, State::paid(at(599), 600)), {}, {}, NVWalletSlot::hidden(), false});
    // 599 seconds left is 9 * 60 + 59. Asked for one second later, the same card gives 598, so the
    // figure follows the moment passed in and not the one the card was built at.
    EXPECT_EQ(paid.figureText(T0), u"09:59");
    EXPECT_EQ(paid.figureText(at(1)), u"09:58");
}

TEST(NVSectorCardTest, LinesFeetAndActions)
{
    test::FakeClock clock(T0);
    // With 300 of 900 seconds left, the line opens with that 05:00, while the foot names the full
    // allowance, 15:00, and the day's end, at(3600).
    NVSector open = sector(Key::yt, State::open(300), 900);
    open.dayEndsAt = at(3600);
    open.sharedDevices = 3;
    open.adjustNote = QStringLiteral("15 + 5 today");
    NVSectorCard card({open, doors(), 2, NVWalletSlot::hidden(), false});
    const QString line = NVDisplayText::runsPlain(*card.line(T0));
    EXPECT_TRUE(line.startsWith(u"05:00 ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith(u" \u00B7 15 + 5 today"));
    EXPECT_EQ(card.foot(T0), tr(QStringLiteral("mac.sector.backTo"), QStringLiteral("15:00"), NVFormat::hhmm(at(3600)))
                                 + tr(QStringLiteral("mac.sector.shared"), QStringLiteral("3")));
    EXPECT_FALSE(card.showsActions()) << "an open sector never shows its doors";
    EXPECT_EQ(card.findChild<NVDoorPair*>(), nullptr);

    // With one device the shared part falls away, and without a day end the foot switches to the
    // startsFirst text, so the whole foot is that one string.
    NVSector one = open;
    one.sharedDevices = 1;
    one.dayEndsAt.reset();
    EXPECT_EQ(NVSectorCard({one, {}, {}, NVWalletSlot::hidden(), false}).foot(T0),
              tr(QStringLiteral("mac.sector.startsFirst")));

    NVSector closed = sector(Key::yt, State::closed());
    NVSectorCard closedCard({closed, doors(), 2, NVWalletSlot::hidden(), false});
    EXPECT_TRUE(closedCard.showsCage());
    EXPECT_NE(closedCard.findChild<NVDoorPair*>(), nullptr);
    const auto runs = *closedCard.line(T0);
    EXPECT_EQ(std::count_if(runs.begin(), runs.end(), [](const NVLineText::Run& r) { return r.bold; }), 1)
        << "only the first allowance is bold";
    // A closed site with no doors and a hidden wallet slot has no actions to show, while the
    // closed short-video sector below has them with the same empty inputs.
    EXPECT_FALSE(NVSectorCard({closed, {}, {}, NVWalletSlot::hidden(), false}).showsActions());
    EXPECT_TRUE(NVSectorCard({sector(Key::vert, State::closed(), 120), {}, {}, NVWalletSlot::hidden(), false}).showsActions())
        << "short videos show the wallet offer without doors";

    NVSector lock = sector(Key::ig, State::focusLock(at(1800)));
    EXPECT_EQ(NVSectorCard({lock, {}, {}, NVWalletSlot::hidden(), false}).foot(T0),
              tr(QStringLiteral("mac.sector.focusFoot")));
    // Deep focus takes away the foot that the ordinary lock has and puts the end time, at(1800),
    // into the line.
    lock.deepFocus = true;
    NVSectorCard deep({lock, {}, {}, NVWalletSlot::hidden(), false});
    EXPECT_FALSE(deep.foot(T0));
    EXPECT_EQ(NVDisplayText::runsPlain(*deep.line(T0)),
              tr(QStringLiteral("deep.activeTitle"), NVFormat::hhmm(at(1800))));

    // Bold values and outside texts reach the label escaped.
    NVSector markup = sector(Key::yt, State::open(60));
    markup.adjustNote = QStringLiteral("<b>x</b>");
    NVSectorCard escaped({markup, {}, {}, NVWalletSlot::hidden(), false});
    EXPECT_TRUE(labelText(escaped, "line").contains(u"&lt;b&gt;x&lt;/b&gt;"));

    EXPECT_EQ(NVSectorCard({sector(Key::vert, State::open(60), 120), {}, {}, NVWalletSlot::hidden(), false})
                  .findChild<QLabel*>(QStringLiteral("line")),
              nullptr);
}

TEST(NVSectorCardTest, ScreenshotEveryStateInLightAndDark)
{
    test::FakeClock clock(T0);
    AppFonts::registerAll();
    NVWalletSlot wallet = NVWalletSlot::use(QStringLiteral("₹30"), QStringLiteral("₹500"));
    struct Shot {
        const char* caption;
        NVSector sector;
        std::optional<NVDoorPairStatus> doors;
        NVWalletSlot wallet;
    };
    NVSector running = sector(Key::yt, State::open(420));
    running.dayEndsAt = at(5 * 3600);
    running.adjustNote = QStringLiteral("15 + 5 today");
    NVSector low = sector(Key::ig, State::open(40), 600);
    low.dayEndsAt = at(3600);
    NVSector blocked = sector(Key::yt, State::closed());
    blocked.dayEndsAt = at(7200);
    // The sector and its second door in the list below are both given at(330), so the times in the
    // picture agree.
    NVSector pending = sector(Key::ig, State::pending(at(330)), 600);
    NVSector door = sector(Key::yt, State::door(NVDoorKind::now, at(95), 180));
    door.dayEndsAt = at(7200);
    NVSector paid = sector(Key::ig, State::paid(at(1140), 1800), 600);
    NVSector lock = sector(Key::yt, State::focusLock(at(2700)));
    lock.allDevices = false;
    NVSector vertOpen = sector(Key::vert, State::open(80), 120);
    NVSector vertClosed = sector(Key::vert, State::closed(), 120);
    const std::vector<Shot> shots{
        {"not started", sector(Key::yt, State::open(900)), {}, wallet},
        {"running, adjusted", running, {}, wallet},
        {"low", low, {}, wallet},
        {"blocked", blocked, doors(), wallet},
        {"pass pending", pending,
         NVDoorPairStatus{NVDoorStatus::used(at(36000)), NVDoorStatus::pending(at(330))}, wallet},
        {"door open", door, {}, wallet},
        {"paid window", paid, {}, wallet},
        {"focus lock", lock, {}, wallet},
        {"short videos, open", vertOpen, {}, wallet},
        {"short videos, closed", vertClosed, {}, NVWalletSlot::message(QStringLiteral("Top up to open it with money."))},
    };
    // The cards are made inside the builder with the column as their parent, which then owns them,
    // so each call gets a set of its own and no widget is shared between the two appearances.
    std::unique_ptr<QWidget> sheet(test::lightAndDark(420, [&](QVBoxLayout* stack, QWidget* column) {
        for (const Shot& s : shots) {
            stack->addWidget(test::galleryCaption(QString::fromUtf8(s.caption), column));
            stack->addWidget(new NVSectorCard({s.sector, s.doors, 2, s.wallet, false}, {}, column));
        }
        stack->addWidget(test::galleryCaption(QStringLiteral("always closed"), column));
        stack->addWidget(new NVAlwaysClosedStrip(2, column));
    }));
    EXPECT_FALSE(test::saveAt2x(sheet.get(), QStringLiteral("sector-cards")).isEmpty());
}

// The extra-time sheet, the one place the card is shown, lays it across its
// 560-pixel body with the rest of the row below it.
TEST(NVSectorCardTest, EveryTextSizeCutsNoLineInAnyState)
{
    test::FakeClock clock(T0);
    // The note, the day end and the three devices give both the line and the foot their extra
    // parts, so this case puts long text under test.
    NVSector running = sector(Key::yt, State::open(420));
    running.dayEndsAt = at(5 * 3600);
    running.adjustNote = QStringLiteral("15 + 5 today");
    running.sharedDevices = 3;
    NVSector blocked = sector(Key::yt, State::closed());
    blocked.dayEndsAt = at(7200);
    const NVWalletSlot wallet = NVWalletSlot::use(QStringLiteral("₹30"), QStringLiteral("₹500"));
    struct Case {
        // Joined into the name handed to faultsInEveryLook, as in sector-card-look-running, and
        // printed with a failure, so each case needs its own.
        const char* name;
        NVSector sector;
        std::optional<NVDoorPairStatus> doors;
        NVWalletSlot wallet;
    };
    const std::vector<Case> cases{
        {"running", running, {}, NVWalletSlot::hidden()},
        {"blocked", blocked, doors(), wallet},
        {"pending", sector(Key::ig, State::pending(at(330)), 600),
         NVDoorPairStatus{NVDoorStatus::used(at(36000)), NVDoorStatus::pending(at(330))}, wallet},
        {"focus-lock", sector(Key::yt, State::focusLock(at(2700))), {}, NVWalletSlot::hidden()},
        {"vert-closed", sector(Key::vert, State::closed(), 120), {},
         NVWalletSlot::message(QStringLiteral("Top up to open it with money."))},
    };
    for (const Case& c : cases) {
        const QStringList faults = test::faultsInEveryLook(
            [&](QWidget* window) {
                return new NVSectorCard({c.sector, c.doors, 2, c.wallet, true}, {}, window);
            },
            560, QStringLiteral("sector-card-look-") + QLatin1String(c.name));
        EXPECT_TRUE(faults.isEmpty()) << c.name << ":\n" << faults.join(u'\n').toStdString();
    }
}

// On a door card as drawn, the rows a fill's colour covers, and the rows
// inside that fill's middle that something else (its text) is drawn on.
struct Fill {
    int height = 0, ink = 0;
};
Fill drawnFill(NVDoorCard* door, const Color& color)
{
    const QImage shot = door->grab().toImage();
    // Resolved in the door's own environment, since one Color can give different pixels in light
    // and dark. The match below is exact, so blended edge pixels do not count as fill.
    const QRgb fill = NVViewEnv::of(door).resolve(color).rgb();
    // Grows to the bounding box of the matching pixels; another patch of the same colour on the
    // card would stretch it.
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == fill)
                box |= QRect(x, y, 1, 1);
    // These start crossed over, so that the first ink row sets both. For a fill on rows 10 to 29,
    // top starts at 29 and bottom at 9. Text on rows 15 to 22 then gives 22 - 15 + 1 = 8 rows of
    // ink, and no text gives 9 - 29 + 1 = -19, which the return turns into 0.
    int top = box.bottom(), bottom = box.top() - 1;
    // Only the middle half of the width, less 3 rows at the top and bottom, is searched, so that
    // corners and edges are not taken for text.
    const QRect middle = box.adjusted(box.width() / 4, 3, -box.width() / 4, -3);
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            if (shot.pixel(x, y) != fill) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {box.height(), std::max(0, bottom - top + 1)};
}

// A closed site's card, with its cage and doors, in a window at the default
// text size and at twice it: every text grows, the big figure only to its cap.
TEST(NVSectorCardTest, EveryTextGrowsWithTheTextSize)
{
    test::FakeClock clock(T0);
    AppFonts::registerAll();
    NVSector blocked = sector(Key::yt, State::closed());
    blocked.dayEndsAt = at(7200);
    struct Drawn {
        QMap<QString, double> points;
        // Pixel rows measured on each door: the height of the footer's fill under the footer text,
        // and the badge's ink under the door's name.
        QMap<QString, int> chips;
    };
    const auto draw = [&](DynamicTypeSize size) {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        auto* card = new NVSectorCard({blocked, doors(), 2, NVWalletSlot::hidden(), false}, {}, &window);
        card->setFixedWidth(560);
        column->addWidget(card);
        nvRoot(&window, size);
        window.resize(560, 900);
        window.show();
        // The first pass lays the card out at this text size, and only then is heightForWidth
        // asked for the height it needs. The second pass settles the layout at that height, so the
        // doors are not grabbed while squeezed or stretched.
        QCoreApplication::processEvents();
        window.resize(560, window.heightForWidth(560));
        QCoreApplication::processEvents();
        Drawn d;
        for (const QLabel* label : card->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                d.points[label->objectName().isEmpty() ? label->text() : label->objectName()] = label->font().pointSizeF();
        for (NVDoorCard* door : card->findChildren<NVDoorCard*>()) {
            d.chips[door->footerText(T0)] = drawnFill(door, QuobiColors::free.surface2).height;
            d.chips[door->name()] = drawnFill(door, QuobiColors::free.softBlue).ink; // the badge's numeral
        }
        return d;
    };
    const Drawn normal = draw(DynamicTypeSize::large);
    const Drawn twice = draw(DynamicTypeSize::accessibility2);
    // Unnamed labels are keyed by their text, so this also demands the same wording at both sizes.
    // It has to hold before the ratio loop, where a missing key would read as 0.
    ASSERT_EQ(normal.points.keys(), twice.points.keys());
    // Without these expected labels the ratio loop could pass over an empty or shrunken set.
    for (const QString& text : {blocked.name(), tr(QStringLiteral("free.shield.title"), blocked.name()),
                                tr(QStringLiteral("free.shield.line")), QStringLiteral("unit"), QStringLiteral("line")})
        EXPECT_TRUE(normal.points.contains(text)) << text.toStdString();
    for (auto it = normal.points.cbegin(); it != normal.points.cend(); ++it) {
        // A 13-point label, for example, must come out between 25.35 and 26.65 points, a ratio of
        // 1.95 to 2.05, while a 40-point figure stops near 52.
        const double cap = it.key() == u"figure" ? 1.3 : 2.0;
        EXPECT_NEAR(twice.points.value(it.key()) / it.value(), cap, 0.05) << it.key().toStdString();
    }
    // Two doors with two entries each. Two doors with the same footer text would share a key and
    // fail here.
    ASSERT_EQ(normal.chips.size(), 4);
    ASSERT_EQ(normal.chips.keys(), twice.chips.keys());
    // A chip is its text's line and a fixed padding, so it grows by well over
    // a third; a badge's numeral grows as its text does.
    for (auto it = normal.chips.cbegin(); it != normal.chips.cend(); ++it)
        EXPECT_GT(twice.chips.value(it.key()), 1.4 * it.value())
            << it.key().toStdString() << ": " << it.value() << " then " << twice.chips.value(it.key());
}

TEST(NVSectorCardTest, AlwaysClosedFootnote)
{
    // Zero and one have sentences of their own; -2 takes the plural one and shows that the number
    // is printed as given, without clamping.
    EXPECT_EQ(NVAlwaysClosedStrip::footnote(0), u"Not for minutes, not for money. No tries today.");
    EXPECT_EQ(NVAlwaysClosedStrip::footnote(1), u"Not for minutes, not for money. 1 try today; it did not play.");
    EXPECT_EQ(NVAlwaysClosedStrip::footnote(-2), u"Not for minutes, not for money. -2 tries today; none of them played.");
    NVAlwaysClosedStrip strip(0);
    EXPECT_TRUE(strip.accessibleName().startsWith(u"Shorts, Reels and TikTok. Closed, always. Not for minutes"));

    // Wide, then narrower: the heading drops to two rows, then to three lines.
    std::unique_ptr<QWidget> sheet(new QWidget);
    auto* rows = nvVStack(0, {}, sheet.get());
    // The left alignment below lets the 380 and 260 sheets keep their own widths; without it the
    // column could stretch them to the widest row and hide the narrow layouts.
    for (int width : {560, 380, 260}) {
        rows->addWidget(test::lightAndDark(width, [&](QVBoxLayout* stack, QWidget* column) {
            stack->addWidget(new NVAlwaysClosedStrip(width == 560 ? 0 : 1, column));
        }), 0, Qt::AlignLeft);
    }
    EXPECT_FALSE(test::saveAt2x(sheet.get(), QStringLiteral("always-closed")).isEmpty());
}

} // namespace
} // namespace nv
