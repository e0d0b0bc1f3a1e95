/*
 * Shows the progress page and keeps it current by rebuilding rather than updating. Changes in the
 * state, the statistics or the language, and a new minute on the clock, lead to a single queued
 * redraw, which builds a fresh widget tree from one snapshot of the figures and swaps it for the
 * old one. The story card and the weekly report are created once and outlive these swaps: the
 * story is moved into each new tree, the report sits below it. A timer asks for fresh statistics
 * while the page is shown.
 */
#include "gui/today/ProgressContent.h"

#include "gui/mascot/ProgressStoryCard.h"

#include "core/base/Clock.h"
#include "core/growth/HouseAdsDesk.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "core/today/ProgressWords.h"
#include "core/todaydesks/ProgressFacts.h"
#include "core/todaydesks/StatsDesk.h"
#include "core/todaydesks/TodayFacts.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVKPIRow.h"
#include "gui/display/NVStreakGrid.h"
#include "gui/display/NVWeekBars.h"
#include "gui/growth/HouseAdCard.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVCardTitle.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVSentence.h"
#include "gui/kit/NVSplitLayout.h"
#include "gui/kit/NVStack.h"
#include "gui/today/NVFactRow.h"
#include "gui/today/NVNumberNoteLine.h"
#include "gui/today/TodayText.h"
#include "gui/today/WeeklyReportCard.h"

#include <QLabel>
#include <QShowEvent>

namespace nv {

namespace {

constexpr qreal kPad = 20, kRadius = 14, kPlotHeight = 118, kTrendHeight = 72, kStreakMax = 440;
constexpr qreal kShareIcon = 14, kShareGap = 8;

using ProgressWords::texts;

// A card of the page: its parts in one column, read out as one group under `label`.
NVCard* card(const QString& name, const QString& label, bool fillHeight, QWidget* parent)
{
    auto* c = new NVCard(NVCardStyle::plain, kPad, kRadius, fillHeight, parent);
    c->setObjectName(name);
    c->setAccessibleName(label);
    c->content()->setSpacing(0);
    return c;
}

using TodayText::callout;

} // namespace

ProgressContent::ProgressContent(GuardState& state, StatsDesk& stats, WeekReportDesk& reports, QWidget* parent)
    : QWidget(parent), m_state(state), m_stats(stats)
{
    setObjectName(QStringLiteral("nv.progress"));
    m_column = nvVStack(0, {}, this);
    // It has no place in a layout yet; the redraw at the end of the constructor gives it one.
    m_story = new ProgressStoryCard(state, this);
    m_drawn = new QWidget(this);
    m_column->addWidget(m_drawn);
    m_report = new WeeklyReportCard(state, reports, stats, this);
    m_report->setObjectName(QStringLiteral("report"));
    m_column->addWidget(m_report);
    m_column->addSpacing(int(kGap));
    m_column->addStretch(1);

    // Only the interval is set here; the timer starts when the page is shown.
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ProgressContent::ask);
    connect(&m_state, &GuardState::changed, this, &ProgressContent::redrawSoon);
    connect(&m_stats, &StatsDesk::changed, this, &ProgressContent::redrawSoon);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &ProgressContent::redrawSoon);
    redraw();
}

// Spontaneous events come from the window system, such as a window being restored. They are
// ignored here and in hideEvent() alike, so minimising neither stops the timer nor causes an extra
// request on return.
void ProgressContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_refresh.isActive())
        return;
    // Asked at once, because the timer's first tick comes only after a full interval.
    ask();
    m_refresh.start();
}

void ProgressContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_refresh.stop();
}

void ProgressContent::ask()
{
    const QDateTime now = Clock::now();
    // If the refresh reports a change, that queues a redraw too; redrawSoon() merges it with the
    // one for a new minute below.
    m_stats.refresh(m_state, now);
    // The minutes legend says what time today counts up to: a new minute draws
    // it again. Everything else redraws when its store says it changed, so a
    // page shown again within the minute keeps what it has.
    if (now.toSecsSinceEpoch() / 60 != m_drawnMinute)
        redrawSoon();
}

// Gathers a burst of changes into one redraw. It runs from the event loop, not inside the signal
// that asked for it, which matters because redraw() deletes the widgets that were showing.
void ProgressContent::redrawSoon()
{
    if (m_soon)
        return;
    m_soon = true;
    // With this object as the timer's context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { redraw(); });
}

