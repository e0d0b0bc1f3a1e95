/*
 * Shows a waiting line beside or below a bird and, once kSlowMs has passed, a slow part: a
 * still-working text, an optional further line and a retry button. restart() begins a run, on
 * show, on a new line and on retry, and schedules becomeSlow() for its end. Each run carries a
 * generation number; restarting or hiding raises it, so a timer from an older run finds a
 * different number and does nothing. What is visible is decided in refreshSlowPart() alone, from
 * slowShown().
 */
#include "gui/kit/QuobiWait.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiButton.h"
#include "gui/kit/QuobiWaitBird.h"

#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace nv {

namespace {
namespace T = QuobiTokens;

constexpr int kHeavy = 800;

QLabel* wordsLabel(const QString& text, const QuobiTextStyle& style, Qt::Alignment align, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(align | Qt::AlignTop);
    // The label may grow but not go below its hinted height.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    quobi(label, style);
    return label;
}

void setInk(QLabel* label, const QColor& ink)
{
    QPalette pal = label->palette();
    if (pal.color(QPalette::WindowText) == ink)
        return;
    pal.setColor(QPalette::WindowText, ink);
    label->setPalette(pal);
}
} // namespace

QuobiWait::QuobiWait(const QString& line, Options options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)),
      m_schedule([](int ms, QObject* context, std::function<void()> work) {
          QTimer::singleShot(ms, context, std::move(work));
      }),
      m_waited(std::clamp(m_options.waitedMs, 0, kSlowMs))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("nv.wait"));
    const bool compact = m_options.compact;
    const Qt::Alignment align = compact ? Qt::AlignLeading : Qt::AlignHCenter;

    QBoxLayout* outer = compact ? static_cast<QBoxLayout*>(nvHStack(kGap, {}, this))
                                : static_cast<QBoxLayout*>(nvVStack(kGap, {0, kRegularPadV, 0, kRegularPadV}, this));
    m_bird = new QuobiWaitBird(compact ? kBirdCompact : kBirdRegular, this);
    nvAdd(outer, m_bird, compact ? Qt::AlignVCenter : Qt::AlignHCenter);

    auto* words = new QWidget(this);
    QVBoxLayout* column = nvVStack(kWordsGap, {}, words);
    m_line = wordsLabel(line, T::Typography::row, align, words);
    column->addWidget(m_line);
    QuobiTextStyle heavy = T::Typography::small;
    heavy.weight = kHeavy;
    m_still = wordsLabel(stillWorkingText(), heavy, align, words);
    column->addWidget(m_still);
    // This label exists even without a slow line, empty and hidden, so later code needs no null
    // check.
    m_slowLine = wordsLabel(m_options.slowLine.value_or(QString()), T::Typography::small, align, words);
    column->addWidget(m_slowLine);
    if (m_options.onRetry) {
        m_retry = new QuobiButton(trArgs(QStringLiteral("common.try_again"), {}, m_options.language),
                                  {QuobiButtonKind::ghost, true, false}, words);
        m_retry->setObjectName(QStringLiteral("nv.wait.tryAgain"));
        connect(m_retry, &QAbstractButton::clicked, this, &QuobiWait::retry);
        nvAdd(column, m_retry, align);
    }
    if (compact) {
        outer->addWidget(words, 1, Qt::AlignVCenter);
    } else {
        words->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        outer->addWidget(words);
    }
    refreshSlowPart();
    applyLook();
}

QuobiWait::~QuobiWait() = default;

QString QuobiWait::line() const
{
    return m_line->text();
}

// The same line again leaves the running wait alone; a different one starts a new wait from zero
// and drops any time carried in.
void QuobiWait::setLine(const QString& line)
{
    if (line == m_line->text())
        return;
    m_line->setText(line);
    m_waited = 0;
    restart();
}

// forceSlow affects only what is shown; m_slow still records whether the delay has passed.
bool QuobiWait::slowShown() const
{
    return m_slow || m_options.forceSlow;
}

// Null while the button is hidden, as well as when there is no retry work.
QuobiButton* QuobiWait::retryButton() const
{
    return m_retry && slowShown() ? m_retry : nullptr;
}

QString QuobiWait::stillWorkingText() const
{
    return trArgs(QStringLiteral("wait.mac.stillWorking"), {}, m_options.language);
}

void QuobiWait::restart()
{
    // A new generation: whatever the older run still has pending ends there.
    const quint64 generation = ++m_generation;
    // A carried-on wait past its delay was told as slow already: it shows so, quietly.
    m_slow = m_waited >= kSlowMs;
    refreshSlowPart();
    // While hidden nothing is scheduled and m_waited is kept, so time carried in at construction
    // still counts at the first show.
    if (!isVisible() || m_slow)
        return;
    // Carried time is used once: with 2000 ms waited this run lasts kSlowMs - 2000, and the next
    // one the full kSlowMs.
    const int delay = kSlowMs - m_waited;
    m_waited = 0;
    // The guarded pointer covers a scheduler that calls back after the widget is gone.
    QPointer<QuobiWait> self(this);
    m_schedule(delay, this, [self, generation] {
        if (self)
            self->becomeSlow(generation);
    });
}

void QuobiWait::becomeSlow(quint64 generation)
{
    if (generation != m_generation || !isVisible())
        return;
    // m_slow is set before the refresh, which reads it. This is the only place that announces, so
    // each run speaks at most once.
    m_slow = true;
    refreshSlowPart();
    NVAnnounce::polite(stillWorkingText());
}

void QuobiWait::retry()
{
    ++m_round;
    // The new run starts before the caller's work, so a setLine() made from onRetry() begins a
    // further run and is not overridden by this one.
    restart();
    if (m_options.onRetry)
        m_options.onRetry();
}

void QuobiWait::refreshSlowPart()
{
    const bool shown = slowShown();
    m_still->setVisible(shown);
    m_slowLine->setVisible(shown && m_options.slowLine.has_value());
    if (m_retry)
        m_retry->setVisible(shown);
}

// Runs again on show and on scope changes, because language and colours may differ from those
// found at construction.
void QuobiWait::applyLook()
{
    // Its own texts follow the interface language unless the caller fixed one.
    m_still->setText(stillWorkingText());
    if (m_retry)
        m_retry->setText(trArgs(QStringLiteral("common.try_again"), {}, m_options.language));
    const NVViewEnv env = NVViewEnv::of(this);
    setInk(m_line, env.resolve(env.quobiColors.ink));
    setInk(m_still, env.resolve(env.quobiColors.ink2));
    setInk(m_slowLine, env.resolve(env.quobiColors.ink2));
}

void QuobiWait::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyLook();
    // Spontaneous shows and hides come from the window system, such as a minimised window; they
    // neither restart nor cancel the run.
    if (!event->spontaneous())
        restart();
}

void QuobiWait::hideEvent(QHideEvent* event)
{
    // Gone from the screen: the pending run is cancelled.
    if (!event->spontaneous())
        ++m_generation;
    QWidget::hideEvent(event);
}

bool QuobiWait::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        applyLook();
    return QWidget::event(event);
}

} // namespace nv
