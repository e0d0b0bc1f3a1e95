// The test edition's tester agreement: its current version, and what counts
// as a version (the installer's environment gets one only when it is).
#pragma once

#include <QString>


namespace nv::NVTesterAgreement {

extern const QString kCurrent;

// Exactly ten ASCII characters yyyy-MM-dd that name a real calendar date.
bool isVersion(const QString& text);

} // namespace nv::NVTesterAgreement
