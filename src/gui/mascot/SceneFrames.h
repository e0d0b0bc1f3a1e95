// The frames of an animated mascot view: a 16-ms tick that runs only while
// the view is shown, the application's window is looked at and the view has
// something moving. Each tick (and each call of `follow`) redraws the view.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace nv {

class SceneFrames : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 16;

    // `moving` says whether the view has something moving now; `framed`, when
    // given, runs after each redraw request.
    SceneFrames(QWidget* view, std::function<bool()> moving, std::function<void()> framed = {});

    bool running() const { return m_timer.isActive(); }
    // Starts or stops the tick to match, and redraws.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_view;
    std::function<bool()> m_moving;
    std::function<void()> m_framed;
    QTimer m_timer;
};

} // namespace nv
