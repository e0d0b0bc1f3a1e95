#include "gui/focus/FocusLockSheet.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/focus/EngineFocusLock.h"
#include "core/focus/FocusLockAnswer.h"
#include "core/kit/NVWaitStep.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "gui/design/NV.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/QuobiTokens.h"
#include "gui/display/NVDisplayText.h"
#include "gui/focus/FocusChoiceCard.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVKeyPress.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"
#include "gui/kit/QuobiSheetHead.h"
#include "gui/kit/QuobiWait.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

constexpr qint64 kStepSeconds = 300;
constexpr qint64 kMorningMinAway = 3600;
constexpr qint64 kMorningClear = 1800;
constexpr qint64 kDaySeconds = 86400;

// The next multiple of five minutes counted from 1970, or the instant itself when on one.
QDateTime toStep(const QDateTime& t)
{
    const qint64 step = kStepSeconds * 1000;
    const qint64 ms = t.toMSecsSinceEpoch();
    const qint64 rest = ((ms % step) + step) % step;
    return QDateTime::fromMSecsSinceEpoch(rest == 0 ? ms : ms + (step - rest), QTimeZone::utc());
}

// 07:00 on the day of `now`, the next one when that is not later than now.
QDateTime nextMorning(const QDateTime& now, const QTimeZone& tz)
{
    const QDate day = now.toTimeZone(tz).date();
    QDateTime morning(day, QTime(7, 0), tz);
    if (!morning.isValid())
        morning = now;
    if (morning <= now) {
        const QDateTime next(day.addDays(1), QTime(7, 0), tz);
        morning = next.isValid() ? next : morning.addSecs(kDaySeconds);
    }
    return morning.toUTC();
}

struct Minutes {
    qint64 h = 0;
    qint64 r = 0;
};

Minutes minutesOf(double seconds)
{
    const double m = std::ceil(seconds / 60.0);
    const qint64 whole = m >= 1 && m < 9.2e18 ? qint64(m) : 0;
    return {whole / 60, whole % 60};
}

NVTextStyle smallCallout()
{
    NVTextStyle s = NV::Typography::callout;
    s.size = 12;
    return s;
}

} // namespace

QList<FocusChoice> FocusLockSheet::choices(const QDateTime& now, const std::optional<QDateTime>& currentEnd,
                                           const QTimeZone& tz)
{
    QList<QDateTime> candidates;
    for (const int h : hours)
        candidates << toStep(now.addSecs(qint64(h) * 3600));
    const QDateTime morning = nextMorning(now, tz);
    if (now.secsTo(morning) >= kMorningMinAway) {
        const bool crowded = std::any_of(candidates.begin(), candidates.end(), [&](const QDateTime& c) {
            return std::abs(c.msecsTo(morning)) < kMorningClear * 1000;
        });
        if (!crowded)
            candidates << morning;
    }
    QList<QDateTime> kept;
    for (const QDateTime& c : candidates)
        if (now.msecsTo(c) <= kDaySeconds * 1000 && (!currentEnd || c > *currentEnd))
            kept << c;
    std::sort(kept.begin(), kept.end());

    QList<FocusChoice> out;
    const QDate today = now.toTimeZone(tz).date();
    for (const QDateTime& d : kept) {
        if (!out.isEmpty() && out.last().until == d)
            continue;
        const double s = double(now.msecsTo(d)) / 1000.0;
        FocusChoice c;
        c.id = int(out.size());
        c.until = d;
        c.time = hhmm(d, tz);
        const bool sameDay = d.toTimeZone(tz).date() == today;
        c.sub = sameDay ? trEn(QStringLiteral("focusLock.inDuration"), QStringLiteral("in %1$@"), duration(s))
                        : trEn(QStringLiteral("focusLock.tomorrowIn"), QStringLiteral("tomorrow · in %1$@"), duration(s));
        c.spoken = sameDay ? trEn(QStringLiteral("focusLock.spoken"), QStringLiteral("%1$@, in %2$@"), c.time,
                                  durationWords(s))
                           : trEn(QStringLiteral("focusLock.spokenTomorrow"), QStringLiteral("%1$@ tomorrow, in %2$@"),
                                  c.time, durationWords(s));
        out << c;
    }
    return out;
}

