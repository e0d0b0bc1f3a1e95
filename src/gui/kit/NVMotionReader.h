// Tells a view whether motion is reduced: the desktop's setting, or a
// subtree above the view that forces it. The view's content function is
// called once at once and again whenever the answer changes.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace nv {

class NVMotionReader : public QObject {
    Q_OBJECT
public:
    // Lives as long as the view.
    NVMotionReader(QWidget* view, std::function<void(bool reduceMotion)> content);

    static bool reduced(const QWidget* view);
    bool reduced() const { return m_reduced; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void read();

    QPointer<QWidget> m_view;
    std::function<void(bool)> m_content;
    bool m_reduced = false;
};

} // namespace nv
