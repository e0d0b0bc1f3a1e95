// The self-test row: its title, the test's status line and the button that
// runs it now, disabled while it runs or while no engine is installed. The
// row is drawn again when the test or the protection state changes; the
// button stays the same one, so keyboard focus stays on it.
#pragma once

#include "gui/diagnostics/RedrawnPart.h"

#include <QPointer>
#include <QWidget>

namespace nv {

class GuardState;
class NVButton;
class ProtectionTestDesk;

class SelfTestRow : public QWidget {
    Q_OBJECT
public:
    SelfTestRow(GuardState& state, ProtectionTestDesk& test, QWidget* parent = nullptr);

    NVButton* button() const { return m_button; }
    QString line() const;

private:
    void redraw();

    GuardState& m_state;
    ProtectionTestDesk& m_test;
    NVButton* m_button = nullptr;
    RedrawnPart m_row{this};
    bool m_refocus = false;
    QString m_drawn;
};

} // namespace nv
