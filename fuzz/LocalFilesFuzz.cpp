// Files of this machine that the program reads besides the engine's: the
// kernel's /proc/stat and boot id, the font list beside the program, and the
// desktop's application entries, a process's cgroup and environment, the
// sound server's list of capture streams and the pictures' manifest beside
// the program; the identity file beside the program (it names the widgets'
// folder), the engine installer's device id and the engine's certificate
// file with the folders above it.
#include "FuzzInput.h"
#include "core/base/Prefs.h"
#include "core/install/CertificateFile.h"
#include "core/install/Updater.h"
#include "core/support/Feedback.h"
#include "core/widgets/NVWidgetStore.h"
#include "gui/design/FontFolders.h"
#include "gui/design/QuobiImages.h"
#include "platform/BootClock.h"
#include "platform/AppOfProcess.h"
#include "platform/DesktopApps.h"
#include "platform/InCallProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QString path = dir.filePath(QStringLiteral("fonts.json"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(bytes);
    out.close();
    (void)nv::platform::BootClock::bootMomentFrom(path);
    (void)nv::platform::BootClock::bootIDFrom(path);
    (void)nv::platform::DesktopApps::read(QStringLiteral("fonts"), path);
    (void)nv::platform::AppOfProcess::fromCgroup(bytes, [](const QString& id) { return id.size() % 2 == 0; });
    (void)nv::platform::AppOfProcess::fromEnviron(bytes);
    (void)nv::platform::InCallProbe::pactlCapturers(bytes);
    (void)nv::QuobiImages::decode(bytes);
    if (const auto list = nv::FontFolders::readList(dir.path()))
        (void)nv::FontFolders::listedFiles(*list);

    // The group names a folder under the data home: one plain name, never a way out of it.
    const QString group = nv::NVWidgetConfig::appGroup(bytes);
    if (group.isEmpty() || group.contains(u'/') || group == u"." || group == u".." || group.toUtf8().size() > 128)
        std::abort();
    (void)nv::Feedback::installID(path);
    static const auto prefs = nv::Prefs::inMemory({});
    static nv::Updater* updater = [] {
        nv::Updater::Setup setup;
        setup.deviceIDFile = dir.filePath(QStringLiteral("fonts.json"));
        return new nv::Updater(setup, prefs.get());
    }();
    (void)updater->installID();
    (void)nv::CertificateFile::ownershipProblem(path, dir.path());
    return 0;
}
