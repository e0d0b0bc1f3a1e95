// Alerts that wait for the person's answer (a refused quit, a question
// before unsent text is lost). What else asks for the window meanwhile (an
// address handed over) waits for the answer rather than opening beside it.
#pragma once

class QDialog;

namespace nv::NVAlerts {

// Counts `alert` among the alerts while it is shown.
void mark(QDialog* alert);
// The alert on screen now, else null.
QDialog* waiting();

} // namespace nv::NVAlerts
