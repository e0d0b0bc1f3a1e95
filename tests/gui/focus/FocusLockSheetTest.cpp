// The Focus Lock sheet: the end-time tiles at the moments that matter, in a
// whole-hour zone and across a daylight-saving change; the duration texts;
// and the sheet by keyboard against the engine stand-in, through choosing,
// locking, a refusal and the confirmation.
#include "gui/focus/FocusLockSheet.h"
#include "support/LockTiles.h"
#include "support/Patience.h"

#include "core/protection/GuardState.h"
#include "gui/design/NVAppearance.h"
#include "gui/design/AppFonts.h"
#include "gui/focus/FocusChoiceCard.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/QuobiSheetHead.h"
#include "core/focus/FocusSim.h"
#include "support/Screens.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace nv;
using Phase = FocusLockSheet::Phase;

namespace {

// Tests the sheet on two levels. The end-time tiles and the duration texts are computed by static
// functions, called here with hand-set moments, so those tests need neither window nor engine. The
// other tests build a Sheet, which joins a simulated engine, a GuardState over it, a window and an
// opened sheet. Keys then go in through key(), reaches() waits for the phase they lead to, and
// sent() counts the start requests that went out. A refusal or a slow answer has to be set on the
// simulator before Return is pressed, since that key sends the request.
struct TileCase {
    const char* zone;
    QDate day;
    QTime at;
    // Seconds from the case's own moment to the end of a running lock, or nothing when no lock
    // runs. With 3 * 3600 at 10:02:30 the lock ends at 13:02:30, so 11:05 and 12:05 drop out and
    // 14:05 comes first.
    std::optional<qint64> lockInSeconds;
    QStringList times;
    // The lines under the first and last tile. They stay empty for a case without tiles, where the
    // loop skips them.
    QString firstSub;
    QString lastSub;
};

// Reduces the tiles to their clock texts, so a failed comparison prints the whole row of times at
// once.
QStringList timesOf(const QList<FocusChoice>& tiles)
{
    QStringList out;
    for (const FocusChoice& c : tiles)
        out << c.time;
    return out;
}

} // namespace

