// What the application asks of the desktop widget program: to read the
// snapshot file again, and which widget families it has placed. The program
// listens on its own per-user socket; when none answers, nothing is placed
// and a reload goes nowhere. Tests give a fake.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace nv::platform {

class WidgetHost {
public:
    static const QString kInstanceName;
    static const QString kReloadArgument;

    virtual ~WidgetHost() = default;
    // Hands the running program a reload; off the GUI thread, nothing waits for it.
    virtual void reload() = 0;
    // The placed families, delivered later on the GUI thread while `context` lives; empty when none answers.
    virtual void askPlaced(QObject* context, std::function<void(const QStringList& families)> answer) = 0;

    // The widget program's socket of this user.
    static WidgetHost& shared();
    static void setShared(WidgetHost* host);
};

} // namespace nv::platform