QString FocusLockSheet::hhmm(const QDateTime& date, const QTimeZone& tz)
{
    return date.toTimeZone(tz).toString(QStringLiteral("HH:mm"));
}

QString FocusLockSheet::duration(double seconds)
{
    const Minutes m = minutesOf(seconds);
    const QString h = QString::number(m.h), r = QString::number(m.r);
    if (m.h == 0)
        return trEn(QStringLiteral("deep.clockM"), QStringLiteral("%1$@ min"), r);
    if (m.r == 0)
        return trEn(QStringLiteral("focus.h"), QStringLiteral(u"%1$@\u00a0h"), h);
    return trEn(QStringLiteral("deep.clockH"), QStringLiteral(u"%1$@\u00a0h %2$@\u00a0min"), h, r);
}

QString FocusLockSheet::durationWords(double seconds)
{
    const Minutes m = minutesOf(seconds);
    const QString minutes = m.r == 1
        ? trEn(QStringLiteral("mac.cat.min1"), QStringLiteral("%1$@ minute"), QStringLiteral("1"))
        : trEn(QStringLiteral("mac.cat.minN"), QStringLiteral("%1$@ minutes"), QString::number(m.r));
    if (m.h == 0)
        return minutes;
    const QString hoursWord = m.h == 1
        ? trEn(QStringLiteral("mac.cat.hour1"), QStringLiteral("%1$@ hour"), QStringLiteral("1"))
        : trEn(QStringLiteral("mac.cat.hourN"), QStringLiteral("%1$@ hours"), QString::number(m.h));
    return m.r == 0 ? hoursWord : hoursWord + u' ' + minutes;
}

FocusLockSheet::FocusLockSheet(GuardState& state, Options options, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, options.whole, options.onMeasure, new QWidget, new QWidget, new QWidget,
                 parent)
    , m_state(state)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("nv.focuslock"));
    setAccessibleName(trEn(QStringLiteral("mac.focusLock"), QStringLiteral("Focus Lock")));
    // The window list and the window manager name the sheet as a reader does.
    setWindowTitle(accessibleName());
    nvFill(this, NVRoleKey::canvas);
    nvScope(this, {.world = QuobiWorld::free});
    auto column = [](QWidget* w, int spacing) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(spacing);
        return l;
    };
    m_head = column(headPart(), 0);
    m_body = column(bodyPart(), 16);
    m_foot = column(footPart(), 12);

    m_choices = choices(m_options.demoNow.value_or(Clock::now()), currentEnd());
    if (m_options.demoChoice && *m_options.demoChoice >= 0 && *m_options.demoChoice < m_choices.size())
        m_chosen = m_choices.at(*m_options.demoChoice);
    buildChoose();
    connect(&m_state, &GuardState::changed, this, &FocusLockSheet::updateHead);
}

std::optional<QDateTime> FocusLockSheet::currentEnd() const
{
    const std::optional<QDateTime>& until = m_state.focusUntil();
    return until && *until > Clock::now() ? until : std::nullopt;
}

void FocusLockSheet::clear()
{
    for (QVBoxLayout* part : {m_head, m_body, m_foot})
        nvEmptyLater(part);
    m_tiles.clear();
}

