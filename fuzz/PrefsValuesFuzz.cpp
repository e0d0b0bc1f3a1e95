// Values read back from a preferences file a person may have edited into
// anything: the tester agreement, the study plan names, the sound settings
// and the last self-test with its kept failure. Fed from memory, so each input costs no file.
#include "FuzzInput.h"
#include "core/base/Prefs.h"
#include "core/install/TestBuildDesk.h"
#include "core/scene/QuobiSoundSettings.h"
#include "core/selftest/ProtectionTestDesk.h"
#include "core/study/StudyDesk.h"

#include <QDateTime>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto prefs = nv::Prefs::inMemory(nv::fuzz::bytesOf(data, size));

    nv::TestBuildDesk agreement(*prefs);
    (void)agreement.acceptedVersion();
    (void)agreement.acceptedAt();
    (void)agreement.needsAgreement(true);

    nv::StudyDesk study(nullptr, prefs.get());
    (void)study.storedNames();

    (void)nv::QuobiSoundSettings::read(*prefs);

    nv::ProtectionTestDesk::Backend backend;
    backend.prefs = prefs.get();
    backend.after = [](int, std::function<void()>) {};
    nv::ProtectionTestDesk selfTest(backend);
    // A kept failure comes back only under a check's own name, and with a time.
    const std::optional<QString> kept = prefs->text(nv::ProtectionTestDesk::kLastFailedKey);
    bool named = false;
    for (const auto check : {nv::NVProtectionTest::Check::blockPage, nv::NVProtectionTest::Check::engine,
                             nv::NVProtectionTest::Check::certificate})
        named = named || (kept && *kept == nv::NVProtectionTest::name(check));
    const bool failed = selfTest.phase().kind == nv::ProtectionTestDesk::Phase::Kind::failed;
    if (failed != named || (failed && !selfTest.phase().at.isValid()))
        std::abort();
    const auto last = selfTest.lastRun();
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC);
    // A stored moment never makes the daily look wait past a day from now.
    if (last && !nv::ProtectionTestDesk::due(last, now.addSecs(nv::ProtectionTestDesk::kDaySeconds + 1))
        && *last <= now)
        std::abort();
    return 0;
}
