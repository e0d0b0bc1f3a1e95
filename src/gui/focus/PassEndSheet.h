// Tells the person a scrolling pass has ended: which pass of the day it was,
// that Shorts and Reels are closed again (or when passes open again), and
// two ways on: stop (Return) or buy another, which hands over to the pass
// picker, except while a Focus Lock runs. Its texts are the pass-end model,
// rebuilt when the focus desk's prices or limits or the Focus Lock change.
// Without a price list there is nothing to say, but Escape and a close
// button still close it.
#pragma once

#include "core/focus/PassEndModel.h"
#include "core/focus/V3PassEndView.h"

#include <QDialog>

#include <functional>
#include <optional>

namespace nv {

class FocusDesk;
class FocusRouter;
class GuardState;
class V3Button;
class FocusSheetFrame;

class PassEndSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 460;

    PassEndSheet(V3PassEndView view, FocusDesk& desk, FocusRouter& router, const GuardState& state,
                 std::function<void()> onClose, QWidget* parent = nullptr);

    const std::optional<PassEndModel>& model() const { return m_model; }
    V3Button* stopButton() const { return m_stop; }
    V3Button* buyAnotherButton() const { return m_buy; }
    V3Button* closeButton() const { return m_close; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void redraw();
    void close();

    V3PassEndView m_view;
    FocusDesk& m_desk;
    FocusRouter& m_router;
    const GuardState& m_state;
    std::function<void()> m_onClose;
    std::optional<PassEndModel> m_model;
    bool m_drawn = false;
    FocusSheetFrame* m_frame = nullptr;
    V3Button* m_stop = nullptr;
    V3Button* m_buy = nullptr;
    V3Button* m_close = nullptr;
};

} // namespace nv
