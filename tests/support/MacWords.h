// The Mac's own names in a text: this is a Linux program, and no text it
// shows names the Mac, macOS or places and facilities only a Mac has.
#pragma once

#include <QRegularExpression>

namespace nv::test {

// "Applications" with a capital is the Mac's folder's name; Mail as a
// program's name, since the desktop's own is "your mail program". A program
// is not removed by moving it to a bin here, nothing on a desktop is tapped or
// swiped, and this computer is never "the phone" or "this phone".
inline const QRegularExpression& macWords()
{
    static const QRegularExpression words(QStringLiteral(
        R"(\b(?:Mac|Macs|macOS|OS X|Touch ID|Face ID|Login Items|System Settings|System Preferences|Finder|Dock|Launchpad|)"
        R"(Spotlight|Keychain|Xcode|App Store|Applications|iCloud)\b|(?i:\bmenu[ -]bar\b|\bdisk image\b|\blogin items?\b)|)"
        R"(\b(?:in|with|to|from|open|opens|opened) Mail\b|)"
        R"((?i:\b(?:to|into|in) the (?:bin|trash)\b|\btap(?:s|ped|ping)?\b|\bswip(?:e|es|ed|ing)\b|)"
        R"(\bthis phone\b(?! number)|\bmind(?:s|ing)? the phone\b|\bhome screen\b))"));
    return words;
}

} // namespace nv::test