void FocusLockSheet::updateHead()
{
    if (m_phase.kind == Phase::Kind::locked)
        return;
    nvEmptyLater(m_head);
    const std::optional<QDateTime> end = currentEnd();
    const QString title = end ? trEn(QStringLiteral("mac.focusLock.longerTitle"), QStringLiteral("Make Focus Lock longer, until…"))
                              : trEn(QStringLiteral("focusLock.title"), QStringLiteral("Lock everything until…"));
    const QString chip = end ? trEn(QStringLiteral("mac.focusLock.eyebrowOn"), QStringLiteral("Focus Lock · on"))
                             : trEn(QStringLiteral("mac.focusLock"), QStringLiteral("Focus Lock"));
    m_head->addWidget(new QuobiSheetHead(QStringLiteral("quobi_24_sleepy"), title, std::nullopt, chip, 64, headPart()));
    if (!m_lead)
        return;
    // A build without accounts has no wallet to close.
    const bool wallet = m_state.walletRuns();
    if (end && !wallet)
        m_lead->setText(nv::tr(QStringLiteral("mac.focusLock.onText.noWallet"), NVFormat::hhmm(*end)));
    else if (end)
        m_lead->setText(trEn(QStringLiteral("mac.focusLock.onText"),
                             QStringLiteral("Focus Lock is on until %1$@. It can't be ended early; you can only make "
                                            "it longer. No free minutes and no wallet until then."),
                             NVFormat::hhmm(*end)));
    else if (m_state.sharedBudget())
        m_lead->setText(trEn(QStringLiteral("focusLock.leadAll"),
                             QStringLiteral("YouTube, Instagram, Shorts and Reels, and your block list close on all your "
                                            "devices at once. No free minutes and no wallet until then. You cannot end "
                                            "it early.")));
    else if (!wallet)
        m_lead->setText(nv::tr(QStringLiteral("mac.focusLock.leadMac.noWallet")));
    else
        m_lead->setText(trEn(QStringLiteral("mac.focusLock.leadMac"),
                             QStringLiteral("YouTube, Instagram, Shorts and Reels, and your block list close on this "
                                            "computer at once. No free minutes and no wallet until then. You cannot end "
                                            "it early.")));
    m_lead->setAccessibleName(m_lead->text());
}

int FocusLockSheet::tileColumns(const QList<FocusChoiceCard*>& tiles)
{
    // As many columns as tiles, at most three; fewer where a tile's line
    // would not fit its column ("tomorrow · in 20 h 58 min" stays one line),
    // keeping room for the body's scroll bar, which tall tiles bring on.
    const qreal grid = kWidth - 2 * kPadding - 2 * kTileInset
                       - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int columns = std::clamp(int(tiles.size()), 1, 3);
    for (const FocusChoiceCard* tile : tiles) {
        const QList<QLabel*> lines = tile->findChildren<QLabel*>();
        for (; columns > 1; --columns) {
            const qreal room = NVEqualColumns::columnWidth(columns, grid, kTileGap) - 2 * kTilePadH;
            bool fits = true;
            for (const QLabel* line : lines)
                fits = fits && QFontMetricsF(line->font()).horizontalAdvance(line->text()) <= room;
            if (fits)
                break;
        }
    }
    return columns;
}

FocusChoiceCard* FocusLockSheet::tileFor(const FocusChoice& choice, int count, QWidget* parent)
{
    auto* tile = new FocusChoiceCard(true, 8, parent);
    tile->setObjectName(QStringLiteral("nv.focuslock.tile%1").arg(choice.id));
    tile->setMinimumHeight(76 + int(FocusChoiceCard::kLip));
    tile->content()->setContentsMargins(int(kTilePadH), 12, int(kTilePadH), 12 + int(FocusChoiceCard::kLip));
    tile->content()->setSpacing(4);
    QLabel* time = NVDisplayText::mascotLabel(QuobiTokens::Typography::numberLg, NVRoleKey::text, false, tile,
                                              TextLanguage::chosen);
    time->setText(choice.time);
    QLabel* sub = NVDisplayText::productLabel(smallCallout(), NVRoleKey::text2, true, tile);
    sub->setText(choice.sub);
    for (QLabel* l : {time, sub}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        tile->content()->addWidget(l);
    }
    tile->content()->addStretch(1);
    tile->setAccessibleName(choice.spoken);
    tile->setAccessibleDescription(trEn(QStringLiteral("mac.focusLock.tileHint"),
                                        QStringLiteral("%1$@ of %2$@. Choose this time."), choice.id + 1, count));
    connect(tile, &QAbstractButton::clicked, this, [this, choice] { pick(choice); });
    return tile;
}

