// Return or Escape pressing a button from anywhere in a screen, only while
// a flag holds (the first run drops both while its place list is open).
// The keys go away with the button.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QShortcut;
class QWidget;

namespace nv {

class NVKeyAction : public QObject {
    Q_OBJECT
public:
    enum class Kind { defaultAction, cancelAction };

    NVKeyAction(Kind kind, QAbstractButton* button, QWidget* scope, bool on = true);
    ~NVKeyAction() override;

    bool isOn() const { return m_on; }
    void setOn(bool on);

private:
    QPointer<QAbstractButton> m_button;
    QList<QPointer<QShortcut>> m_shortcuts;
    bool m_on;
};

// Return (and Enter) presses `button` while `on`.
NVKeyAction* nvDefaultActionIf(QAbstractButton* button, QWidget* scope, bool on);
// Escape presses `button` while `on`.
NVKeyAction* nvCancelActionIf(QAbstractButton* button, QWidget* scope, bool on);

} // namespace nv