TEST(FocusLockSheetTest, TilesAtTheMomentsThatMatter)
{
    const QDate winter(2026, 1, 14);
    const QDate change(2026, 3, 28); // Berlin moves its clocks on at 02:00 the next night
    // Ends land on five-minute steps: an hour after 10:02:30 is 11:02:30, expected as 11:05. The
    // distance is 62.5 minutes, written as 1 h 3 min. The 07:00 tile is absent where an hour tile
    // falls close to it: at 22:50 the eight-hour tile is 06:50, and at 06:40 the first is 07:40.
    // At exactly 07:00 the morning tile means the next day, 24 hours on. A lock of 25 hours
    // outlasts every end, which leaves no tiles.
    const QList<TileCase> cases{
        {"Etc/GMT-1", winter, QTime(10, 2, 30), std::nullopt, {"11:05", "12:05", "14:05", "18:05", "07:00"},
         "in 1\u00a0h 3\u00a0min", "tomorrow · in 20\u00a0h 58\u00a0min"},
        {"Etc/GMT-1", winter, QTime(22, 50), std::nullopt, {"23:50", "00:50", "02:50", "06:50"}, "in 1\u00a0h",
         "tomorrow · in 8\u00a0h"},
        {"Etc/GMT-1", winter, QTime(6, 40), std::nullopt, {"07:40", "08:40", "10:40", "14:40"}, "in 1\u00a0h",
         "in 8\u00a0h"},
        {"Etc/GMT-1", winter, QTime(7, 0), std::nullopt, {"08:00", "09:00", "11:00", "15:00", "07:00"}, "in 1\u00a0h",
         "tomorrow · in 24\u00a0h"},
        {"Etc/GMT-1", winter, QTime(10, 2, 30), 3 * 3600, {"14:05", "18:05", "07:00"}, "in 4\u00a0h 3\u00a0min",
         "tomorrow · in 20\u00a0h 58\u00a0min"},
        {"Etc/GMT-1", winter, QTime(10, 2, 30), 25 * 3600, {}, "", ""},
        // Four hours after 22:50 is 03:50 on the summer clock; the morning sits between two hour tiles.
        {"Europe/Berlin", change, QTime(22, 50), std::nullopt, {"23:50", "00:50", "03:50", "07:00", "07:50"},
         "in 1\u00a0h", "tomorrow · in 8\u00a0h"},
        {"Europe/Berlin", change, QTime(22, 50), 5 * 3600, {"07:00", "07:50"}, "tomorrow · in 7\u00a0h 10\u00a0min",
         "tomorrow · in 8\u00a0h"},
    };
    for (const TileCase& c : cases) {
        const QTimeZone tz(c.zone);
        ASSERT_TRUE(tz.isValid()) << c.zone;
        const QDateTime now(c.day, c.at, tz);
        // addSecs counts elapsed seconds, not clock hours. Five hours after 22:50 on the Berlin
        // night is 04:50 summer time, so the 03:50 tile drops out and 07:00 becomes the first.
        const std::optional<QDateTime> lock =
            c.lockInSeconds ? std::optional<QDateTime>(now.addSecs(*c.lockInSeconds)) : std::nullopt;
        const QList<FocusChoice> tiles = FocusLockSheet::choices(now, lock, tz);
        const std::string label = std::string(c.zone) + " " + c.at.toString().toStdString();
        EXPECT_EQ(timesOf(tiles), c.times) << label;
        // The case with a 25-hour lock ends here, as first() and last() need a list with at least
        // one tile.
        if (tiles.isEmpty())
            continue;
        EXPECT_EQ(tiles.first().sub, c.firstSub) << label;
        EXPECT_EQ(tiles.last().sub, c.lastSub) << label;
        for (int i = 0; i < tiles.size(); ++i) {
            // The id is the position in the list as offered, counted after the earlier ends were
            // dropped. With the three-hour lock 14:05 has id 0, not 2.
            EXPECT_EQ(tiles[i].id, i);
            EXPECT_GT(tiles[i].until, now);
            if (i > 0) {
                // Strictly later, so two tiles with the same end fail as well as two in the wrong
                // order.
                EXPECT_GT(tiles[i].until, tiles[i - 1].until);
            }
        }
    }
    // The spoken tile names the day and the distance in words.
    const QTimeZone tz("Etc/GMT-1");
    const QList<FocusChoice> tiles = FocusLockSheet::choices(QDateTime(winter, QTime(10, 2, 30), tz), std::nullopt, tz);
    EXPECT_EQ(tiles.first().spoken, "11:05, in 1 hour 3 minutes");
    // The day follows the time in the spoken text, while the line under the tile begins with it:
    // "tomorrow · in 20 h 58 min".
    EXPECT_EQ(tiles.last().spoken, "07:00 tomorrow, in 20 hours 58 minutes");
}

TEST(FocusLockSheetTest, DurationTexts)
{
    // Seconds are rounded up to whole minutes: 3601 is just over 60 minutes and becomes 61,
    // written as 1 h 1 min. Negative input counts as zero. A minute part of zero is dropped after
    // an hour, so 7200 is "2 h". The hour forms hold no-break spaces and the minutes-only forms
    // plain ones, so the two must not be mixed up when a text changes.
    const QList<std::tuple<double, QString, QString>> cases{
        {-5, "0 min", "0 minutes"},       {0, "0 min", "0 minutes"},          {1, "1 min", "1 minute"},
        {90, "2 min", "2 minutes"},       {3540, "59 min", "59 minutes"},     {3600, "1\u00a0h", "1 hour"},
        {3601, "1\u00a0h 1\u00a0min", "1 hour 1 minute"}, {3660, "1\u00a0h 1\u00a0min", "1 hour 1 minute"},
        {5400, "1\u00a0h 30\u00a0min", "1 hour 30 minutes"}, {7200, "2\u00a0h", "2 hours"},
    };
    for (const auto& [seconds, shortText, words] : cases) {
        EXPECT_EQ(FocusLockSheet::duration(seconds), shortText) << seconds;
        EXPECT_EQ(FocusLockSheet::durationWords(seconds), words) << seconds;
    }
}

