// The folder the one running copy's claim lies in, as anything on the
// computer may have left it, and the runtime and temporary folders a launch
// may name: the claim's folder of this user (below the run's own place in
// place of /tmp) and a runtime folder may each be missing, a folder of any
// mode, a file, a FIFO or a link. The first byte says what each is (in base
// 6), the next two their modes; the rest is XDG_RUNTIME_DIR's value, then
// after a NUL TMPDIR's ("@" names the runtime folder planted here; other
// absolute paths are kept inside this run's folder; relative ones are taken
// from a working folder of the run's). The claim is then looked for, taken
// and given up: it lies at its fixed place, or else in a folder of this
// user's alone (the runtime folder, the cache or the state folder of the
// run's), or nowhere, and nothing is made through a link or in the working
// folder, nor in the runtime folder unless the claim lies there.
#include "FuzzInput.h"
#include "core/base/PrivateFolder.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes away whatever lies at `path`, opening folders first so their contents go too.
void clear(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        ::chmod(name.constData(), S_IRWXU);
        QDir(path).removeRecursively();
    } else {
        ::unlink(name.constData());
    }
}

void plant(const QString& path, int kind, uchar mode, const QString& open)
{
    clear(path);
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case 1:
        if (::mkdir(name.constData(), S_IRWXU) == 0)
            ::chmod(name.constData(), mode_t(mode) & 0777);
        break;
    case 2: {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("not a folder");
        break;
    }
    case 3: QFile::link(open, path); break;
    case 4: ::mkfifo(name.constData(), S_IRUSR | S_IWUSR); break;
    case 5: QFile::link(path + QStringLiteral(".nowhere"), path); break;
    default: break;
    }
}

// The variable as the input names it, kept inside the run's folder.
void setVariable(const char* name, const QByteArray& value, const QString& runtime, const QString& dir)
{
    if (value.isEmpty())
        qunsetenv(name);
    else if (value == "@")
        qputenv(name, QFile::encodeName(runtime));
    else if (value.startsWith('/'))
        qputenv(name, QFile::encodeName(dir) + QByteArray(value).replace("..", "."));
    else
        qputenv(name, value);
}

bool emptyFolder(const QString& path)
{
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QCoreApplication>();
    static QTemporaryDir dir;
    static const QByteArray claimBefore = qgetenv("NORVALE_CLAIM_DIR");
    static const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    static const QByteArray tmpBefore = qgetenv("TMPDIR");
    static const QByteArray cacheBefore = qgetenv("XDG_CACHE_HOME");
    static const QByteArray stateBefore = qgetenv("XDG_STATE_HOME");
    static const QString workBefore = QDir::currentPath();
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const int kinds = bytes.isEmpty() ? 0 : uchar(bytes.at(0));
    const auto mode = [&](int i) { return i < bytes.size() ? uchar(bytes.at(i)) : uchar(0); };

    const QString open = dir.filePath(QStringLiteral("open"));
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    // The run's /tmp, open to every user as /tmp is.
    const QString base = dir.filePath(QStringLiteral("tmp"));
    QDir().mkpath(base);
    ::chmod(QFile::encodeName(base).constData(), 01777);
    const QString folder = base + QStringLiteral("/norvale-") + QString::number(::getuid());
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    plant(folder, kinds % 6, mode(1), open);
    plant(runtime, kinds / 6 % 6, mode(2), open);
    const QString work = dir.filePath(QStringLiteral("work"));
    clear(work);
    QDir().mkpath(work);
    QDir::setCurrent(work);

    const QByteArray values = bytes.mid(3);
    const qsizetype nul = values.indexOf('\0');
    setVariable("XDG_RUNTIME_DIR", values.left(nul), runtime, dir.path());
    setVariable("TMPDIR", nul < 0 ? QByteArray() : values.mid(nul + 1), runtime, dir.path());
    qputenv("NORVALE_CLAIM_DIR", QFile::encodeName(base));
    const QString cache = dir.filePath(QStringLiteral("cache")), state = dir.filePath(QStringLiteral("state"));
    clear(cache);
    clear(state);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool runtimeThere = QFileInfo::exists(runtime) || QFileInfo(runtime).isSymLink();
    const bool runtimeListed = kinds / 6 % 6 == 1 && (mode(2) & 0500) == 0500;
    bool inRuntime = false;
    {
        nv::platform::SingleInstance instance(QStringLiteral("norvale-fuzz"));
        const QString at = instance.socketPath();
        const QString file = QStringLiteral("/norvale-fuzz-") + QString::number(::getuid());
        QStringList places{folder + file, cache + QStringLiteral("/norvale-claim") + file,
                           state + QStringLiteral("/norvale-claim") + file};
        if (named.startsWith(u'/'))
            places << QDir::cleanPath(named) + QStringLiteral("/norvale") + file;
        if (!at.isEmpty() && (!places.contains(at) || !nv::PrivateFolder::is(QFileInfo(at).path())))
            std::abort();
        inRuntime = !at.isEmpty() && at == QDir::cleanPath(runtime) + QStringLiteral("/norvale") + file;
        if (instance.handOver({QStringLiteral("norvale://today")}, 0) == nv::platform::SingleInstance::HandOver::noneRunning)
            (void)instance.listen();
    }
    // Nothing was made but at the claim's place: not through a link, not in
    // the working folder, in the runtime folder only when the claim lay there.
    const bool runtimeStill = QFileInfo::exists(runtime) || QFileInfo(runtime).isSymLink();
    if (!emptyFolder(open) || !emptyFolder(work) || runtimeStill != runtimeThere
        || (runtimeListed && !inRuntime && !emptyFolder(runtime)))
        std::abort();

    QDir::setCurrent(workBefore);
    for (const auto& [name, before] : {std::pair("NORVALE_CLAIM_DIR", claimBefore), std::pair("XDG_RUNTIME_DIR", runtimeBefore),
                                       std::pair("TMPDIR", tmpBefore), std::pair("XDG_CACHE_HOME", cacheBefore),
                                       std::pair("XDG_STATE_HOME", stateBefore)}) {
        if (before.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, before);
    }
    return 0;
}
