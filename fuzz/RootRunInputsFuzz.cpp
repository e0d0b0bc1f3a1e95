// What reaches a script that runs as root or lets go of a medium: the mount
// table (a user's own mount names its points) and the tree digest a script
// prints. A mount point reads whole and goes into the script as one quoted
// word; only a well-formed digest ever comes out.
#include "FuzzInput.h"
#include "core/install/AdminRun.h"
#include "core/install/RelocateLook.h"
#include "platform/ProcessRunner.h"

#include <QRegularExpression>

#include <cstdlib>

namespace {

// The digest script's run, answering with the fuzzer's bytes.
class Printed final : public nv::platform::ProcessRunner {
public:
    QByteArray output;
    nv::platform::ProcessResult run(const nv::platform::ProcessRequest&) override
    {
        nv::platform::ProcessResult r;
        r.started = true;
        r.exitCode = 0;
        r.standardOutput = output;
        return r;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QStringList points = nv::RelocateLook::imageMounts(QString::fromUtf8(bytes));
    for (const QString& point : points) {
        if (point.contains(QChar(0)) || !point.startsWith(u'/'))
            std::abort();
        // Quoted whole: outside the quotes the script holds only its own text.
        const QString script = nv::RelocateLook::releaseLater(point, 2);
        QString inner = point;
        inner.replace(u'\'', QStringLiteral("'\\''"));
        if (!script.contains(u'\'' + inner + u'\''))
            std::abort();
    }
    (void)nv::RelocateLook::diskImageMount(QStringLiteral("/run/media/ann/USB/norvale"), points);

    static Printed printed;
    static const bool installed = [] {
        nv::platform::ProcessRunner::setShared(&printed);
        return true;
    }();
    (void)installed;
    printed.output = bytes;
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (const auto digest = nv::AdminRun::treeDigest(QStringLiteral("/opt/norvale")); digest && !hex.match(*digest).hasMatch())
        std::abort();
    return 0;
}
