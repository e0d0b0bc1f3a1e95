// One toast as it is drawn: the state glyph, then the lead words in the
// semibold face and the rest of the sentence, wrapping within 460 points,
// white (or gold for money) on the dark toast surface with its shadow.
// A tap on it hides it.
#pragma once

#include "core/kit/NVToast.h"

#include <QWidget>

#include <functional>

class QTextLayout;

namespace nv {

struct NVViewEnv;

class NVToastView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMaxWidth = 460;
    static constexpr qreal kPadH = 16, kPadV = 12, kGap = 12, kGlyph = 12, kRadius = 14;

    explicit NVToastView(const NVToast& toast, QWidget* parent = nullptr);

    const NVToast& toast() const { return m_toast; }
    void setToast(const NVToast& toast);

    // Entrance and exit: 0 hidden, 1 in place; `rise` is how far below its
    // place it is drawn while not fully in.
    void setAppearance(qreal opacity, qreal rise);
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }

    // The toast's own rectangle, without the room kept for its shadow.
    QRectF bodyRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Laid;
    Laid lay(const NVViewEnv& env) const;

    NVToast m_toast;
    qreal m_opacity = 1;
    qreal m_rise = 0;
    std::function<void()> m_onTap;
};

} // namespace nv
