// Shows the focus router's sheet over the Today page's window: one
// window-modal sheet at a time, replaced when the router's id changes and
// closed when it empties. Every sheet gets a close action that empties the
// router (a flow's sheet only while the router still shows that flow); a
// sheet the person dismisses empties it too, except the money notices, which
// close only through their own actions. The focus page, the deep confirm
// sheet and the break sheet are built here; other parts of the application
// give the views of their own cases with `setView` (which also stands in for
// a built-in one). A case no part gives a view for cannot be shown, and its
// request is dropped. GUI thread only.
#pragma once

#include "core/focus/FocusRouter.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <functional>

namespace nv {

class FocusDesk;
class GuardState;

class FocusSheetsHost : public QObject {
    Q_OBJECT
public:
    using View = std::function<QDialog*(const FocusSheet& sheet, GuardState& state, std::function<void()> onClose,
                                        QWidget* window)>;
    static void setView(FocusSheet::Kind kind, View view);

    // The focus sheets work on `desk`, the shared focus desk when none.
    FocusSheetsHost(FocusRouter& router, GuardState& state, QWidget* page, FocusDesk* desk = nullptr);

    QDialog* current() const { return m_current; }
    std::optional<QString> currentID() const { return m_current ? std::optional<QString>(m_id) : std::nullopt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void closeCurrent();
    QDialog* build(const FocusSheet& sheet);

    FocusRouter& m_router;
    GuardState& m_state;
    FocusDesk& m_desk;
    QPointer<QWidget> m_page;
    QPointer<QDialog> m_current;
    QString m_id;
    bool m_refuseDismissal = false;
    bool m_closing = false;
};

} // namespace nv
