// Files this program wrote itself and reads back, which another program or a
// damaged disk may have changed: the feedback queue, the widget snapshot, the
// run marker, a kept copy of a scaled picture and the week card. The first
// byte chooses the file; each reads as a value or as nothing.
#include "FuzzInput.h"
#include "core/diagnostics/AppDiagnostics.h"
#include "core/support/Feedback.h"
#include "core/widgets/NVWidgetStore.h"
#include "gui/design/KeptPicture.h"
#include "gui/design/QuobiImages.h"
#include "gui/growth/NVWeekCardExport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QApplication>();
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QByteArray rest = bytes.mid(1);
    const QString file = nv::fuzz::fileOf(reinterpret_cast<const uint8_t*>(rest.constData()), size_t(rest.size()),
                                          QStringLiteral("own-file"));
    switch (nv::fuzz::choiceOf(bytes, 5)) {
    case 0: (void)nv::Feedback::readQueue(rest); break;
    case 1: (void)nv::NVWidgetStore::read(file); break;
    case 2: {
        // The marker's presence is what it reads; this run's marker replaces it.
        if (rest.isEmpty())
            QFile::remove(file);
        nv::AppDiagnostics& diagnostics = nv::AppDiagnostics::shared();
        diagnostics.setMarkerFile(file);
        (void)diagnostics.checkAndMarkRun();
        diagnostics.markQuit();
        break;
    }
    case 3:
        for (const QSize pixels : {QSize(1, 1), QSize(16, 16), QSize(64, 32)}) {
            // A copy that reads is one the program could have written: written again, it reads the same.
            const auto kept = nv::QuobiImages::keptCopy(file, pixels);
            if (kept && nv::KeptPicture::decode(nv::KeptPicture::encode(*kept), pixels) != kept)
                std::abort();
        }
        break;
    default: {
        (void)nv::NVWeekCardExport::picture(file);
        (void)nv::NVWeekCardExport::saveCopy(file, QFileInfo(file).dir().filePath(QStringLiteral("copy.png")));
        break;
    }
    }
    return 0;
}
