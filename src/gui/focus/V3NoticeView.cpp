/*
 * Draws a payment notice card and turns its buttons and Escape into callbacks, with a yes button
 * that stays locked until a moment on the uptime clock. The constructor builds the widgets, and
 * setState fills them from the state it is handed: texts, then buttons, then redraw. While the
 * card is shown, a timer calls redraw, which reads the clock, updates ring, yes button and hint,
 * and ends in countdownStep for ticks and announcements. showEvent starts countdown and timer,
 * hideEvent stops both. redraw and pressYes share m_lastLocked, so a press is judged by what was
 * last drawn.
 */
#include "gui/focus/V3NoticeView.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSpinner.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurfaceBox.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Ring.h"
#include "gui/kit/V3Theme.h"
#include "gui/mascot/QuobiSoundPlayer.h"
#include "platform/BootClock.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QShowEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace nv {

namespace {

using Step = V3SpendFlow::Phase::Step;

constexpr qreal kRowsRadius = 14;
constexpr Color kLabelInk = Color::quobiHex(0x3B2A00, 0.75);
constexpr Color kViaInk = Color::quobiHex(0x3B2A00, 0.8);

FocusText* noticeText(const QuobiTextStyle& style, const Color& ink, QWidget* parent)
{
    auto* t = new FocusText(QString(), style, std::nullopt, true, parent);
    t->setFixedInk(ink);
    return t;
}

void noticeSetText(FocusText* line, const QString& text)
{
    line->setText(text);
    line->setAccessibleName(text);
}

} // namespace

V3NoticeView::V3NoticeView(State state, Actions actions, const V3Words& words, Options options, QWidget* parent)
    : QWidget(parent), m_state(std::move(state)), m_actions(std::move(actions)), m_words(words),
      m_options(std::move(options))
{
    // Both fallbacks must be in place before the setState at the end, because that call runs
    // redraw, which reads the clock through now().
    if (!m_options.uptime)
        m_options.uptime = [] { return platform::BootClock::uptime().value_or(0); };
    if (!m_options.tickSound)
        m_options.tickSound = [] { QuobiSoundPlayer::shared().play(QuobiSfx::tick, QuobiSoundPlace::notice, 1.0); };
    NVAccessible::install();
    setObjectName(QStringLiteral("nv.notice"));
    setAttribute(Qt::WA_StyledBackground, false);
    setAccessibleName(m_state.content.title);
    // The card is light whatever the window around it.
    v3Theme(this, QuobiWorld::free, QuobiMode::light);
    build();
    m_timer.setInterval(kRedrawMs);
    connect(&m_timer, &QTimer::timeout, this, &V3NoticeView::redraw);
    setState(m_state);
}

