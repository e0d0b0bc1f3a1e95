// fontconfig reads its configuration files and the font caches of every
// folder the first time a font is looked up: some milliseconds, on the
// window's thread, in the middle of building the first window. Start-up has
// it load on a worker instead, while the application object is made.
#pragma once

#include <QString>
#include <QStringList>

namespace nv::platform::FontConfig {

// Loads fontconfig's current configuration on a worker of the global pool.
// fontconfig makes its configuration once, however many threads ask at a
// time, so Qt's own first lookup finds it made (or waits for it).
void loadAhead();

// Makes fontconfig's current configuration one that knows only the faces in
// `folders`, under the desktop's rendering rules, with its cache in
// `cacheFolder`. For a program that draws only its own texts in its own
// faces: indexing every face on the machine costs it several MiB. Call it
// before the first font lookup. False, with the desktop's configuration
// left as it is, when the folders hold no face.
bool useOnly(const QStringList& folders, const QString& cacheFolder);

} // namespace nv::platform::FontConfig
