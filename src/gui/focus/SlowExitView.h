// The slow-exit section of the deep exit panel: a heading, why the slow exit
// is offered, how it works, and a hold button to keep pressed for a number
// of seconds (or, in the takeover window, Space, Return or Enter kept down).
// Activating the button without holding starts the same count, which ends in
// a confirm button. Once complete it reports the reason code once. While a
// slow exit is already on its way it shows that line and a keep-focusing
// link instead. The hold lives as long as the section does.
#pragma once

#include "core/focus/DeepExitModel.h"
#include "core/focus/SlowHold.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace nv {

class FocusText;
class QuobiLink;
class V3Button;

// The hold button: the label over a bar that fills with the hold's progress.
class SlowHoldButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal kMinHeight = 48, kRadius = 16, kBorder = 2, kPadH = 14;

    explicit SlowHoldButton(QWidget* parent = nullptr);

    void setProgress(double progress);
    double progress() const { return m_progress; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The pointer went down or up on the button (not a keyboard activation).
    void pointerHeld(bool down);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    double m_progress = 0;
    bool m_pointerDown = false;
};

class SlowExitView : public QWidget {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;
    static constexpr int kTickMs = 50;
    static constexpr qreal kPad = 12, kSpacing = 8, kRadius = 18;

    SlowExitView(const DeepExitModel::Slow& slow, std::function<void(const QString&)> onDone,
                 std::function<void()> onKeep, QWidget* parent = nullptr);
    ~SlowExitView() override;

    // The takeover window marks its root so that sections inside it take the hold keys.
    static void setHoldKeys(QWidget* root, bool on);
    static bool holdKeys(const QWidget* widget);

    void setSlow(const DeepExitModel::Slow& slow);
    const DeepExitModel::Slow& slow() const { return m_slow; }
    // The stored hold, else a fresh one of the model's length.
    SlowHold current() const;
    bool waiting() const { return m_slow.waitingLine.has_value(); }

    SlowHoldButton* holdButton() const { return m_holdButton; }
    V3Button* confirmButton() const { return m_confirm; }
    QuobiLink* keepLink() const { return m_keep; }

    // Tests hand in their clock and step the 0.05-second timeline themselves.
    void setClock(Now now) { m_now = std::move(now); }
    void tick();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void begin(SlowHold::Source source);
    void release(SlowHold::Source source);
    void finish();
    void showBranch();
    void drawHold(const QDateTime& at);
    // Arms the hold keys while the hold area shows in a window that takes them.
    void followArea();

    DeepExitModel::Slow m_slow;
    std::function<void(const QString&)> m_onDone;
    std::function<void()> m_onKeep;
    std::optional<SlowHold> m_hold;
    Now m_now;
    bool m_armed = false;

    FocusText* m_reason = nullptr;
    FocusText* m_title = nullptr;
    FocusText* m_how = nullptr;
    FocusText* m_waitingLine = nullptr;
    QWidget* m_holdArea = nullptr;
    SlowHoldButton* m_holdButton = nullptr;
    V3Button* m_confirm = nullptr;
    QuobiLink* m_keep = nullptr;
    QTimer m_timer;
};

} // namespace nv
