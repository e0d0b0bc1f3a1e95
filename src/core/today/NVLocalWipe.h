// Clears what the application keeps about the person on this machine once the
// engine has confirmed that the account is deleted (the setup answers and
// name, goals, on-track memory and the offline feedback queue), and all of it
// once the person has removed the application. The engine's own files and
// the protection rules are not touched.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nv {

class Prefs;

namespace NVLocalWipe {

// The preference keys removed, in order.
const QStringList& keys();
// The application's own folder and the offline feedback queue file in it.
QString appFolder();
QString feedbackQueue();

// Removes the keys from the store and the queue file, then empties the
// feedback store's queue on the GUI thread. Never fails, reports nothing.
void afterAccountDeletion(Prefs& prefs);
void afterAccountDeletion(Prefs& prefs, const QString& queueFile);

// After the removal: the deletion's wipe, then every preference of the store
// (here the store is the application's whole preference domain, its file
// included) and the application's folder with everything in it. Never fails.
void afterRemoval(Prefs& prefs);
void afterRemoval(Prefs& prefs, const QString& folder);

// The feedback store empties its in-memory queue through this; it runs on the
// GUI thread after the wipe has returned.
void setQueueEmptier(std::function<void()> emptier);

} // namespace NVLocalWipe
} // namespace nv
