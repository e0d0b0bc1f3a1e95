// The frames of an animated mascot view: a tick (16 ms unless the view asks
// for another pace) that runs only while the view is shown, the application's
// window is looked at and the view has something moving; otherwise no timer
// runs at all. Each tick (and each call of `follow`) redraws the view.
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
    // How many milliseconds apart the frames come now, asked at each tick.
    void setPace(std::function<int()> pace) { m_pace = std::move(pace); }
    int pace() const { return m_timer.interval(); }
    // Starts or stops the tick to match, and redraws.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_view;
    std::function<bool()> m_moving;
    std::function<void()> m_framed;
    std::function<int()> m_pace;
    QTimer m_timer;
};

} // namespace nv
