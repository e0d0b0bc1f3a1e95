// The self-check list of the advanced page: the last self-checks (a
// diagnostics report's, or this computer's own from Settings' self-check), by
// name and result with problems marked, and when they ran. Drawn again
// whenever the diagnostics desk changes.
#pragma once

#include "gui/diagnostics/RedrawnPart.h"

#include <QWidget>

namespace nv {

class DiagnosticsDesk;
class GuardState;

class SelfCheckSection : public QWidget {
    Q_OBJECT
public:
    SelfCheckSection(GuardState& state, DiagnosticsDesk& diagnostics, QWidget* parent = nullptr);

private:
    void redraw();

    DiagnosticsDesk& m_desk;
    RedrawnPart m_section{this};
};

} // namespace nv
