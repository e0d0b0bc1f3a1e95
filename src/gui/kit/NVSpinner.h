// The small indeterminate spinner: an open arc turning in a palette role,
// at the size given (scaled with the text). Decorative: the words beside it
// say what is going on. It stands still while motion is reduced and turns
// only while shown.
#pragma once

#include "gui/design/Color.h"
#include "gui/design/NVRoleKey.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace nv {

class NVSpinner : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 80, kStepDegrees = 30, kArcDegrees = 270;
    static constexpr qreal kStroke = 2;

    NVSpinner(qreal size, NVRoleKey ink, QWidget* parent = nullptr);
    // In a colour of its own, for a face that is not the palette's (a dark key).
    NVSpinner(qreal size, const Color& ink, QWidget* parent = nullptr);

    bool turning() const { return m_timer.isActive(); }
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    qreal m_size;
    NVRoleKey m_ink = NVRoleKey::text;
    std::optional<Color> m_fixedInk;
    QTimer m_timer;
    int m_angle = 0;
};

} // namespace nv
