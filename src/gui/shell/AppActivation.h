// Bringing the application forward. "Accessory" is the tray-only mode: no
// main window on screen, only the tray item; "regular" has a window in
// front. Panels (the tray's popup, tool windows, frameless windows) never
// count as main windows.
#pragma once

class QWidget;

namespace nv::AppActivation {

// A window with a title bar that is not a panel.
bool isTitledWindow(const QWidget* widget);
// The shown titled window (a main window before a dialog), else a minimised
// one, else a hidden one; the sheet open over it in its place.
QWidget* frontCandidate();
bool anyTitledWindowVisible(const QWidget* except = nullptr);
// A titled window that is no dialog (an alert or a sheet stands over a window, never for it).
bool isMainWindow(const QWidget* widget);
bool anyMainWindowVisible();

bool accessory();
void setAccessory(bool accessory);
// Moves on at every foreground(), so a look scheduled before it can tell it came too late.
int generation();

// The sheet open over `widget`'s window (one that blocks it), else null.
QWidget* sheetOver(const QWidget* widget);
// `window` takes the keys, or the sheet open over it does.
void giveKeys(QWidget* window);

// Regular mode, then (after the current event) the best titled window in front.
void foreground();

} // namespace nv::AppActivation
