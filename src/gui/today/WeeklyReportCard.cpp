/*
 * Draws one week of the report and keeps it in step with the desk, the guard state, the stats and
 * the picked language. Their change signals go to redrawSoon, which folds a burst of them into one
 * redraw on a later turn of the event loop. redraw reads the week and its load from the desk,
 * compares them with m_shown and swaps in a new title and body only when something differs; fill
 * makes the body while the account is linked. step moves the desk to another week, asks for it and
 * draws at once, while retry only asks.
 */
#include "gui/today/WeeklyReportCard.h"

#include "core/base/Clock.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "core/today/NVReportWeeks.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVCardTitle.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiWait.h"
#include "gui/mascot/ScenePicture.h"
#include "gui/today/NVFactRow.h"
#include "gui/today/NVNumberNoteLine.h"
#include "gui/today/TodayText.h"

#include <QLabel>
#include <QPainter>
#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace nv {

namespace {

constexpr qreal kPad = 20, kRadius = 14, kStepperMax = 420, kGap = 12, kNoteGap = 8;
constexpr qreal kBestPad = 12, kBestRadius = 16, kBestPicture = 56;

// The proud mascot beside the best day, on the soft blue of the free world.
class BestDayCard : public QWidget {
public:
    BestDayCard(const QString& day, qint64 totalMinutes, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("nv.weekly.best"));
        auto* row = nvHStack(kGap, {kBestPad, kBestPad, kBestPad, kBestPad}, this);
        auto* picture = new ScenePicture(QStringLiteral("quobi_07_proud"), ScenePicture::ContentMode::fit, this);
        picture->setFixedSize(int(kBestPicture), int(kBestPicture));
        row->addWidget(picture, 0, Qt::AlignVCenter);
        // The formatter is given seconds, so the minutes are multiplied by 60: 95 minutes go in as
        // 5700.
        const QString text =
            nv::tr(QStringLiteral("mac.weekly.best"), NVReportWeeks::dayLabel(day), NVFormat::duration(double(totalMinutes) * 60));
        row->addWidget(TodayText::callout(text, this, NVRoleKey::text), 1, Qt::AlignVCenter);
        setAccessibleName(text);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The colour is looked up at each paint instead of being stored, so a repaint is enough to
        // follow a changed environment.
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        NVSurface::fill(p, QRectF(rect()), kBestRadius, env.resolve(env.quobiColors.softBlue));
    }
};

} // namespace

WeeklyReportCard::WeeklyReportCard(GuardState& state, WeekReportDesk& desk, StatsDesk& stats, QWidget* parent)
    : QWidget(parent), m_state(state), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.weekly"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::plain, kPad, kRadius, false, this);
    outer->addWidget(card);
    m_column = card->content();
    m_column->setSpacing(0);

    m_stepper = new QWidget(card);
    m_stepper->setMaximumWidth(int(kStepperMax));
    auto* pair = new NVEqualColumns(2, 0, kGap, 1, m_stepper);
    // The gap below the buttons belongs to the stepper itself, so it disappears with it when the
    // account is not linked.
    pair->setContentsMargins(0, 0, 0, int(kGap));
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, true};
    m_older = new NVButton(nv::tr(QStringLiteral("mac.weekly.older")), style, m_stepper);
    m_older->setObjectName(QStringLiteral("nv.weekly.older"));
    m_newer = new NVButton(nv::tr(QStringLiteral("mac.weekly.newer")), style, m_stepper);
    m_newer->setObjectName(QStringLiteral("nv.weekly.newer"));
    pair->addWidget(m_older);
    pair->addWidget(m_newer);
    // The target week is read at the moment of the click, so the connection stays right as redraw
    // moves m_olderWeek and m_newerWeek.
    connect(m_older, &QAbstractButton::clicked, this, [this] { step(m_olderWeek); });
    connect(m_newer, &QAbstractButton::clicked, this, [this] { step(m_newerWeek); });

    // Title, body and note start as empty widgets that hold their places in the column. redraw
    // swaps them through replaceWidget, which needs the old widget to be in the layout, so they
    // must be added before the first redraw.
    m_title = new QWidget(card);
    m_body = new QWidget(card);
    m_column->addWidget(m_title);
    // No alignment flag: the pair fills its 420 points (or the card) from the leading edge.
    m_column->addWidget(m_stepper);
    m_column->addWidget(m_body);
    m_column->addSpacing(int(kNoteGap));
    m_note = new QWidget(card);
    m_column->addWidget(m_note);

    connect(&m_desk, &WeekReportDesk::changed, this, &WeeklyReportCard::redrawSoon);
    connect(&m_state, &GuardState::changed, this, &WeeklyReportCard::redrawSoon);
    connect(&stats, &StatsDesk::changed, this, &WeeklyReportCard::redrawSoon);
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, &WeeklyReportCard::redrawSoon);
    // The card is not visible yet, so this draws what the desk already holds and asks for nothing;
    // the first showEvent does the asking.
    redraw();
}

void WeeklyReportCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a minimised window being restored;
    // only a show made by the program itself asks the desk.
    if (!event->spontaneous())
        m_desk.refresh(m_state, Clock::now());
}

void WeeklyReportCard::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the page gives up the height held while stepping, but minimising the window does
    // not. It takes effect at the next redraw, because stepRoom is part of what m_shown compares.
    if (!event->spontaneous())
        m_stepRoom = 0;
}

void WeeklyReportCard::redrawSoon()
{
    // The desk tells of a change while it is being asked; draw once the ask is over.
    if (m_soon)
        return;
    m_soon = true;
    // The wait also protects the try-again button: it lives in the body that redraw deletes, so
    // its click must return before the drawing starts. Having the card as the timer's context
    // drops the call if the card is destroyed first.
    QTimer::singleShot(0, this, [this] { redraw(); });
}

// The argument is m_olderWeek or m_newerWeek itself, passed by reference, and redraw overwrites
// both. Read it before the redraw, as here. Drawing straight from the click is possible because
// the stepper's buttons are kept and not rebuilt.
void WeeklyReportCard::step(const std::optional<QString>& to)
{
    if (!to)
        return;
    const QDateTime now = Clock::now();
    // Measured before the week changes, while the old body still stands. Stepping away from bodies
    // 300, 240 and 360 high holds 300, then 300, then 360.
    m_stepRoom = std::max(m_stepRoom, m_body->height());
    m_desk.setChosen(*to);
    // Recorded before the redraw, so the week check at its end sees no change and does not ask the
    // desk a second time. The refresh comes first so that the drawing shows the load as it is
    // after the ask.
    m_week = m_desk.week(now);
    m_desk.refresh(m_state, now);
    redraw();
}

void WeeklyReportCard::retry()
{
    // A moment far ahead would pass the pacing but ask for that moment's week.
    m_desk.refresh(m_state, Clock::now(), false);
}

void WeeklyReportCard::redraw()
{
    // Cleared at the start, so a change signalled by the refresh further down can schedule another
    // drawing.
    m_soon = false;
    // One moment serves the whole drawing, so the list of weeks, the shown week and its label
    // cannot fall on different sides of a week's end.
    const QDateTime now = Clock::now();
    const QTimeZone tz = m_desk.timeZone();
    const QStringList weeks = NVReportWeeks::available(now, tz, m_desk.historyDays());
    const QString week = m_desk.week(now);
    const QString label = NVReportWeeks::label(week, tz, now);
    const bool linked = m_state.account().linked;
    // Every poll of the state asks for a drawing: the title and body are made
    // again only when what they show changed, and a focused control keeps the focus.
    Shown shown{linked, label, linked ? m_desk.load(week) : WeekReportDesk::Load{}, QuobiLocale::current(), m_stepRoom};
    // On the first pass m_shown is empty, so title and body are made at least once. While the
    // account is not linked the load stays at its default, and changes to the desk's load then
    // cause no rebuild.
    const bool fresh = m_shown != shown;
    m_shown = std::move(shown);
    // Held in an optional so that it exists only when widgets will be replaced. It is made before
    // the first swap and lives to the end of the function, after the last one.
    std::optional<NVFocusKeeper> keeper;
    if (fresh)
        keeper.emplace(this);

    auto* title = fresh ? new NVCardTitle(TodayText::page(QStringLiteral("settings.weekly")), std::nullopt,
                                  linked ? std::optional<QString>(label) : std::nullopt, this) : nullptr;
    if (title) {
        // replaceWidget hands back the old layout item and leaves the old widget alive, so each
        // needs its own delete. The body and the note are swapped the same way.
        delete m_column->replaceWidget(m_title, title);
        delete m_title;
        m_title = title;
    }

    // The list runs from newest to oldest. With the middle one of three weeks shown, at is 1,
    // older is index 2 and newer is index 0. A week that is not in the list gives -1, and both
    // buttons are disabled.
    const qsizetype at = weeks.indexOf(week);
    m_olderWeek = at >= 0 && at + 1 < weeks.size() ? std::optional<QString>(weeks[at + 1]) : std::nullopt;
    m_newerWeek = at > 0 ? std::optional<QString>(weeks[at - 1]) : std::nullopt;
    // The buttons outlive every redraw, so their words are set again each time to follow a change
    // of language.
    m_older->setText(nv::tr(QStringLiteral("mac.weekly.older")));
    m_newer->setText(nv::tr(QStringLiteral("mac.weekly.newer")));
    m_older->setEnabled(m_olderWeek.has_value());
    m_newer->setEnabled(m_newerWeek.has_value());
    // A disabled button keeps its focus policy, so Tab still reaches it and reads out why.
    m_older->setAccessibleDescription(nv::tr(m_olderWeek ? QStringLiteral("mac.weekly.olderHint") : QStringLiteral("mac.weekly.oldestHint")));
    m_newer->setAccessibleDescription(nv::tr(m_newerWeek ? QStringLiteral("mac.weekly.newerHint") : QStringLiteral("mac.weekly.currentHint")));
    m_older->setToolTip(m_older->accessibleDescription());
    m_newer->setToolTip(m_newer->accessibleDescription());
    m_stepper->setVisible(linked);

    if (!fresh) {
    } else if (linked) {
        // The load is read from m_shown because the local copy has been moved from by now.
        fill(m_shown->load, label);
    } else {
        auto* body = new QWidget(this);
        auto* column = nvVStack(0, {}, body);
        QLabel* signIn = TodayText::callout(nv::tr(QStringLiteral("mac.weekly.signIn")), body, NVRoleKey::text2);
        signIn->setObjectName(QStringLiteral("nv.weekly.signIn"));
        column->addWidget(signIn);
        delete m_column->replaceWidget(m_body, body);
        delete m_body;
        m_body = body;
    }

    // The note depends on the shared budget, which is not part of Shown, so it has a check of its
    // own. m_noteShared starts empty, which makes the first pass create the note.
    const bool shared = linked && m_state.sharedBudget();
    if (m_noteShared != shared) {
        auto* note = new NVNumberNoteLine(NVFigure::weeklyReport, shared, this);
        delete m_column->replaceWidget(m_note, note);
        delete m_note;
        m_note = note;
        m_noteShared = shared;
    }
    setAccessibleName(TodayText::page(QStringLiteral("settings.weekly")));

    // Catches a week that changed without a step, for instance because time moved on. A hidden
    // card does not ask here, since showEvent will, but it still records the week below.
    if (linked && week != m_week && isVisible()) {
        m_week = week;
        m_desk.refresh(m_state, now);
    }
    m_week = week;
}

