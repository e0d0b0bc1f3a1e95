// Which of the person's programs are in a call right now: those holding a
// camera (/dev/video*) or an audio capture device (/dev/snd/pcmC*D*c) open,
// as /proc shows their file handles, and those owning a capture stream of
// the sound server, as `pactl list source-outputs` reports it (followed by
// CaptureStreams). Deep Focus never hides such a program. Reading /proc
// blocks: call it off the GUI thread.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace nv::platform::InCallProbe {

// A file handle's target that means a camera or a capture device.
bool isCaptureDevice(const QString& target);
// The processes of user `uid` under `procRoot` holding one open.
QSet<qint64> deviceHolders(const QString& procRoot, uint uid);
// The process ids that own capture streams in pactl's listing.
QSet<qint64> pactlCapturers(const QByteArray& listing);

} // namespace nv::platform::InCallProbe
