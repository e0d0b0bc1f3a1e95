// The folders the one running copy's claim may lie in, as anything on the
// computer may have left them: the runtime folder, the folder Qt makes for
// this user in the temporary folder and the one the program makes beside it
// may each be missing, a folder of any mode, a file, a FIFO or a link. The
// first byte says what each is (in base 6), the next three their modes; the
// rest is XDG_RUNTIME_DIR's value ("@" names the runtime folder planted here;
// other absolute paths are kept inside this run's folder). The claim is then
// looked for, taken and given up, and nothing may be made outside a folder of
// this user's alone.
#include "FuzzInput.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include <pwd.h>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QCoreApplication>();
    static QTemporaryDir dir;
    static const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    static const QByteArray tmpBefore = qgetenv("TMPDIR");
    static const QString user = QString::fromLocal8Bit(::getpwuid(::getuid()) ? ::getpwuid(::getuid())->pw_name : "");
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const int kinds = bytes.isEmpty() ? 0 : uchar(bytes.at(0));
    const auto mode = [&](int i) { return i < bytes.size() ? uchar(bytes.at(i)) : uchar(0); };

    const QString open = dir.filePath(QStringLiteral("open"));
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    ::chmod(QFile::encodeName(temp).constData(), 01777);
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    plant(runtime, kinds % 6, mode(1), open);
    plant(temp + QStringLiteral("/runtime-") + user, kinds / 6 % 6, mode(2), open);
    plant(temp + QStringLiteral("/norvale-runtime-") + QString::number(::getuid()), kinds / 36 % 6, mode(3), open);

    const QByteArray value = bytes.mid(4);
    if (value.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else if (value == "@")
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    else if (value.startsWith('/'))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()) + QByteArray(value).replace("..", "."));
    else
        qputenv("XDG_RUNTIME_DIR", value);
    qputenv("TMPDIR", QFile::encodeName(temp));
    {
        nv::platform::SingleInstance instance(QStringLiteral("norvale-fuzz"));
        if (instance.handOver({QStringLiteral("norvale://today")}, 0) == nv::platform::SingleInstance::HandOver::noneRunning)
            (void)instance.listen();
    }
    // The folder others may enter got nothing.
    if (!QDir(open).isEmpty())
        std::abort();

    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    if (runtimeBefore.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", tmpBefore);
    if (tmpBefore.isEmpty())
        qunsetenv("TMPDIR");
    return 0;
}