namespace {

// One opened, active sheet over its own simulated engine. A test that loops builds a new one in
// every round, so locks, refusals and handlers from one round do not reach the next.
struct Sheet {
    test::FocusSim s;
    std::unique_ptr<GuardState> state;
    QWidget window;
    FocusLockSheet* sheet = nullptr;

    // A running lock is put in place before the sheet is built, so the sheet opens with it already
    // known. The checks are EXPECT and not ASSERT, because ASSERT returns from the function and a
    // constructor does not allow that.
    explicit Sheet(FocusLockSheet::Options options = {}, std::optional<qint64> lockFor = std::nullopt)
    {
        state = s.installedGuard();
        if (lockFor) {
            // The simulated world takes the end as seconds since the epoch, counted from the
            // simulator's clock and not from the computer's.
            s.world.setFocusUntil(double(s.clock.now().addSecs(*lockFor).toSecsSinceEpoch()));
            state->refresh();
            // The refreshed state may arrive later, so the sheet waits to be built until the state
            // reports an end.
            EXPECT_TRUE(nv::test::waitUntil([&] { return state->focusUntil().has_value(); }, 5000));
        }
        window.resize(900, 760);
        window.show();
        sheet = new FocusLockSheet(*state, std::move(options), &window);
        sheet->open();
        // Qt reports a focus widget only in an active window, and key() sends its presses to that
        // widget.
        QApplication::setActiveWindow(sheet);
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
        QTest::qWait(30);
    }
    // The body runs before the members are destroyed, so the sheet goes while the state it refers
    // to still exists. Deleting it also takes it off the window's list of children, so the window
    // does not delete it again.
    ~Sheet() { delete sheet; }

    // The target is looked up anew for every press, so a key after Tab goes to the widget that Tab
    // moved to. Before anything has the focus the press goes to the sheet itself.
    void key(Qt::Key k)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : sheet;
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // Waits for exactly this phase, for up to ten seconds. If the sheet ends in another phase, the
    // time runs out and the result is false.
    bool reaches(Phase::Kind kind)
    {
        return nv::test::waitUntil([&] { return sheet->phase().kind == kind; }, 10'000);
    }
    int sent() { return s.sent("focus", "start"); }
};

} // namespace

TEST(FocusLockSheetTest, ByKeyboardTabSpaceAndReturnLockAndTheEngineEndIsShown)
{
    Sheet t;
    ASSERT_EQ(t.sheet->tiles().size(), 5);
    // Opening the sheet puts the focus on no tile and picks none, which is why the button is
    // disabled and the first Tab lands on tile 0.
    for (FocusChoiceCard* tile : t.sheet->tiles())
        EXPECT_FALSE(tile->hasFocus());
    EXPECT_FALSE(t.sheet->lockButton()->isEnabled());
    EXPECT_EQ(t.sheet->lockButton()->text(), "Choose a time");

    t.key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), t.sheet->tiles().at(0));
    t.key(Qt::Key_Tab);
    t.key(Qt::Key_Space);
    // Kept as a copy, so the later checks compare with what was offered at the moment of picking.
    const FocusChoice second = t.sheet->shown().at(1);
    ASSERT_EQ(t.sheet->picked(), second);
    EXPECT_TRUE(t.sheet->tiles().at(1)->isSelected());
    EXPECT_FALSE(t.sheet->tiles().at(0)->isSelected());
    EXPECT_EQ(t.sheet->lockButton()->text(), "Lock until " + second.time);
    // The description counts from one: the tile at index 2 is the third of five.
    EXPECT_EQ(t.sheet->tiles().at(2)->accessibleDescription(), "3 of 5. Choose this time.");

    // Meanwhile a longer lock started elsewhere: the engine keeps it and says so.
    const QDateTime longer = second.until.addSecs(45 * 60);
    // The state is not refreshed after this, so the sheet still offers the shorter end and sends
    // it. If the picked end is 12:00, the running lock ends at 12:45, and that later end has to
    // come back.
    t.s.world.setFocusUntil(double(longer.toSecsSinceEpoch()));
    t.key(Qt::Key_Return);
    ASSERT_TRUE(t.reaches(Phase::Kind::locked));
    EXPECT_EQ(t.sent(), 1);
    // The confirmation takes its end from the engine's answer and not from the picked tile; the
    // state must hold the same moment.
    EXPECT_EQ(t.sheet->phase().end, longer);
    EXPECT_EQ(t.state->focusUntil(), longer);
    auto* text = t.sheet->findChild<QLabel*>("nv.focuslock.locked");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->text().contains(FocusLockSheet::hhmm(longer))) << text->text().toStdString();
    EXPECT_TRUE(text->text().contains("this computer"));

    // Return on the confirmation closes it.
    t.key(Qt::Key_Return);
    EXPECT_FALSE(t.sheet->isVisible());
}

