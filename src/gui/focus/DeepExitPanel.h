// The ways out of a running Deep Focus session, laid out from its exit
// model: the cancel button with its note inside the cancel window, or the
// end-now button of a paid break with what is left, or a line that says no
// break is sold; the failure and note lines; then the slow-exit section. It
// looks nothing up and decides nothing: its embedder (the active deep card,
// the takeover window) gives the model and carries out the four actions. A
// new model redraws it in place, so a hold under way survives.
#pragma once

#include "core/focus/DeepExitModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace nv {

class FocusText;
class SlowExitView;
class V3Button;

class DeepExitPanel : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onCancel;
        std::function<void()> onBreak;
        std::function<void(const QString& reasonCode)> onSlowDone;
        std::function<void()> onKeep;
    };
    static constexpr qreal kSpacing = 10;

    DeepExitPanel(const DeepExitModel& model, const V3DeepSession& session, Actions actions, QWidget* parent = nullptr);

    void setModel(const DeepExitModel& model, const V3DeepSession& session);
    const DeepExitModel& model() const { return m_model; }

    // "cancel" or "endNow" while it shows.
    V3Button* primaryButton() const { return m_button; }
    FocusText* primaryLine() const { return m_primaryLine; }
    FocusText* failureLine() const { return m_failure; }
    FocusText* noteLine() const { return m_note; }
    SlowExitView* slowView() const;

private:
    void showPrimary();

    DeepExitModel m_model;
    V3DeepSession m_session;
    Actions m_actions;
    V3Button* m_button = nullptr;
    FocusText* m_primaryLine = nullptr;
    FocusText* m_failure = nullptr;
    FocusText* m_note = nullptr;
    QPointer<SlowExitView> m_slow;
};

} // namespace nv