void FocusLockSheet::buildChoose()
{
    clear();
    auto* lead = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, bodyPart());
    m_lead = lead;
    m_body->addWidget(lead);
    updateHead();

    auto* grid = new QWidget(bodyPart());
    grid->setObjectName(QStringLiteral("nv.focuslock.tiles"));
    grid->setAccessibleName(trEn(QStringLiteral("focusLock.choicesName"), QStringLiteral("Lock until")));
    // Its one-column height at the narrowest would otherwise set the scrolling body's least height.
    grid->setMinimumHeight(1);
    const int n = int(m_choices.size());
    for (const FocusChoice& c : m_choices)
        m_tiles << tileFor(c, n, grid);
    auto* columns = new NVEqualColumns(tileColumns(m_tiles), 360, kTileGap, 1, grid);
    columns->setContentsMargins(int(kTileInset), int(kTileInset), int(kTileInset), int(kTileInset));
    for (FocusChoiceCard* tile : std::as_const(m_tiles))
        columns->addWidget(tile);
    m_body->addWidget(grid);

    auto* failure = new QWidget(footPart());
    auto* failureRow = new QHBoxLayout(failure);
    failureRow->setContentsMargins(0, 0, 0, 0);
    failureRow->setSpacing(8);
    failureRow->addWidget(new NVStateGlyph(NVStateGlyphKind::warning, 12, failure), 0, Qt::AlignTop);
    m_failureText = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text, true, failure);
    m_failureText->setObjectName(QStringLiteral("nv.focuslock.failure"));
    failureRow->addWidget(m_failureText, 1);
    m_failure = failure;
    m_foot->addWidget(failure);

    QuobiWait::Options wait;
    wait.compact = true;
    wait.language = NVLanguage::current();
    auto* waiting = new QuobiWait(NVWaitSteps::line(NVWaitStep::focusLock, NVLanguage::current()), wait, footPart());
    waiting->setObjectName(QStringLiteral("nv.focuslock.wait"));
    m_wait = waiting;
    m_foot->addWidget(waiting);

    auto* buttons = new QWidget(footPart());
    auto* row = new NVEqualColumns(2, 320, 12, 1, buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* cancel = new NVButton(trEn(QStringLiteral("common.cancel"), QStringLiteral("Cancel")),
                                {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, buttons);
    cancel->setObjectName(QStringLiteral("cancel"));
    nvSheetMeasure(cancel, QStringLiteral("cancel"));
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    auto* lockButton = new NVButton(QString(), {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, buttons);
    lockButton->setObjectName(QStringLiteral("main"));
    nvSheetMeasure(lockButton, QStringLiteral("main"));
    connect(lockButton, &QAbstractButton::clicked, this, [this] {
        if (m_chosen)
            lock(*m_chosen);
    });
    m_lockButton = lockButton;
    row->addWidget(cancel);
    row->addWidget(lockButton);
    m_buttons = buttons;
    m_foot->addWidget(buttons);

    QLabel* note = NVDisplayText::productLabel(smallCallout(), NVRoleKey::text3, true, footPart());
    note->setText(trEn(QStringLiteral("focusLock.instant"),
                       QStringLiteral("Locking is instant. It ends by itself at the time you choose.")));
    m_foot->addWidget(note);
    updateChoose();
}

void FocusLockSheet::updateChoose()
{
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setSelected(m_chosen && m_chosen->id == m_choices.at(i).id);
    const bool locking = m_phase.kind == Phase::Kind::locking;
    m_failure->setVisible(m_phase.kind == Phase::Kind::failed);
    m_failureText->setText(m_phase.text);
    m_failureText->setAccessibleName(m_phase.text);
    m_wait->setVisible(locking);
    m_buttons->setEnabled(!locking);
    if (!m_chosen) {
        m_lockButton->setText(trEn(QStringLiteral("focus.chooseTime"), QStringLiteral("Choose a time")));
        m_lockButton->setAccessibleDescription(
            trEn(QStringLiteral("focusLock.chooseFirst"), QStringLiteral("Choose a time first.")));
        m_lockButton->setEnabled(false);
    } else {
        m_lockButton->setText(locking ? trEn(QStringLiteral("mac.focusLock.locking"), QStringLiteral("Locking…"))
                                      : trEn(QStringLiteral("focus.lockUntil"), QStringLiteral("Lock until %1$@"),
                                             m_chosen->time));
        m_lockButton->setAccessibleDescription(
            trEn(QStringLiteral("mac.focusLock.lockHint"), QStringLiteral("Locks at once. It can't be ended early.")));
        m_lockButton->setEnabled(true);
    }
    m_lockButton->setAccessibleName(m_lockButton->text());
    refit();
}

void FocusLockSheet::buildLocked(const QDateTime& end)
{
    clear();
    m_lead = nullptr;
    const QString clock = NVFormat::hhmm(end);
    m_head->addWidget(new QuobiSheetHead(QStringLiteral("quobi_24_sleepy"),
                                         trEn(QStringLiteral("focusBlock.title"), QStringLiteral("Locked until %1$@."), clock),
                                         std::nullopt,
                                         trEn(QStringLiteral("mac.focusLock.eyebrowOn"), QStringLiteral("Focus Lock · on")),
                                         64, headPart()));
    QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, bodyPart());
    text->setObjectName(QStringLiteral("nv.focuslock.locked"));
    const QString left = duration(double(Clock::now().msecsTo(end)) / 1000.0);
    text->setText(m_state.sharedBudget()
                      ? trEn(QStringLiteral("mac.focusLock.lockedAllText"),
                             QStringLiteral("YouTube, Instagram, Shorts and Reels, and your block list are closed on all "
                                            "your devices until %1$@, in %2$@. It can't be ended early."),
                             clock, left)
                      : trEn(QStringLiteral("mac.focusLock.lockedMacText"),
                             QStringLiteral("YouTube, Instagram, Shorts and Reels, and your block list are closed on "
                                            "this computer until %1$@, in %2$@. It can't be ended early."),
                             clock, left));
    text->setAccessibleName(text->text());
    m_body->addWidget(text);
    auto* done = new NVButton(trEn(QStringLiteral("common.done"), QStringLiteral("Done")),
                              {NVButtonStyle::Kind::primary, NVButtonStyle::Size::touch, true}, footPart());
    done->setObjectName(QStringLiteral("main"));
    nvSheetMeasure(done, QStringLiteral("main"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    m_foot->addWidget(done);
    m_doneButton = done;
    done->setFocus();
    refit();
}

void FocusLockSheet::setPhase(Phase phase)
{
    const bool wasLocked = m_phase.kind == Phase::Kind::locked;
    m_phase = std::move(phase);
    if (m_phase.kind == Phase::Kind::locked)
        buildLocked(m_phase.end);
    else if (wasLocked)
        buildChoose();
    else
        updateChoose();
}

void FocusLockSheet::pick(const FocusChoice& choice)
{
    m_chosen = choice;
    if (m_phase.kind == Phase::Kind::failed)
        setPhase({});
    else if (m_phase.kind != Phase::Kind::locked)
        updateChoose();
}

void FocusLockSheet::lock(const FocusChoice& choice)
{
    if (m_phase.kind == Phase::Kind::locking || m_phase.kind == Phase::Kind::locked)
        return;
    setPhase({Phase::Kind::locking, {}, {}});
    // The answer is the protection store's to note even when the sheet has gone.
    QPointer<FocusLockSheet> self(this);
    GuardState* state = &m_state;
    const QDateTime asked = choice.until;
    inBackground(state, [asked] { return Engine::startFocus(asked); }, [self, state, asked](const EngineResult& r) {
        const FocusLockAnswer answer = FocusLockAnswer::take(*state, r, asked);
        if (!self)
            return;
        if (!answer.ok) {
            self->setPhase({Phase::Kind::failed, {}, answer.failure});
            return;
        }
        self->setPhase({Phase::Kind::locked, answer.end, {}});
        NVAnnounce::polite(trEn(QStringLiteral("cat.block.focus_lock"), QStringLiteral("Focus Lock is on until %1$@."),
                                NVFormat::hhmm(answer.end)));
    });
}

void FocusLockSheet::showEvent(QShowEvent* event)
{
    NVFitSheet::showEvent(event);
    // No tile has the keyboard at first: the sheet itself holds it, and Tab brings it to the first tile.
    if (m_phase.kind != Phase::Kind::locked)
        setFocus(Qt::OtherFocusReason);
}

void FocusLockSheet::keyPressEvent(QKeyEvent* event)
{
    // Keypad Enter is Return here.
    if (NVKeyPress::isReturn(event)) {
        if (m_phase.kind == Phase::Kind::locked)
            accept();
        else if (m_chosen && m_phase.kind != Phase::Kind::locking)
            lock(*m_chosen);
        event->accept();
        return;
    }
    NVFitSheet::keyPressEvent(event);
}

} // namespace nv
