// The one map from the server's platform ids to the words people read. The
// server knows this program's own platform by the id it reports ("mac"); on
// this computer that platform is Linux, never the Mac.
#pragma once

#include <QString>

namespace nv::PlatformNames {

// True for the ids the server gives this program's platform ("mac", "macos").
bool isOwn(const QString& id);
// A platform as a list of platforms names it: "Linux" for our own, "Android",
// "iPhone" (ios, iphone), "Windows"; compared without case. Another id is
// shown as sent.
QString name(const QString& id);
// A device record's platform word: the same, but only "ios" is the iPhone's;
// any other platform, "iphone" too, as received.
QString deviceWord(const QString& platform);
// Whether a device of this platform is a phone (ios, iphone, android).
bool isPhone(const QString& platform);
// This device's word where a sentence means it ("on this %1$@", "your %1$@"):
// "computer", in the given language.
QString thisDevice(const QString& language);

} // namespace nv::PlatformNames
