// Keeps the keyboard focus across a view that is made afresh: it notes the
// name of the focused control inside a root (a field's inner editor counts as
// its field) and where it stood, and parks the focus on the root while the
// old controls go, so Qt hands it to no other control and no page scrolls.
// When the keeper goes, the new control of that name is shown at once and has
// the focus again. When it is there but disabled (its work under way) the
// root holds the keys for it, until a later keeper or `nvSettleFocus` finds
// it enabled again; when it is gone (a confirmed choice takes its place), the
// control that now stands nearest to where it stood has them. All of it
// happens in one turn of the event loop, so no key press lands in between.
// The new controls also take the root's place in the Tab order, where Qt
// would put them last.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace nv {

class NVFocusKeeper {
public:
    explicit NVFocusKeeper(QWidget* root);
    ~NVFocusKeeper();
    NVFocusKeeper(const NVFocusKeeper&) = delete;
    NVFocusKeeper& operator=(const NVFocusKeeper&) = delete;

    // The name of the control inside `root` that holds keyboard focus, empty when focus is elsewhere.
    static QString heldIn(const QWidget* root);

private:
    QPointer<QWidget> m_root;
    QString m_name;
    QRect m_place;
    bool m_keys = false;    // the keys came from the keyboard: the ring shows where they go
};

// Enables or disables a control. Qt hands the focus of a control that goes
// disabled to the next one in the Tab order, and a page scrolls to that one,
// however far down it lies; here the control's parent holds the focus
// instead, so the page stays where the person had it. Given a `card`, the
// card holds it for the control, as a keeper does, until `nvSettleFocus`.
void nvSetEnabledInPlace(QWidget* control, bool enabled, QWidget* card = nullptr);

// Once the work that disabled a control is done: the keys `card` holds for
// it go back to it when it is enabled again, else to the control that stands
// nearest to where it stood. Nothing happens when the keys are elsewhere.
void nvSettleFocus(QWidget* card);

// Takes a view out of its parent at once and deletes it later: a click that
// led to remaking it may still be under way inside it.
void nvDetach(QWidget* widget);

} // namespace nv
