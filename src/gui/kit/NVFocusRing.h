// The ring that marks the control holding keyboard focus. It reaches beyond
// the control's own rectangle, so it is drawn by a see-through widget laid
// over the control (as Qt's focus frame is) and shows only while focus came
// from the keyboard. It lives in the lowest of the control's ancestors that
// holds it whole, so a control flush with its parent's edge keeps all of its
// ring; scrolled content is as high as it goes, so it scrolls along.
#pragma once

#include "gui/design/Color.h"
#include "gui/kit/NVAccessible.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVFocusRing : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    struct Spec {
        // None or the product's focus role: the palette's focus colour.
        std::optional<Color> color;
        qreal width = 2;
        qreal radius = 16;
        // Shown for focus from a click too, as a text box shows where typing goes.
        bool anyFocus = false;
    };

    // The ring of `target`. `face` gives the rectangle the ring surrounds, in
    // the target's coordinates; by default its whole rectangle. `focusOf`, when
    // given, is the widget inside the target whose focus the ring shows.
    NVFocusRing(QWidget* target, Spec spec, std::function<QRectF()> face = {}, QWidget* focusOf = nullptr);

    // A new colour for the ring (none: the palette's focus colour), for a
    // target whose look changed; the ring reads its face again too.
    void setColor(std::optional<Color> color);
    // Whether the target's focus came from the keyboard (Tab, Back-tab, a shortcut).
    bool ringShown() const { return m_keyboardFocus; }
    // Whether a focused widget's ring follows keyboard focus; false for one without a ring.
    static bool keyboardFocus(const QWidget* focused);
    // The focus `next` takes until this is called again carries on keyboard
    // focus that another control held, and shows the ring: a view made
    // afresh hands the keys to its new control itself, not by a Tab, so no
    // field's text is selected. Null ends it.
    static void carryKeyboardFocusTo(const QWidget* next);
    // How far a ring of the usual width reaches outside its control: the room
    // a control flush with a clipping edge needs.
    static qreal reach();

    // Only a picture: screen readers pass it by.
    QAccessible::Role accessibleRole() const override { return QAccessible::NoRole; }
    void addAccessibleState(QAccessible::State& state) const override { state.invisible = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    QRectF faceRect() const;
    QWidget* hostFor(const QRectF& ring) const;
    void watchBetween(QWidget* host);
    void follow();

    QPointer<QWidget> m_target;
    QPointer<QWidget> m_focusOf;
    Spec m_spec;
    std::function<QRectF()> m_face;
    // The target's ancestors below the ring's parent: their moves move the target too.
    QList<QPointer<QWidget>> m_between;
    bool m_keyboardFocus = false;
    // Whether the ring showed when its window last gave up the keys (a sheet
    // over it, another window): the focus that comes back with the window is the same.
    bool m_keyboardWhenLeft = false;
};

} // namespace nv