void V3NoticeView::build()
{
    auto* column = nvVStack(kSpacing, {kInset, kInset, kInset, kInset}, this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    m_badge = new NVSurfaceBox(QuobiTokens::Notice::badge, QuobiTokens::Radius::pill, this);
    auto* badgeLayout = nvVStack(0, {10, 5, 10, 5}, m_badge);
    m_badgeText = noticeText(QuobiTokens::Typography::caps, QuobiTokens::Notice::badgeInk, m_badge);
    m_badgeText->setWordWrap(false);
    badgeLayout->addWidget(m_badgeText);
    column->addWidget(m_badge, 0, Qt::AlignLeft);

    auto* titleRow = nvHStack(12);
    m_title = noticeText(QuobiTokens::Typography::noticeTitle, QuobiTokens::Notice::ink, this);
    m_title->setObjectName(QStringLiteral("title"));
    NVAccessible::markHeading(m_title);
    m_ring = new V3Ring(0, 0, kRing, this);
    titleRow->addWidget(m_title, 1, Qt::AlignTop);
    titleRow->addWidget(m_ring, 0, Qt::AlignTop);
    column->addLayout(titleRow);

    m_extra = noticeText(QuobiTokens::Typography::row, QuobiTokens::Notice::ink, this);
    column->addWidget(m_extra);

    m_rows = new NVSurfaceBox(QuobiTokens::Notice::row, kRowsRadius, this);
    m_rows->setObjectName(QStringLiteral("rows"));
    m_rowsColumn = nvVStack(0, {}, m_rows);
    column->addWidget(m_rows);

    m_status = noticeText(QuobiTokens::Typography::row, QuobiTokens::Notice::ink, this);
    m_status->setObjectName(QStringLiteral("status"));
    column->addWidget(m_status);
    m_notYetLine = noticeText(QuobiTokens::Typography::row, QuobiTokens::Notice::ink, this);
    m_notYetLine->setObjectName(QStringLiteral("notYet"));
    column->addWidget(m_notYetLine);

    m_buttonRow = new QWidget(this);
    // The side margins of 3 are the room for the shake: setShake moves width from one side to the
    // other, so the row shifts without growing.
    m_buttonLayout = nvHStack(12, {kShake, 0, kShake, 0}, m_buttonRow);
    m_keep = new V3Button(QString(), V3ButtonKind::green, true, true, m_buttonRow);
    m_keep->setObjectName(QStringLiteral("keep"));
    m_yes = new V3Button(QString(), V3ButtonKind::dark, true, true, m_buttonRow);
    m_yes->setObjectName(QStringLiteral("yes"));
    // redraw casts this effect back to QGraphicsOpacityEffect without a check, so the yes button
    // must keep an effect of this type.
    m_yes->setGraphicsEffect(new QGraphicsOpacityEffect(m_yes));
    m_spinner = new NVSpinner(kSpinner, QuobiTokens::Fixed::btnDarkInk, m_yes);
    m_spinner->hide();
    m_yes->setLeadWidget(m_spinner);
    m_askAgain = new V3Button(m_words.t(QStringLiteral("notice.askAgain")), V3ButtonKind::dark, true, false, m_buttonRow);
    m_askAgain->setObjectName(QStringLiteral("askAgain"));
    m_close = new V3Button(m_words.t(QStringLiteral("common.close")), V3ButtonKind::green, true, false, m_buttonRow);
    m_close->setObjectName(QStringLiteral("close"));
    for (V3Button* b : {m_keep, m_yes, m_askAgain, m_close}) {
        b->setAccessibleName(b->text());
        m_buttonLayout->addWidget(b, 1);
    }
    // The via line is pulled up 4 points towards the buttons.
    m_tail = nvVStack(kSpacing - kViaPull);
    m_tail->addWidget(m_buttonRow);
    m_via = noticeText(QuobiTokens::Typography::small, kViaInk, this);
    m_via->setObjectName(QStringLiteral("via"));
    m_via->setAlignment(Qt::AlignHCenter);
    m_tail->addWidget(m_via);
    column->addLayout(m_tail);

    connect(m_keep, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onKeep)
            m_actions.onKeep();
    });
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onKeep)
            m_actions.onKeep();
    });
    connect(m_askAgain, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onAskAgain)
            m_actions.onAskAgain();
    });
    connect(m_yes, &QAbstractButton::clicked, this, &V3NoticeView::pressYes);
}

// A frozen uptime wins and holds ring, digit and lock still. The argument of value_or is evaluated
// either way, so the clock function is called even when frozen and must not be empty.
double V3NoticeView::now() const
{
    return m_options.frozenUptime.value_or(m_options.uptime());
}

// Replaces the whole state but leaves the hint and the shake alone. redraw has to follow, because
// the yes title is written there and not in showButtons.
void V3NoticeView::setState(const State& state)
{
    m_state = state;
    showTexts();
    showButtons();
    redraw();
}

