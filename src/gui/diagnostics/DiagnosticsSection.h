// The diagnostics settings of the advanced page: the switch to share more
// technical diagnostics, the engine's diagnostics facts behind a disclosure,
// and "Send a report" with its wait and its last line. An engine that is
// too old, missing or stopped cannot send: the button then copies the plain
// report to the clipboard instead, and says so. Drawn again whenever the
// diagnostics desk or the protection state changes; the controls stay the
// same ones, so keyboard focus stays where it was.
#pragma once

#include "gui/diagnostics/RedrawnPart.h"

#include <QWidget>

namespace nv {

class DiagnosticsDesk;
class GuardState;
class NVButton;
class NVRowSwitch;
class NVSettingsRow;

class DiagnosticsSection : public QWidget {
    Q_OBJECT
public:
    DiagnosticsSection(GuardState& state, DiagnosticsDesk& diagnostics, bool factsOpen = false,
                       QWidget* parent = nullptr);

    NVRowSwitch* shareSwitch() const { return m_share; }
    NVButton* factsButton() const { return m_factsButton; }
    NVButton* sendButton() const { return m_send; }
    bool factsOpen() const { return m_factsOpen; }
    void setFactsOpen(bool open);

    // The engine's facts as label and value, in the order they show; empty without a state.
    static QList<std::pair<QString, QString>> facts(const DiagnosticsDesk& desk, const GuardState& state);

private:
    void redraw();
    QWidget* factsPanel(QWidget* parent) const;

    GuardState& m_state;
    DiagnosticsDesk& m_desk;
    bool m_factsOpen = false;
    NVRowSwitch* m_share = nullptr;
    NVButton* m_factsButton = nullptr;
    NVButton* m_send = nullptr;
    RedrawnPart m_section{this};
    // What the shown rows were made from.
    QString m_drawnKey;
    bool m_refocusSend = false;
};

} // namespace nv