TEST(FocusLockSheetTest, KeypadEnterIsReturn)
{
    Sheet t;
    t.key(Qt::Key_Tab);
    t.key(Qt::Key_Space);
    ASSERT_TRUE(t.sheet->picked());
    // Qt gives the keypad's Enter a key code of its own, apart from Return, so handling Return
    // alone would miss it. The press is sent directly because key() passes no modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(t.reaches(Phase::Kind::locked));
    EXPECT_EQ(t.sent(), 1);
}

TEST(FocusLockSheetTest, ARunningLockIsOnlyMadeLonger)
{
    Sheet t({}, 3 * 3600);
    const QDateTime end = *t.state->focusUntil();
    auto* head = t.sheet->findChild<QuobiSheetHead*>();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->title()->text(), "Make Focus Lock longer, until…");
    bool leadNamesTheEnd = false;
    // The lead sentence is searched for among all labels, and one match is enough. The full stop
    // after the time belongs to the text looked for.
    for (QLabel* label : t.sheet->findChildren<QLabel*>())
        leadNamesTheEnd |= label->text().startsWith("Focus Lock is on until " + FocusLockSheet::hhmm(end) + ".");
    EXPECT_TRUE(leadNamesTheEnd);
    // Without this check an empty list would pass the loop below with nothing compared.
    ASSERT_FALSE(t.sheet->shown().isEmpty());
    for (const FocusChoice& c : t.sheet->shown())
        EXPECT_GT(c.until, end);
}

// The sheet offers the lock's own ends at a fixed moment (10:00 UTC): an
// hour, two, four and eight on, and the next 07:00 of this computer's zone
// where it fits; a running lock keeps only the later ones.
TEST(FocusLockSheetTest, TheTilesAreTheHoursOnAndTheNextSevenOClock)
{
    // The times are written in UTC. A lock of three hours from 10:00 ends at 13:00, which removes
    // 11:00 and 12:00.
    const QList<std::pair<std::optional<qint64>, QStringList>> cases{
        {std::nullopt, {"11:00", "12:00", "14:00", "18:00", "07:00"}},
        {3 * 3600, {"14:00", "18:00", "07:00"}},
    };
    for (const auto& [lockFor, wanted] : cases) {
        SCOPED_TRACE(lockFor ? "with a lock for three hours" : "without a lock");
        Sheet t({}, lockFor);
        const std::optional<QDateTime> running = t.state->focusUntil();
        // This check runs in whatever zone the computer has. The exact list is compared only at a
        // UTC offset of zero, since elsewhere the local 07:00 falls on another UTC hour.
        EXPECT_EQ(test::lockTilesFault(t.sheet->shown(), t.s.clock.now(), running).toStdString(), "");
        QStringList hours;
        for (const FocusChoice& c : t.sheet->shown())
            hours << c.until.toUTC().toString(QStringLiteral("HH:mm"));
        // On UTC's clock 07:00 is 21 hours away, far from every hour tile.
        if (QTimeZone::systemTimeZone().offsetFromUtc(t.s.clock.now()) == 0) {
            EXPECT_EQ(hours, wanted);
        }
        EXPECT_EQ(t.sheet->tiles().size(), t.sheet->shown().size());
    }
}

