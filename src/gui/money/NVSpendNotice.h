// The spend notice: the card that stands between a priced spend and the
// payment. It names what is bought and what it costs, counts down the lock
// on its yes button on two clocks (the uptime decides where the model has
// it), lets the offer lapse, takes the answer (no, yes, ask again, done) and
// shows the receipt once the spend went through.
//
// It never talks to the engine: the owner (the spend sheet) changes the
// model and the phase and is told the answers. A press before the unlock
// shakes the yes button and says when it unlocks; the spend flow refuses
// such a press too. The card fits its room in a full, a compact or a
// scrolling form, measured from its natural heights at its width.
#pragma once

#include "core/money/NVNoticeModel.h"
#include "core/wallet/SpendClock.h"
#include "gui/money/NVNoticeButton.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVRunsText;
class V3Ring;

class NVSpendNotice : public QWidget {
    Q_OBJECT
public:
    enum class Fit { full, compact, scroll };

    struct Actions {
        std::function<void()> onNo;
        std::function<void()> onYes;
        std::function<void()> onAskAgain;
        std::function<void()> onDone;
    };

    struct Options {
        std::optional<bool> wide;        // forces the width class
        std::optional<qreal> room;       // the height the card may take
        std::optional<double> frozenAfter; // both clocks stand still this long after the showing
        SpendClock clock = SpendClock::system();
        // The countdown's tick; the mascot's sound player when empty.
        std::function<void()> tickSound;
    };

    static constexpr qreal kWideFrom = 520;

    NVSpendNotice(NVNoticeModel model, NVNoticePhase phase, Actions actions, QWidget* parent = nullptr);
    NVSpendNotice(NVNoticeModel model, NVNoticePhase phase, Actions actions, Options options,
                  QWidget* parent = nullptr);

    void setModel(const NVNoticeModel& model);
    void setPhase(const NVNoticePhase& phase);
    void setRoom(std::optional<qreal> room);
    const NVNoticeModel& model() const { return m_model; }
    const NVNoticePhase& phase() const { return m_phase; }

    // The clock's view of the lock and the offer.
    double lockLeft() const;
    double lockSpan() const;
    bool expired() const;
    bool askAgain() const;
    // The countdown number of the remaining lock (0 when unlocked).
    qint64 digit() const;
    // The yes button's words, locked with seconds or unlocked without.
    QString yesText(std::optional<qint64> seconds) const;
    QString yesSpokenLabel() const;
    // The no label in its main text and, after " · ", the rest.
    static QStringList noParts(const QString& noLabel);

    const QString& message() const { return m_message; }
    Fit fit() const { return m_fit; }
    static Fit fitFor(std::optional<qreal> room, std::optional<qreal> fullHeight, std::optional<qreal> compactHeight);
    bool wide() const { return m_options.wide.value_or(m_measuredWide); }
    std::optional<qreal> fullHeight() const { return m_fullHeight; }
    std::optional<qreal> compactHeight() const { return m_compactHeight; }

    NVNoticeButton* noButton() const { return m_no; }
    NVNoticeButton* yesButton() const { return m_yes; }
    NVNoticeButton* doneButton() const { return m_done; }

    // Run by the card itself on first showing and on every 0.1-second
    // output of its timer; tests call them on their own clocks.
    void start();
    void tick();
    void pressYes();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double clockUp() const;
    QDateTime wallClock() const;
    bool reduceMotion() const;
    void readClocks();
    void announce(const QString& text);
    void shake();

    // Builds the card in a form; `live` false builds an inert copy to measure.
    QWidget* buildForm(Fit fit, bool live);
    QWidget* top(bool wide, bool compact, bool live);
    QWidget* bottom(bool wide, bool pinned, bool compact, bool live);
    QWidget* cardWords(bool wide, bool compact, bool live);
    QWidget* table(bool wide, bool compact);
    QWidget* receiptCard(const NVReceipt& receipt);
    QWidget* foot(QWidget* parent);
    void buttons(QWidget* area, bool wide, bool live);

    void remeasure();
    void rebuild();
    void refreshLive();
    void setMessage(const QString& text);

    NVNoticeModel m_model;
    NVNoticePhase m_phase;
    Actions m_actions;
    Options m_options;

    QDateTime m_now;
    QDateTime m_shownAt;
    double m_nowUp = 0;
    double m_shownUp = 0;
    QString m_message;
    std::optional<QString> m_earlyNote;
    qint64 m_lastWhole = -1;
    bool m_unlockedOnce = false;
    qreal m_shakeOffset = 0;
    QString m_startLabel;
    bool m_measuredWide = true;
    bool m_started = false;
    std::optional<qreal> m_fullHeight;
    std::optional<qreal> m_compactHeight;
    Fit m_fit = Fit::full;
    int m_builtWidth = -1;

    QTimer m_timer;
    QPointer<QWidget> m_form;
    QPointer<V3Ring> m_ring;
    // The count the ring last followed; a change glides it.
    std::optional<qint64> m_ringCount;
    QPointer<NVNoticeButton> m_no;
    QPointer<NVNoticeButton> m_yes;
    QPointer<NVNoticeButton> m_done;
    QPointer<NVRunsText> m_messageLine;
};

} // namespace nv