void ProgressContent::redraw()
{
    // Cleared before the drawing starts, so a change reported while it runs queues another redraw
    // instead of being lost.
    m_soon = false;
    // One time and one summary serve the whole redraw, so the cards and the key figures cannot
    // disagree, for example on either side of midnight.
    const QDateTime now = Clock::now();
    // Whole minutes since the epoch: drawn at second 125 this is 2; ask() at second 179 still
    // finds 2 and queues nothing of its own, at 180 it finds 3 and does.
    m_drawnMinute = now.toSecsSinceEpoch() / 60;
    const std::optional<NVStatsSummary> summary = m_stats.summary();
    const ProgressFacts facts(ProgressFacts::Source::of(m_state, summary), summary, now, QuobiLocale::current());

    auto* drawn = new QWidget(this);
    auto* column = nvVStack(0, {}, drawn);

    const ProgressFacts::Title title = facts.title();
    QList<NVSentence::Run> runs;
    for (const ProgressFacts::Run& r : facts.sentence())
        runs << (r.strong ? NVSentence::Run::strong(r.text) : NVSentence::Run::plain(r.text));
    // An empty italic part is passed as no part at all.
    auto* header = new NVPageHeader(facts.eyebrow(), title.plain,
                                    title.italic.isEmpty() ? std::nullopt : std::optional<QString>(title.italic),
                                    NVSentence::make(runs), shareButton(drawn), drawn);
    header->setObjectName(QStringLiteral("nv.page.header"));
    column->addWidget(header);
    // The mascot's tiles keep their open sheet while the page is drawn again around them.
    m_story->setParent(drawn);
    column->addWidget(m_story);
    column->addSpacing(int(kGap));
    // Changing a widget's parent hides it, so it has to be shown again.
    m_story->show();
    auto* houseAd = new HouseAdCard(HouseAdsDesk::shared(), {}, drawn);
    houseAd->setObjectName(QStringLiteral("nv.progress.houseAd"));
    column->addWidget(houseAd);

    auto* kpis = new NVKPIRow(TodayFacts(m_state, now, summary).kpis(), kBreakpoint, {}, drawn);
    kpis->setObjectName(QStringLiteral("nv.progress.kpis"));
    column->addWidget(kpis);
    column->addSpacing(int(kKPIGap));
    column->addWidget(split(minutesCard(facts), streakCard(facts), QStringLiteral("charts")));
    column->addSpacing(int(kGap));
    column->addWidget(split(focusCard(facts), weekCard(facts), QStringLiteral("week")));
    column->addSpacing(int(kGap));

    // The new tree takes over the old one's position, above the report. replaceWidget() hands back
    // the old layout item, which the caller must delete; that does not delete the widget, hence
    // the second delete.
    delete m_column->replaceWidget(m_drawn, drawn);
    delete m_drawn;
    m_drawn = drawn;
}

QWidget* ProgressContent::shareButton(QWidget* parent)
{
    auto* share = new NVButton(nv::tr(QStringLiteral("weekly.share")),
                               {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular}, parent);
    share->setObjectName(QStringLiteral("nv.progress.share"));
    share->setLeadingSymbol(symbolOf(NVIconKind::share, false), kShareIcon, kShareGap);
    share->setAccessibleName(nv::tr(QStringLiteral("weekly.share")));
    share->setAccessibleDescription(nv::tr(QStringLiteral("growth.mac.card.hint")));
    share->setToolTip(nv::tr(QStringLiteral("growth.mac.card.help")));
    // The handler is read at the press, not when the button is built, so it may be set or changed
    // later; while it is unset a press does nothing.
    connect(share, &QAbstractButton::clicked, this, [this] {
        if (m_onShare)
            m_onShare();
    });
    return share;
}

// The holder and both cards start out as children of the page. The layouts they are added to give
// them new parents, the cards under the holder and the holder under the new tree, so they are
// deleted with that tree at the next redraw.
QWidget* ProgressContent::split(QWidget* main, QWidget* side, const QString& name)
{
    auto* holder = new QWidget(this);
    holder->setObjectName(name);
    auto* layout = new NVSplitLayout({kBreakpoint, kSideWidth, kGap, false, false}, holder);
    layout->addWidget(main);
    layout->addWidget(side);
    return holder;
}

QWidget* ProgressContent::minutesCard(const ProgressFacts& facts)
{
    const QString language = facts.language();
    const QString title = nv::tr(QStringLiteral("streak.minutes"));
    NVCard* c = card(QStringLiteral("nv.progress.minutes"), title, false, this);
    QVBoxLayout* col = c->content();
    col->addWidget(new NVCardTitle(title, std::nullopt,
                                   ProgressWords::say(QStringLiteral("mac.prog.minutes.eyebrow"), texts({facts.weekRange()}),
                                                      QStringLiteral("%1$@ · each sector has its own limit"), language),
                                   c));
    col->addWidget(new NVWeekBars(facts.weekRows(), kPlotHeight, c));
    col->addSpacing(12);
    // Takes the time from the facts rather than the clock, so the text names the moment the bars
    // were drawn for.
    col->addWidget(callout(ProgressWords::say(QStringLiteral("mac.prog.minutes.legend"), texts({NVFormat::hhmm(facts.now())}),
                                              QStringLiteral("Solid = within the limit · hatched above the dashed line = "
                                                             "over it, with the word “over”. Today counts up to now (%1$@)."),
                                              language),
                           c));
    col->addSpacing(8);
    col->addWidget(new NVNumberNoteLine(NVFigure::progressMinutes, facts.sharedNote(), c));
    return c;
}