// Each tile's time left ("in 1 h 2 min") stands on one line, whether the
// sheet locks or makes a running lock longer, in two columns (a tile for
// tomorrow morning) or three (the day's hours only), at every text size.
TEST(FocusLockSheetTest, EveryTilesLineStandsOnOneLine)
{
    // The faces the program draws with.
    AppFonts::registerAll();
    struct Case {
        std::optional<qint64> lockFor;
        QTime at; // three and a half minutes past a step: "in 1 h 2 min"
    };
    // At 10:03:30 the first tile is 11:05, 61.5 minutes away and so written as 1 h 2 min. The lock
    // of 58 minutes starts from the simulator's clock, while demoNow sets the moment the sheet
    // counts from.
    const QList<Case> cases{{std::nullopt, QTime(10, 3, 30)}, {58 * 60, QTime(10, 3, 30)}, {std::nullopt, QTime(5, 33, 30)}};
    // The text size is one setting shared by the whole process, so it is remembered here and put
    // back after the loops.
    const DynamicTypeSize before = NVAppearance::shared().textSize();
    for (const DynamicTypeSize size : nvChoices()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << nvLabel(size).toStdString() << (c.lockFor ? ", made longer" : "")
                                            << " at " << c.at.toString().toStdString());
            NVAppearance::shared().setTextSize(size);
            Sheet t({.demoNow = QDateTime(QDate(2026, 3, 5), c.at, QTimeZone::utc())}, c.lockFor);
            ASSERT_FALSE(t.sheet->tiles().isEmpty());
            // Tiles in the same column share their left edge, so the number of different x
            // positions is the number of columns.
            QSet<int> columns;
            for (FocusChoiceCard* tile : t.sheet->tiles())
                columns << tile->x();
            for (FocusChoiceCard* tile : t.sheet->tiles()) {
                const QList<QLabel*> labels = tile->findChildren<QLabel*>();
                ASSERT_EQ(labels.size(), 2);
                QLabel* sub = labels.at(1);
                // In one column a line wider than the sheet wraps: nothing narrower is left.
                if (columns.size() == 1 && QFontMetrics(sub->font()).horizontalAdvance(sub->text()) > sub->width())
                    continue;
                // A label's height may include a little more than its text, so the limit is two
                // lines and not one. With a line spacing of 16 a height of 20 passes, while a
                // wrapped text needs at least 32.
                EXPECT_LT(sub->heightForWidth(sub->width()), 2 * QFontMetrics(sub->font()).lineSpacing())
                    << sub->text().toStdString() << " in " << sub->width() << ", " << columns.size() << " columns";
            }
        }
    }
    NVAppearance::shared().setTextSize(before);
}

TEST(FocusLockSheetTest, ARefusalShowsTheEngineSentenceUntilATileIsPicked)
{
    // demoChoice opens the sheet with the tile at that index already picked, so Return can lock
    // without Tab and Space first.
    Sheet t({.demoChoice = 0});
    ASSERT_TRUE(t.sheet->picked());
    t.s.world.refuseFocusLock(QString("Focus Lock is paused on this account."));
    t.key(Qt::Key_Return);
    ASSERT_TRUE(t.reaches(Phase::Kind::failed));
    auto* failure = t.sheet->findChild<QLabel*>("nv.focuslock.failure");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->isVisibleTo(t.sheet));
    EXPECT_EQ(failure->text(), "Focus Lock is paused on this account.");
    // The pick survives the refusal and the button stays enabled, so the same time can be tried
    // again.
    EXPECT_TRUE(t.sheet->lockButton()->isEnabled());

    t.key(Qt::Key_Tab);
    t.key(Qt::Key_Space);
    EXPECT_EQ(t.sheet->phase().kind, Phase::Kind::choose);
    EXPECT_FALSE(failure->isVisibleTo(t.sheet));
    // Still one request, the refused one: picking a tile clears the failure without asking the
    // engine again.
    EXPECT_EQ(t.sent(), 1);
}

