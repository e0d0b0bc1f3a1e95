// What Deep Focus never hides: this application, the phone and message
// applications, and the desktop's own parts (shell, panel, screen locker,
// on-screen keyboard, accessibility tools), by desktop entry id.
#pragma once

#include <QSet>
#include <QString>

namespace nv::DeepAlwaysAllowed {

const QSet<QString>& calls();
const QSet<QString>& system();
// This application's own id, or one under it.
bool isNorvale(const QString& id);

} // namespace nv::DeepAlwaysAllowed