void V3NoticeView::showTexts()
{
    const V3NoticeContent& c = m_state.content;
    noticeSetText(m_badgeText, c.badge);
    noticeSetText(m_title, c.title);
    m_extra->setVisible(c.extraText.has_value());
    if (c.extraText)
        noticeSetText(m_extra, *c.extraText);
    m_via->setVisible(c.via.has_value());
    if (c.via)
        noticeSetText(m_via, *c.via);
    // Rows are rebuilt only when they differ from those on screen, so a mere phase change keeps
    // their widgets.
    if (c.rows != m_shownRows) {
        m_shownRows = c.rows;
        // takeAt hands the item over to the caller, and deleting a layout item does not delete its
        // widget, so both are deleted.
        while (QLayoutItem* item = m_rowsColumn->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (int i = 0; i < c.rows.size(); ++i) {
            const V3NoticeContent::Row& row = c.rows[i];
            if (i > 0) {
                auto* rule = new NVSurfaceBox(QuobiTokens::Notice::divider, 0, m_rows);
                rule->setFixedHeight(1);
                m_rowsColumn->addWidget(rule);
            }
            auto* entry = new QWidget(m_rows);
            entry->setObjectName(row.id());
            auto* lines = nvVStack(2, {12, 8, 12, 8}, entry);
            FocusText* label = noticeText(QuobiTokens::Typography::caps, kLabelInk, entry);
            noticeSetText(label, row.label);
            FocusText* text = noticeText(QuobiTokens::Typography::row, QuobiTokens::Notice::ink, entry);
            noticeSetText(text, row.text);
            lines->addWidget(label);
            lines->addWidget(text);
            for (const QString& sub : row.subs) {
                FocusText* line = noticeText(QuobiTokens::Typography::small, QuobiTokens::Notice::ink, entry);
                noticeSetText(line, sub);
                lines->addWidget(line);
            }
            m_rowsColumn->addWidget(entry);
        }
    }
    const Phase& phase = m_state.phase;
    // A failure without a text falls to the last branch and hides the line. One label serves both
    // messages, so each branch sets the ink again; otherwise the pay page line could keep the
    // danger colour of an earlier failure.
    if (phase.step == Step::failed && !phase.text.isEmpty()) {
        noticeSetText(m_status, phase.text);
        m_status->setFixedInk(QuobiTokens::Palette::dangerDeep);
        m_status->show();
    } else if (phase.step == Step::payPageOpen) {
        noticeSetText(m_status, m_words.t(QStringLiteral("spend.payPageWait")));
        m_status->setFixedInk(QuobiTokens::Notice::ink);
        m_status->show();
    } else {
        m_status->hide();
    }
}

// Maps the phase to the button row. The notice shows keep and yes; spending shows the same two
// disabled, with the spinner in yes; an open pay page shows close alone; a failure shows keep,
// plus ask again when the phase allows it.
void V3NoticeView::showButtons()
{
    const Phase& phase = m_state.phase;
    const bool failed = phase.step == Step::failed;
    const bool payPage = phase.step == Step::payPageOpen;
    const bool busy = phase.step == Step::spending;
    m_keep->setText(m_state.content.keepTitle);
    m_keep->setAccessibleName(m_keep->text());
    m_keep->setVisible(!payPage);
    m_keep->setEnabled(!busy);
    m_yes->setVisible(!failed && !payPage);
    m_yes->setEnabled(!busy);
    // isVisibleTo asks whether the button would show together with the card; isVisible would be
    // false for as long as the card itself is not on screen.
    m_spinner->setVisible(busy && m_yes->isVisibleTo(this));
    m_askAgain->setVisible(failed && phase.askAgain);
    m_close->setVisible(payPage);
    // The usual row's two buttons are as tall as the taller one; the failed
    // face's keep button keeps its own height in a row centred on it.
    const Qt::Alignment keep = failed ? Qt::AlignVCenter : Qt::Alignment();
    m_buttonLayout->setAlignment(m_keep, keep);
    m_buttonLayout->setAlignment(m_askAgain, keep);
}

bool V3NoticeView::reduceMotion() const
{
    return NVViewEnv::of(this).reduceMotion;
}

void V3NoticeView::redraw()
{
    const double t = now();
    const V3NoticeLock& lock = m_state.lock;
    const bool isLocked = lock.locked(t);
    const qint64 digit = lock.digit(t);
    m_ring->setVisible(m_state.phase.step == Step::notice);
    m_ring->setValues(int(digit), isLocked ? lock.fraction(t) : 1.0);
    const QString yes = isLocked && m_state.content.yesLocked ? m_state.content.yesLocked(digit)
                                                                : m_state.content.yesUnlocked;
    if (m_yes->text() != yes) {
        m_yes->setText(yes);
        m_yes->setAccessibleName(yes);
        m_yes->updateGeometry();
    }
    static_cast<QGraphicsOpacityEffect*>(m_yes->graphicsEffect())->setOpacity(isLocked ? kLockedOpacity : 1.0);
    m_lastLocked = isLocked;
    m_notYetLine->setVisible(isLocked && m_notYet.has_value());
    if (m_notYet && isLocked)
        noticeSetText(m_notYetLine, *m_notYet);
    // countdownStep reads the clock again. If the lock ends between the two readings, the hint
    // goes now and the button unlocks at the next redraw.
    countdownStep();
}

void V3NoticeView::tick()
{
    m_options.tickSound();
}

void V3NoticeView::startCountdown()
{
    // Set before the early return, so a card shown in another phase starts no countdown if its
    // phase later becomes notice; hiding the card clears the mark.
    m_countdownDone = true;
    if (m_options.frozenUptime || m_state.phase.step != Step::notice)
        return;
    const double t = now();
    const qint64 digit = m_state.lock.digit(t);
    // The first digit is announced and ticked here. If the lock is already over, this is skipped
    // and countdownStep below ends the count at once with the ready announcement.
    if (m_state.lock.locked(t)) {
        NVAnnounce::polite(nv::tr(QStringLiteral("spend.lockedAnnounce"), digit));
        tick();
    }
    m_lastDigit = digit;
    m_counting = true;
    countdownStep();
}

// Ticks once per change of digit, not per redraw: readings of 3, 3, 2 give one tick, and a jump
// from 4 to 2 also gives one.
void V3NoticeView::countdownStep()
{
    if (!m_counting)
        return;
    const double t = now();
    if (m_state.lock.locked(t)) {
        const qint64 digit = m_state.lock.digit(t);
        if (digit != m_lastDigit)
            tick();
        m_lastDigit = digit;
        return;
    }
    m_counting = false;
    m_notYet.reset();
    m_notYetLine->hide();
    NVAnnounce::polite(nv::tr(QStringLiteral("spend.readyAnnounce")));
}

void V3NoticeView::pressYes()
{
    if (m_state.phase.step == Step::spending)
        return;
    // Judged by the drawing that made the button, at most a tenth of a second old.
    if (m_lastLocked) {
        pressedWhileLocked(m_state.lock.digit(now()));
        return;
    }
    if (m_actions.onYes)
        m_actions.onYes();
}

void V3NoticeView::pressedWhileLocked(qint64 digit)
{
    // The last drawing can still be locked when the lock has just run out, and a digit of 0 read
    // at the press would make no sense in the message, so it names at least 1.
    const QString message = nv::tr(QStringLiteral("spend.notYet"), std::max<qint64>(digit, 1));
    m_notYet = message;
    // Shown at once instead of at the next redraw; m_notYet keeps the message so that redraw
    // leaves the line up until the lock ends.
    noticeSetText(m_notYetLine, message);
    m_notYetLine->setVisible(true);
    NVAnnounce::polite(message);
    if (reduceMotion())
        return;
    ++m_shakes;
    const QPointer<V3NoticeView> self(this);
    // The row jumps to -3 now, to 3 after 55 ms and back to 0 after 110 ms. Overlapping presses
    // still come to rest, since the latest press also sets the last return to 0.
    setShake(-kShake);
    QTimer::singleShot(kShakeStepMs, this, [self] {
        if (self)
            self->setShake(kShake);
    });
    QTimer::singleShot(2 * kShakeStepMs, this, [self] {
        if (self)
            self->setShake(0);
    });
}

// The two margins add up to 6, so the buttons move but keep their width: dx -3 gives 0 and 6, dx 3
// gives 6 and 0, and rest gives 3 and 3.
void V3NoticeView::setShake(qreal dx)
{
    m_shake = dx;
    m_buttonLayout->setContentsMargins(int(kShake + dx), 0, int(kShake - dx), 0);
}

void V3NoticeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window returns.
    // They must not move the focus or restart the countdown, and hideEvent skips its own in the
    // same way.
    if (event->spontaneous())
        return;
    if (m_keep->isVisibleTo(this))
        m_keep->setFocus(Qt::OtherFocusReason);
    else if (m_close->isVisibleTo(this))
        m_close->setFocus(Qt::OtherFocusReason);
    if (!m_countdownDone)
        startCountdown();
    if (!m_options.frozenUptime)
        m_timer.start();
    redraw();
}

void V3NoticeView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // A new showing counts from the same lock end, with a countdown of its own.
    m_timer.stop();
    // With counting off, a setState on the hidden card still redraws but makes no tick and no
    // announcement.
    m_counting = false;
    m_countdownDone = false;
}

void V3NoticeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape answers like the keep button. While paying it does nothing but is still consumed,
        // so it does not travel up to a parent dialog, where QDialog would close on it.
        if (m_state.phase.step != Step::spending && m_actions.onKeep)
            m_actions.onKeep();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void V3NoticeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), NVViewEnv::of(this).resolve(QuobiTokens::Notice::surface));
}

} // namespace nv
