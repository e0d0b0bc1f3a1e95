// The one waiting indicator: the mascot flying in place beside a line that
// says what is happening. After ten seconds without a new line or a retry
// the wait counts as slow: a still-working line, the caller's further
// explanation and, when the caller allows it, a retry button appear, and a
// screen reader hears once that the work goes on. Compact for rows and
// lists, else a centred block.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QBoxLayout;
class QVBoxLayout;

namespace nv {

class QuobiButton;
class QuobiWaitBird;

// What a caller may add to the line: a further explanation once slow, a
// retry action (only where the wait may safely start again), the row form,
// the language of the indicator's own texts, and the slow part at once.
struct QuobiWaitOptions {
    std::optional<QString> slowLine = std::nullopt;
    std::function<void()> onRetry = {};
    bool compact = false;
    std::optional<QString> language = std::nullopt;
    bool forceSlow = false;
    // How long the work was already waited for: a wait drawn again in the place
    // of one for the same work keeps its clock (past the delay it is slow at once).
    int waitedMs = 0;
};

class QuobiWait : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlowMs = 10'000;
    static constexpr qreal kBirdCompact = 28, kBirdRegular = 64;
    static constexpr qreal kGap = 8, kWordsGap = 4, kRegularPadV = 12;

    // Runs `work` after `ms` unless `context` is gone; tests drive their own clock.
    using Scheduler = std::function<void(int ms, QObject* context, std::function<void()> work)>;

    using Options = QuobiWaitOptions;

    explicit QuobiWait(const QString& line, Options options = {}, QWidget* parent = nullptr);
    ~QuobiWait() override;

    // A new line: the wait starts over (not slow, ten seconds again).
    void setLine(const QString& line);
    QString line() const;
    bool isSlow() const { return m_slow; }
    // Whether the slow part shows (slow, or forced).
    bool slowShown() const;
    int round() const { return m_round; }
    bool compact() const { return m_options.compact; }
    // The retry button while the slow part shows, if the caller allowed retries.
    QuobiButton* retryButton() const;
    QuobiWaitBird* bird() const { return m_bird; }

    void setScheduler(Scheduler scheduler) { m_schedule = std::move(scheduler); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restart();
    void becomeSlow(quint64 generation);
    void retry();
    void refreshSlowPart();
    void applyLook();
    QString stillWorkingText() const;

    Options m_options;
    Scheduler m_schedule;
    bool m_slow = false;
    int m_waited = 0;
    int m_round = 0;
    quint64 m_generation = 0;
    QuobiWaitBird* m_bird = nullptr;
    QLabel* m_line = nullptr;
    QLabel* m_still = nullptr;
    QLabel* m_slowLine = nullptr;
    QuobiButton* m_retry = nullptr;
};

} // namespace nv