QWidget* ProgressContent::streakCard(const ProgressFacts& facts)
{
    const QString title = nv::tr(QStringLiteral("weekly.streak"));
    NVCard* c = card(QStringLiteral("nv.progress.streak"), title, false, this);
    // Read once, so the number of days in the heading and the spoken text of the squares describe
    // the same grid.
    const NVStatsGrid grid = facts.grid();
    c->content()->addWidget(new NVCardTitle(
        title, std::nullopt,
        ProgressWords::say(QStringLiteral("mac.prog.lastDays"), texts({QString::number(grid.days.size())}),
                           QStringLiteral("last %1$@ days"), facts.language()),
        c));
    auto* squares = new NVStreakGrid(facts.streakDays(), facts.streakSummary(), grid.spoken(), c);
    nvAddCapped(c->content(), squares, kStreakMax);
    return c;
}

QWidget* ProgressContent::focusCard(const ProgressFacts& facts)
{
    const QString language = facts.language();
    NVCard* c = card(QStringLiteral("nv.progress.focus"),
                     ProgressWords::say(QStringLiteral("mac.prog.focus.a11y"), {}, QStringLiteral("Focus score by day"), language),
                     true, this);
    const QList<qint64> scores = facts.focusByDay();
    // At least one day is named: with no scores yet the plural form is chosen for 1, not 0.
    c->content()->addWidget(new NVCardTitle(
        nv::tr(QStringLiteral("weekly.score")), std::nullopt,
        // A count of days: the catalog's plural forms, also in English.
        QuobiLocale::text(QStringLiteral("mac.prog.focus.eyebrow"),
                          {QuobiStrings::Arg::number(std::max<qsizetype>(1, scores.size()))}, language),
        c));
    // A trend needs two points. With none or one the summary is written out as text; from two on
    // the same summary goes to the trend widget instead.
    if (scores.size() < 2) {
        QLabel* summary = callout(facts.focusSummary(), c);
        summary->setObjectName(QStringLiteral("nv.progress.focusSummary"));
        c->content()->addWidget(summary);
    } else {
        auto* trend = new NVFocusTrend(scores, facts.focusSummary(), kTrendHeight, c);
        trend->setObjectName(QStringLiteral("nv.progress.focusTrend"));
        c->content()->addWidget(trend);
    }
    // Takes up height beyond the card's parts, so they stay at the top when the card beside it is
    // taller.
    c->content()->addStretch(1);
    return c;
}

QWidget* ProgressContent::weekCard(const ProgressFacts& facts)
{
    const QString language = facts.language();
    NVCard* c = card(QStringLiteral("nv.progress.week"),
                     ProgressWords::say(QStringLiteral("mac.prog.week.a11y"), {}, QStringLiteral("This week, in numbers"), language),
                     true, this);
    c->content()->addWidget(new NVCardTitle(nv::tr(QStringLiteral("streak.thisWeek")), std::nullopt, facts.weekRange(), c));
    // With 3 days counted and 2 of them within the limit, the row reads 2 out of 7, since the
    // larger of 3 and 7 is used.
    const ProgressFacts::Within w = facts.withinThisWeek();
    // Always out of the whole week, even early in it.
    const qint64 outOf = std::max<qint64>(w.counted, 7);
    const QString blocked = QString::number(facts.source().blockedWeek);
    struct Fact {
        QString label, value, spoken;
    };
    // Rows are collected before any widget is made, because a row must know when it is built
    // whether it is the last.
    QList<Fact> rows{{nv::tr(QStringLiteral("mac.weekly.daysWithin")), nv::tr(QStringLiteral("mac.weekly.xOfY"), w.within, outOf),
                      nv::tr(QStringLiteral("mac.weekly.xOfYDays"), w.within, outOf)},
                     {nv::tr(QStringLiteral("mac.weekly.refused")), blocked,
                      nv::tr(QStringLiteral("mac.weekly.refusedSpoken"), facts.source().blockedWeek)}};
    // Without a best day the row is left out rather than shown empty.
    if (const std::optional<QString> best = facts.bestDay())
        rows.append({nv::tr(QStringLiteral("mac.weekly.bestDay")), *best, *best});
    const QString versus = facts.weekVersusLast();
    rows.append({nv::tr(QStringLiteral("progress.vsLast.mac")), versus, versus});
    // With a best day there are four rows and index 3 goes without a rule; without one there are
    // three and it is index 2.
    for (qsizetype i = 0; i < rows.size(); ++i)
        c->content()->addWidget(
            new NVFactRow(rows[i].label, rows[i].value, rows[i].spoken, false, i == rows.size() - 1, c));
    c->content()->addStretch(1);
    return c;
}

} // namespace nv
