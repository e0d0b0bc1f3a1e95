/*
 * Runs the request dialogue for one target as a small state machine: no step, confirm, working,
 * then done or failed, from where asking again returns to working. setStep() changes the step, has
 * build() draw it and then tells the owner through stepChanged. ask() takes the request to the
 * door desk and sets the outcome as the next step. During `done` a timer calls tick(), which moves
 * the countdown, or rebuilds the view when the live state has changed.
 */
#include "gui/today/FreeStepView.h"

#include "core/base/Clock.h"
#include "core/display/NVGuardValues.h"
#include "core/display/NVSectorAdapter.h"
#include "core/display/NVWalletSlot.h"
#include "core/display/NVGuardAdapters.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/money/TargetName.h"
#include "core/protection/GuardState.h"
#include "core/todaydesks/DoorDesk.h"
#include "core/todaydesks/FreeWords.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTextStyle.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSpinner.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/today/TodayLayout.h"
#include "gui/today/TodayText.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace nv {

namespace {
constexpr qreal kPicture = 64;
constexpr int kWorkingHeight = 120;
constexpr qreal kWorkingSpinner = 20;
// One second, the smallest unit the countdown's title shows.
constexpr int kTickMs = 1000;

using Style = NVButtonStyle;

NVButton* button(const QString& text, Style::Kind kind, const char* id, QWidget* parent)
{
    auto* b = new NVButton(text, {kind, Style::Size::touch, true}, parent);
    b->setObjectName(QString::fromLatin1(id));
    return b;
}

// Return presses the default button, Escape the cancel one, wherever focus is in the view.
void asDefault(NVButton* b)
{
    b->setShortcut(Qt::Key_Return);
}
void asCancel(NVButton* b)
{
    b->setShortcut(Qt::Key_Escape);
}
} // namespace

FreeStepView::FreeStepView(QString target, GuardState& state, DoorDesk& doors, Actions actions, QWidget* parent)
    : QWidget(parent), m_target(std::move(target)), m_state(state), m_doors(doors), m_actions(std::move(actions))
{
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &FreeStepView::tick);
    nvVStack(16, {}, this);
    // With no step yet this adds no widgets, and unlike setStep() it does not call stepChanged, so
    // an owner's callback cannot run before its pointer to this view is assigned.
    build();
}

QString FreeStepView::name() const
{
    return TargetName::of(m_target);
}

void FreeStepView::setStep(const std::optional<FreeStep>& step)
{
    // An equal step is dropped without a rebuild or a call to the owner, so resetting to none
    // twice ends the dialogue once.
    if (step == m_step)
        return;
    m_step = step;
    // Drawn before the owner is told: the owner's callback asks for sheetTitle(), which depends on
    // m_shownLive as build() leaves it.
    build();
    if (m_actions.stepChanged)
        m_actions.stepChanged(m_step);
}

bool FreeStepView::walletUsable() const
{
    return NVWalletSlot::make(m_state.walletAvailability(), m_state.moneyPricing(), m_target, NVLanguage::current())
               .kind
           == NVWalletSlot::Kind::use;
}

void FreeStepView::ask(NVDoorKind kind)
{
    // Set before the desk is called, so that an answer arriving at once would replace the working
    // step and not be overwritten by it.
    setStep(FreeStep::working(kind));
    // The answer may come after the view is gone. `self` then reads null and only the announcement
    // is made, which is why the closure holds its own copies of target and name. The guard state
    // is captured as a plain pointer and has to outlive the request.
    QPointer<FreeStepView> self(this);
    const QString target = m_target;
    const QString who = name();
    GuardState* state = &m_state;
    m_doors.ask(kind, target, state, [self, kind, target, who, state](const EngineResult& result) {
        if (result.ok) {
            // 180 seconds, so three minutes. This is only the spoken length; the countdown on
            // screen comes from liveNow().
            const FreeWords::MinSec grant = FreeWords::mmss(180);
            // Spoken even when the sheet has closed meanwhile.
            NVAnnounce::polite(kind == NVDoorKind::later ? nv::tr(QStringLiteral("free.confirm.laterGo"))
                                                         : nv::tr(QStringLiteral("free.open"), who, grant.minutes, grant.seconds));
            if (self)
                self->setStep(FreeStep::done(kind, Clock::now()));
            return;
        }
        // Worked out at the time of the failure. Only the `now` door is looked at, whichever door
        // was asked for, and unless it is shut the value stays empty.
        std::optional<qint64> hardDays;
        if (state) {
            const NVDoorPairStatus doors =
                NVGuardAdapters::nvDoors(NVGuardValues::of(*state), target, Clock::now(), NVLanguage::current());
            if (doors.now.kind == NVDoorStatus::Kind::shut)
                hardDays = doors.now.hardDays;
        }
        const FreeFailure failure = FreeFailure::of(result, hardDays);
        NVAnnounce::polite(failure.reason());
        if (self)
            self->setStep(FreeStep::failed(kind, failure));
    });
}

