/*
 * Keeps one guard and one quitter in function-local statics and takes each quit request past the
 * guard, then past unsent text, before the quitter runs.
 */
#include "gui/shell/AppQuitGate.h"

#include "gui/kit/NVUnsentText.h"

#include <QCoreApplication>

namespace nv::AppQuitGate {

namespace {
std::function<bool()>& guard()
{
    static std::function<bool()> mayQuit;
    return mayQuit;
}

std::function<void()>& quitter()
{
    static std::function<void()> quit;
    return quit;
}

bool guardAgrees()
{
    // With no guard set, quitting is allowed; calling an empty std::function would throw.
    return !guard() || guard()();
}

void quit()
{
    if (quitter())
        quitter()();
    else
        QCoreApplication::quit();
}
} // namespace

void setGuard(std::function<bool()> mayQuit)
{
    guard() = std::move(mayQuit);
}

void setQuitter(std::function<void()> quit)
{
    quitter() = std::move(quit);
}

bool requestQuit()
{
    if (!guardAgrees())
        return false;
    if (QWidget* holder = NVUnsentText::first()) {
        // Asked in place; the guard is asked again once the person agrees.
        NVUnsentText::askBeforeQuit(holder, [] {
            // Time has passed since the first answer, so a session begun meanwhile can still
            // refuse.
            if (guardAgrees())
                quit();
        });
        return false;
    }
    quit();
    return true;
}

} // namespace nv::AppQuitGate