TEST(FocusLockSheetTest, EscapeClosesInEveryPhaseAndALockUnderWayStillLands)
{
    for (const Phase::Kind kind : {Phase::Kind::choose, Phase::Kind::failed, Phase::Kind::locking,
                                   Phase::Kind::locked}) {
        Sheet t({.demoChoice = 2});
        if (kind == Phase::Kind::failed)
            t.s.world.refuseFocusLock(QString("No."));
        if (kind == Phase::Kind::locking)
            t.s.engine.sim().setHandler("focus", "start", [&](const sim::Request& r) {
                // The delay holds the locking phase open long enough to check the button and press
                // Escape. The answer then returns the requested end, which gives the state a lock
                // to learn of.
                QThread::msleep(400);
                return sim::Answer::ok({{"focus", QJsonObject{{"until", r.items.value("until").toDouble()}}}});
            });
        // The sheet opens in the choosing phase, so that round needs no key. The three others
        // start with Return on the tile picked through demoChoice.
        if (kind != Phase::Kind::choose) {
            t.key(Qt::Key_Return);
            ASSERT_TRUE(t.reaches(kind));
        }
        if (kind == Phase::Kind::locking) {
            EXPECT_EQ(t.sheet->lockButton()->text(), "Locking…");
            EXPECT_FALSE(t.sheet->lockButton()->isEnabled());
        }
        t.key(Qt::Key_Escape);
        EXPECT_FALSE(t.sheet->isVisible()) << int(kind);
        if (kind == Phase::Kind::locking) {
            // The sheet is already hidden here. Closing it does not call the request back, so the
            // lock still reaches the state.
            EXPECT_TRUE(nv::test::waitUntil([&] { return t.state->focusUntil().has_value(); }, 5000));
        }
    }
}

TEST(FocusLockSheetTest, Screens)
{
    QWidget board;
    auto* grid = new QHBoxLayout(&board);
    for (const bool dark : {false, true}) {
        for (const Phase::Kind kind : {Phase::Kind::choose, Phase::Kind::locking, Phase::Kind::failed,
                                       Phase::Kind::locked}) {
            Sheet t({.demoChoice = 1});
            nvScope(t.sheet, {.dark = dark, .world = QuobiWorld::free});
            if (kind == Phase::Kind::failed)
                t.s.world.refuseFocusLock(QString("The engine did not answer. Is Norvale running?"));
            if (kind == Phase::Kind::locking)
                t.s.engine.sim().setHandler("focus", "start", [](const sim::Request&) {
                    // Much longer than the 50 ms wait below, so the picture is taken while the
                    // sheet is still locking and before the error arrives.
                    QThread::msleep(1500);
                    return sim::Answer::error("late");
                });
            if (kind != Phase::Kind::choose) {
                t.key(Qt::Key_Return);
                ASSERT_TRUE(t.reaches(kind));
            }
            QTest::qWait(50);
            if (kind == Phase::Kind::choose) {
                // Every tile's sub line stands on one line.
                for (FocusChoiceCard* tile : t.sheet->tiles()) {
                    const QList<QLabel*> labels = tile->findChildren<QLabel*>();
                    ASSERT_EQ(labels.size(), 2);
                    QLabel* sub = labels.at(1);
                    EXPECT_LT(sub->heightForWidth(sub->width()), 2 * QFontMetrics(sub->font()).lineSpacing())
                        << sub->text().toStdString() << " in " << sub->width();
                }
            }
            auto* shot = new QLabel(&board);
            // grab() copies the pixels, so the picture stays on the board after this round's sheet
            // is destroyed.
            shot->setPixmap(t.sheet->grab());
            grid->addWidget(shot, 0, Qt::AlignTop);
        }
    }
    EXPECT_FALSE(test::saveScreen(&board, "focus-lock-sheet").isEmpty());
}
