// Files that ship with the program and are read as they lie on disk, where
// anyone who can write the install folder can change them: a font and the
// fonts list, the icon and medallion artwork, the signed free-time record, a
// sound and the engine installer with its fonts. The first byte chooses the
// file; each reads as a value or as nothing.
#include "FuzzInput.h"
#include "core/install/AdminRun.h"
#include "core/setupdesks/NVFreeTimeLevels.h"
#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "gui/kit/MedallionGlyph.h"
#include "gui/kit/NVSymbols.h"
#include "gui/mascot/SoundModule.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// A folder of this run holding one file of the input under `name`.
QString folderWith(const QByteArray& bytes, const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return dir.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QApplication>();
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QByteArray rest = bytes.mid(1);
    switch (nv::fuzz::choiceOf(bytes, 6)) {
    case 0:
        if (const auto face = nv::FontFaces::describe(rest))
            (void)nv::FontFaces::resolves(*face);
        for (const int id : {1, 4, 6})
            (void)nv::openTypeName(rest, id);
        break;
    case 1: {
        const QString folder = folderWith(rest, QStringLiteral("fonts/fonts.json"));
        if (const auto list = nv::FontFolders::readList(folder + QStringLiteral("/fonts")))
            for (const nv::FontFile& listed : nv::FontFolders::listedFiles(*list))
                (void)nv::FontFaces::listed(listed);
        break;
    }
    case 2: {
        // Every input is a new file to the readers, which keep what they read.
        const QString folder = folderWith(rest, QStringLiteral("icons/lock.svg"));
        nv::NVSymbols::setFolder(folder + QStringLiteral("/icons"));
        nv::NVSymbols::forgetForTests();
        (void)nv::NVSymbols::image(QStringLiteral("lock.fill"), 24, Qt::black);
        nv::NVSymbols::resetFolder();
        nv::MedallionGlyph::setArtworkPathForTests(folder + QStringLiteral("/icons/lock.svg"));
        (void)nv::MedallionGlyph::mask(18);
        (void)nv::MedallionGlyph::image(16, 0.5);
        nv::MedallionGlyph::resetForTests();
        break;
    }
    case 3: {
        const QString folder = folderWith(rest, QStringLiteral("config.json"));
        // A real key, so the file is read; and the bytes as the key set too.
        (void)nv::NVFreeTimeLevels::readFreeTime(folder + QStringLiteral("/config.json"), nv::fuzz::someKeysJWKS());
        (void)nv::NVFreeTimeLevels::readFreeTime(folder + QStringLiteral("/config.json"), QString::fromUtf8(rest));
        break;
    }
    case 4: {
        const QString folder = folderWith(rest, QStringLiteral("clip.wav"));
        (void)nv::SoundModule::open(folder + QStringLiteral("/clip.wav"));
        break;
    }
    default: {
        // The installer and a staged font both come from the resources folder.
        const QString folder = folderWith(rest, QStringLiteral("resources/Fonts/Face.ttf"));
        folderWith(rest, QStringLiteral("resources/installer.sh"));
        nv::AdminRun::Expected expected;
        expected.mayComputeDigests = true;
        expected.fonts.insert(QStringLiteral("Face.ttf"), QString::fromLatin1(rest.toHex().left(64)));
        (void)nv::AdminRun::prepareInstall(folder + QStringLiteral("/bundle"), folder + QStringLiteral("/resources"),
                                           QStringLiteral("installer.sh"), QStringLiteral("x86_64"), expected,
                                           std::nullopt, QStringLiteral("app.norvale"));
        break;
    }
    }
    return 0;
}
