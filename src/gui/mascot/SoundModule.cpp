#include "gui/mascot/SoundModule.h"

#include "core/base/FileRead.h"
#include "gui/mascot/AudioClipSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>

namespace nv::SoundModule {

namespace {
Q_LOGGING_CATEGORY(lcSound, "nv.sound")

constexpr auto kFileName = "norvale-sound.so";

struct Loaded {
    QString file;
    bool tried = false;
    AudioClipSource* source = nullptr;
};

Loaded& loaded()
{
    static Loaded state;
    return state;
}

AudioClipSource* source()
{
    Loaded& state = loaded();
    if (state.tried)
        return state.source;
    state.tried = true;
    const QStringList paths = state.file.isEmpty() ? candidates(QCoreApplication::applicationDirPath())
                                                   : QStringList{state.file};
    QStringList reasons;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isFile()) {
            reasons << path + QStringLiteral(": missing");
            continue;
        }
        // The plugin loader checks the module was built for this Qt before it
        // runs any of its code; the module stays loaded for the clips it made.
        QPluginLoader loader(path);
        QObject* instance = loader.instance();
        if (auto* found = qobject_cast<AudioClipSource*>(instance)) {
            state.source = found;
            return found;
        }
        reasons << path + QStringLiteral(": ") + (instance ? QStringLiteral("not the sound module") : loader.errorString());
    }
    qCWarning(lcSound).noquote() << QStringLiteral("Sounds stay silent: the sound module could not be loaded (%1)")
                                        .arg(reasons.join(QStringLiteral("; ")));
    return nullptr;
}
} // namespace

std::unique_ptr<AudioClip> open(const QString& path)
{
    // A regular file that starts like a WAVE file; the decoding itself
    // happens later, away from the GUI thread.
    const auto head = FileRead::readFrom(path, 0, 12);
    if (!head || head.value().size() < 12 || !head.value().startsWith("RIFF") || head.value().mid(8, 4) != "WAVE")
        return nullptr;
    AudioClipSource* clips = source();
    return clips ? clips->open(path) : nullptr;
}

QStringList candidates(const QString& programDir)
{
    return {QDir::cleanPath(programDir + u'/' + QLatin1String(kFileName)),
            QDir::cleanPath(programDir + QStringLiteral("/" NV_SOUND_MODULE_DIR "/") + QLatin1String(kFileName))};
}

bool isLoaded()
{
    return loaded().source != nullptr;
}

void useFile(const QString& path)
{
    Loaded& state = loaded();
    if (state.source)
        return;
    state.file = path;
    state.tried = false;
}

} // namespace nv::SoundModule
