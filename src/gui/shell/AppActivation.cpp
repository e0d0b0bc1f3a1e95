#include "gui/shell/AppActivation.h"

#include "platform/DesktopWindows.h"

#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace nv::AppActivation {

namespace {
bool& accessoryFlag()
{
    static bool accessory = false;
    return accessory;
}
int& generationCount()
{
    static int generation = 0;
    return generation;
}
} // namespace

int generation()
{
    return generationCount();
}

bool isTitledWindow(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    return !w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

QWidget* frontCandidate()
{
    // A shown window first, then a minimised one, and a hidden one only when
    // neither is left; at each, a main window before a dialog. The window list
    // has no order of its own, so every window is ranked.
    QWidget* best = nullptr;
    int bestRank = 0;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (!isTitledWindow(w))
            continue;
        const int shown = w->isVisible() && !w->isMinimized() ? 0 : w->isVisible() ? 1 : 2;
        const int rank = shown * 2 + (isMainWindow(w) ? 0 : 1);
        if (!best || rank < bestRank) {
            best = w;
            bestRank = rank;
        }
    }
    // The sheet open over it stands in front of it.
    QWidget* sheet = sheetOver(best);
    return sheet ? sheet : best;
}

bool anyTitledWindowVisible(const QWidget* except)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows)
        if (w != except && isTitledWindow(w) && w->isVisible())
            return true;
    return false;
}

bool isMainWindow(const QWidget* w)
{
    return isTitledWindow(w) && w->windowType() == Qt::Window;
}

bool anyMainWindowVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) { return isMainWindow(w) && w->isVisible(); });
}

bool accessory()
{
    return accessoryFlag();
}

void setAccessory(bool accessory)
{
    accessoryFlag() = accessory;
}

void foreground()
{
    ++generationCount();
    setAccessory(false);
    QTimer::singleShot(0, qApp, [] {
        QWidget* w = frontCandidate();
        if (!w)
            return;
        // A sheet that opened while its window was minimised brings the window
        // back under it, the window first so the sheet stays on top.
        QList<QWidget*> chain{w};
        for (QWidget* under = w->parentWidget(); under; under = under->parentWidget())
            if (under->isWindow() && isTitledWindow(under))
                chain.prepend(under);
        platform::DesktopWindows& desktop = platform::DesktopWindows::shared();
        if (chain.size() > 1 && desktop.heldMinimized(chain.first()->windowHandle())) {
            // A sheet mapped while its window was minimised stands apart from
            // it: the window manager brings the sheet forward and leaves the
            // window away. Minimised with the window, they come back as one.
            for (QWidget* sheet : chain.mid(1))
                desktop.minimize(sheet->winId());
            desktop.restore(chain.first()->winId());
        }
        for (QWidget* window : chain) {
            if (!window->isVisible() || window->isMinimized())
                window->showNormal();
            window->raise();
            // A window the window manager still holds minimised, though Qt has
            // not heard so yet, comes back only when asked to be the active one.
            if (window != w && !(window->windowHandle() && window->windowHandle()->isExposed()))
                window->activateWindow();
        }
        giveKeys(w);
    });
}

QWidget* sheetOver(const QWidget* w)
{
    QWidget* sheet = QApplication::activeModalWidget();
    if (!w || !sheet || !sheet->isVisible() || sheet == w->window())
        return nullptr;
    if (sheet->windowModality() == Qt::ApplicationModal)
        return sheet;
    for (const QWidget* over = sheet->parentWidget(); over; over = over->parentWidget())
        if (over->window() == w->window())
            return sheet;
    return nullptr;
}

void giveKeys(QWidget* w)
{
    // A sheet open over the window keeps the keys: a window it blocks would take none.
    QWidget* sheet = sheetOver(w);
    QWidget* front = sheet ? sheet : w;
    front->raise();
    front->activateWindow();
}

} // namespace nv::AppActivation