namespace {
// A line of the head in the mascot's style and its language's letters, at the
// person's text size like the rest of the sheet.
QLabel* headLabel(const QuobiTextStyle& style, NVRoleKey ink, QWidget* parent)
{
    return NVDisplayText::mascotLabel(style, ink, true, parent, TextLanguage::mascot);
}
} // namespace

// Builds the picture and text block on top of a step. The object name `title` matters: tick()
// finds the label by it to rewrite the countdown in place. The accessible name joins both texts,
// so title A with line B reads "A. B", and without a line it is the title alone.
QWidget* FreeStepView::header(const QString& picture, const QString& title, const std::optional<QString>& line)
{
    auto* head = new QWidget(this);
    head->setObjectName(QStringLiteral("header"));
    auto* row = nvHStack(12, {}, head);
    row->addWidget(new QuobiArt(picture, kPicture, kPicture, false, head), 0, Qt::AlignVCenter);
    auto* texts = nvVStack(4);
    QLabel* t = headLabel(QuobiTokens::Typography::sheetTitle, NVRoleKey::text, head);
    t->setObjectName(QStringLiteral("title"));
    t->setText(title);
    TodayText::markHeader(t);
    texts->addWidget(t);
    if (line) {
        QLabel* l = headLabel(QuobiTokens::Typography::body, NVRoleKey::text2, head);
        l->setObjectName(QStringLiteral("line"));
        l->setText(*line);
        texts->addWidget(l);
    }
    row->addLayout(texts, 1);
    head->setAccessibleName(line ? title + QStringLiteral(". ") + *line : title);
    return head;
}

void FreeStepView::tick()
{
    // build() stops the timer for no step and for a countdown that is over, but not for confirm,
    // working or failed. The first tick after a change to one of those stops it here.
    if (!m_step || m_step->kind != FreeStep::Kind::done) {
        m_tick.stop();
        return;
    }
    const FreeLive live = liveNow();
    auto* title = m_doneHeader ? m_doneHeader->findChild<QLabel*>(QStringLiteral("title")) : nullptr;
    // The same kind and the same end time mean that only the digits differ, and the title is
    // rewritten in place, which keeps the buttons and their focus. Anything else, such as waiting
    // turning to open, needs other widgets and a full rebuild.
    if (!title || !m_shownLive || live.kind != m_shownLive->kind || live.at != m_shownLive->at) {
        build();
        // The step itself is unchanged, but the owner is told all the same, because its title and
        // height depend on what the step now shows.
        if (m_actions.stepChanged)
            m_actions.stepChanged(m_step);
        return;
    }
    // Only the countdown moves.
    title->setText(doneTitle(live));
    m_doneHeader->setAccessibleName(title->text());
}

// Dereferences m_step, so a step must be set; both callers make sure that it is `done` first. A
// target without a sector key is passed on with an empty sector.
FreeLive FreeStepView::liveNow() const
{
    const QDateTime now = Clock::now();
    std::optional<NVSector> sector;
    if (const auto key = NVSector::keyFromRaw(m_target))
        sector = NVSectorAdapter::nvSector(NVGuardValues::withDeepFocus(m_state), *key, now);
    return FreeLive::of(m_step->door, m_target, m_step->asked, now, m_state.pass(), sector);
}