// Chooses one of four bodies, and the order matters. Anything unfinished or without an outcome
// shows the wait, a report that is really there shows the figures, and a failure shows its message
// with a retry button. Whatever is left, including a report outcome that carries no report, shows
// the line about the engine.
void WeeklyReportCard::fill(const WeekReportDesk::Load& load, const QString& label)
{
    auto* body = new QWidget(this);
    auto* column = nvVStack(0, {}, body);
    using L = WeekReportDesk::Load::Kind;
    using O = NVWeeklyReportOutcome::Kind;
    if (load.kind != L::done || !load.outcome) {
        QuobiWait::Options options;
        options.compact = true;
        options.onRetry = [this] { retry(); };
        auto* wait = new QuobiWait(nv::tr(QStringLiteral("mac.weekly.reading"), label), options, body);
        wait->setObjectName(QStringLiteral("nv.weekly.loading"));
        column->addWidget(wait);
    } else if (load.outcome->kind == O::report && load.outcome->report) {
        const NVWeeklyReport& report = *load.outcome->report;
        const QList<Row> rows = Row::rows(report);
        for (qsizetype i = 0; i < rows.size(); ++i)
            column->addWidget(new NVFactRow(rows[i].label, rows[i].value, rows[i].spoken, rows[i].money,
                                            i == rows.size() - 1, body));
        if (report.bestDay) {
            column->addSpacing(int(kGap));
            column->addWidget(new BestDayCard(report.bestDay->day, report.bestDay->totalMinutes, body));
        }
        if (load.outcome->email) {
            column->addSpacing(int(kGap));
            QLabel* note = TodayText::callout(load.outcome->email->line(), body, NVRoleKey::text2);
            note->setObjectName(QStringLiteral("nv.weekly.email"));
            column->addWidget(note);
        }
    } else if (load.outcome->kind == O::failed) {
        column->setSpacing(8);
        QLabel* message = TodayText::callout(load.outcome->message, body, NVRoleKey::text2);
        message->setObjectName(QStringLiteral("nv.weekly.failed"));
        column->addWidget(message);
        auto* again = new NVButton(nv::tr(QStringLiteral("common.try_again")),
                                   {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::regular, false}, body);
        again->setObjectName(QStringLiteral("nv.weekly.tryAgain"));
        // Its words line up with the message above.
        again->setLabelLeading(true);
        connect(again, &QAbstractButton::clicked, this, [this] { retry(); });
        // Made without a parent because addLayout below takes it over; the stretch keeps the
        // button at its own width on the leading edge.
        auto* row = nvHStack(0, {});
        row->addWidget(again);
        row->addStretch(1);
        column->addLayout(row);
    } else {
        QLabel* needs = TodayText::callout(nv::tr(QStringLiteral("mac.weekly.needsEngine")), body, NVRoleKey::text2);
        needs->setObjectName(QStringLiteral("nv.weekly.needsEngine"));
        column->addWidget(needs);
    }
    // While the person steps through the weeks the card never gets shorter,
    // so a page scrolled down to it stays where it was.
    body->setMinimumHeight(m_stepRoom);
    // The new body is swapped in only once it is complete, and m_body must point to it before the
    // next step measures its height.
    delete m_column->replaceWidget(m_body, body);
    delete m_body;
    m_body = body;
}

} // namespace nv
