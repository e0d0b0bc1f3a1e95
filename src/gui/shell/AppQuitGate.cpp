#include "gui/shell/AppQuitGate.h"

#include <QCoreApplication>

namespace nv::AppQuitGate {

namespace {
std::function<bool()>& guard()
{
    static std::function<bool()> mayQuit;
    return mayQuit;
}
} // namespace

void setGuard(std::function<bool()> mayQuit)
{
    guard() = std::move(mayQuit);
}

bool requestQuit()
{
    if (guard() && !guard()())
        return false;
    QCoreApplication::quit();
    return true;
}

} // namespace nv::AppQuitGate