// An open countdown on screen decides the end time; otherwise a sector in the door or paid state
// gives it. With an end at 14:05, the title names that time at 14:00, but from 14:05 on the
// comparison fails and the plain titles below apply: the bare name for an open sector, the shield
// title for the rest.
QString FreeStepView::sheetTitle(const std::optional<NVSector>& sector) const
{
    const QString who = sector ? sector->name() : name();
    std::optional<QDateTime> until;
    if (m_shownLive && m_shownLive->kind == FreeLive::Kind::open)
        until = m_shownLive->at;
    else if (sector && (sector->state.kind == NVSector::State::Kind::door || sector->state.kind == NVSector::State::Kind::paid))
        until = sector->state.at;
    if (until && *until > Clock::now())
        return TodayText::page(QStringLiteral("free.shield.openTitle"),
                               {QuobiStrings::Arg::text(who), QuobiStrings::Arg::text(NVFormat::clockOn(*until, Clock::now()))});
    if (sector && sector->state.kind == NVSector::State::Kind::open)
        return who;
    return TodayText::page(QStringLiteral("free.shield.title"), {QuobiStrings::Arg::text(who)});
}

QString FreeStepView::doneTitle(const FreeLive& live) const
{
    // Divided as a double, so the fraction survives and the rounding is left to mmss(): with 90500
    // ms to go it gets 90.5.
    const FreeWords::MinSec left = FreeWords::mmss(double(Clock::now().msecsTo(live.at)) / 1000.0);
    return nv::tr(live.kind == FreeLive::Kind::waiting ? QStringLiteral("free.waiting") : QStringLiteral("free.open"),
                  name(), left.minutes, left.seconds);
}

// Draws the current step anew. m_shownLive and m_doneHeader are cleared first, so that neither
// sheetTitle() nor tick() goes by a countdown that is no longer on screen.
void FreeStepView::build()
{
    auto* column = static_cast<QBoxLayout*>(layout()); // the view's own column
    const TodayLayout::Refill refill(this);
    m_shownLive.reset();
    m_doneHeader.clear();
    if (!m_step) {
        m_tick.stop();
        return;
    }
    const FreeStep step = *m_step;
    const QString who = name();
    const auto add = [column](QWidget* w) { column->addWidget(w); };
    const auto closeButton = [this] {
        // Shared by the done and failed steps. It only calls onClose and leaves the step as it is,
        // so what closing means is up to the owner.
        NVButton* close = button(nv::tr(QStringLiteral("common.close")), Style::Kind::secondary, "nv.free.close", this);
        asCancel(close);
        connect(close, &QAbstractButton::clicked, this, [this] {
            if (m_actions.onClose)
                m_actions.onClose();
        });
        return close;
    };

    switch (step.kind) {
    case FreeStep::Kind::confirm: {
        const bool later = step.door == NVDoorKind::later;
        const QString title = nv::tr(later ? QStringLiteral("free.confirm.laterTitle") : QStringLiteral("free.confirm.nowTitle"), who);
        // A negative count, say -1, is shown as 0.
        const QString line = later ? nv::tr(QStringLiteral("free.confirm.laterLine"), who,
                                        QString::number(std::max(0, m_state.passesLeft())))
                                   : nv::tr(QStringLiteral("free.confirm.nowLine"));
        add(header(QStringLiteral("quobi_14_in_cage_sad"), title, line));
        NVButton* go = button(later ? nv::tr(QStringLiteral("free.confirm.laterGo")) : nv::tr(QStringLiteral("free.confirm.nowGo"), who),
                              Style::Kind::primary, "nv.free.go", this);
        asDefault(go);
        // The door is captured by value, since `step` is a local of build() and gone by the time
        // of the click.
        connect(go, &QAbstractButton::clicked, this, [this, kind = step.door] { ask(kind); });
        NVButton* notNow = button(nv::tr(QStringLiteral("free.notNow")), Style::Kind::secondary, "nv.free.notNow", this);
        asCancel(notNow);
        // Goes back to no step and not through onClose, so the owner decides what follows: one
        // sheet returns to its card, the other closes.
        connect(notNow, &QAbstractButton::clicked, this, [this] { setStep(std::nullopt); });
        // Laid in as the column's own child layout, so the buttons show with the view.
        auto* buttons = nvVStack(8);
        column->addLayout(buttons);
        buttons->addWidget(go);
        buttons->addWidget(notNow);
        break;
    }
    case FreeStep::Kind::working: {
        auto* wait = new QWidget(this);
        wait->setObjectName(QStringLiteral("working"));
        wait->setMinimumHeight(kWorkingHeight);
        auto* row = nvHStack(12, {}, wait);
        row->setAlignment(Qt::AlignCenter);
        auto* spinner = new NVSpinner(kWorkingSpinner, NVRoleKey::text2, wait);
        QLabel* text = TodayText::label(NV::Typography::body, NVRoleKey::text2, false, wait);
        text->setText(nv::tr(QStringLiteral("wait.mac.save")));
        row->addWidget(spinner);
        row->addWidget(text);
        wait->setAccessibleName(text->text());
        add(wait);
        break;
    }
    case FreeStep::Kind::done: {
        const FreeLive live = liveNow();
        if (live.kind == FreeLive::Kind::over) {
            // The countdown ran out: the dialogue ends (once).
            m_tick.stop();
            // Queued because setStep() calls build(): a direct call would run a second build
            // inside this one, while `refill` is still in use. The outer setStep() or tick() would
            // then also report the empty step a second time.
            QMetaObject::invokeMethod(this, [this] { setStep(std::nullopt); }, Qt::QueuedConnection);
            return;
        }
        // The state tick() compares the next second with. It is set only past the `over` case, so
        // a finished countdown leaves sheetTitle() no end time.
        m_shownLive = live;
        if (live.kind == FreeLive::Kind::waiting) {
            m_doneHeader = header(QStringLiteral("quobi_14_in_cage_sad"), doneTitle(live), std::nullopt);
            add(m_doneHeader);
            add(closeButton());
        } else {
            m_doneHeader = header(QStringLiteral("quobi_19_victory_dance"), doneTitle(live), std::nullopt);
            add(m_doneHeader);
            // A target that site() turns down gets the close button alone.
            if (FreeWords::site(m_target)) {
                NVButton* goTo = button(nv::tr(QStringLiteral("free.goTo"), who), Style::Kind::primary, "nv.free.goTo", this);
                asDefault(goTo);
                connect(goTo, &QAbstractButton::clicked, this, [this] {
                    FreeWords::goTo(m_target);
                    if (m_actions.onClose)
                        m_actions.onClose();
                });
                add(goTo);
            }
            add(closeButton());
        }
        // A rebuild that comes from tick() finds the timer running, and starting it again would
        // restart its interval.
        if (!m_tick.isActive())
            m_tick.start();
        break;
    }
    case FreeStep::Kind::failed: {
        const FreeFailure& f = step.failure;
        // Read once, so that fix() and fixTitle() work from the same answer and the button's words
        // match what it does.
        const bool wallet = walletUsable();
        add(header(QStringLiteral("quobi_02_sad_tear"), f.reason(), f.line()));
        const FreeFailure::Fix fix = f.fix(wallet);
        const bool closes = fix == FreeFailure::Fix::close;
        NVButton* fixButton =
            button(f.fixTitle(wallet), closes ? Style::Kind::secondary : Style::Kind::primary, "nv.free.fix", this);
        // When the fix is to close, this button takes Escape itself and no second close button is
        // added below. Two visible buttons on one key would be ambiguous to Qt, and neither would
        // be clicked.
        closes ? asCancel(fixButton) : asDefault(fixButton);
        // `fix` is kept as it was when the button was drawn, so a press does what the button says
        // even if the wallet's state has changed since.
        connect(fixButton, &QAbstractButton::clicked, this, [this, fix, kind = step.door] {
            switch (fix) {
            case FreeFailure::Fix::askAgain: ask(kind); break;
            case FreeFailure::Fix::signIn:
                if (m_actions.onSignIn)
                    m_actions.onSignIn();
                break;
            case FreeFailure::Fix::useWallet:
                if (m_actions.onUseWallet)
                    m_actions.onUseWallet();
                break;
            case FreeFailure::Fix::close:
                if (m_actions.onClose)
                    m_actions.onClose();
                break;
            }
        });
        add(fixButton);
        if (!closes)
            add(closeButton());
        break;
    }
    }
}

} // namespace nv
