// What the programs are started with and what their helpers end with: the
// flags answered before anything exists, the login-item launch, the
// stand-in's update gate, the password launchers' exit codes and the
// certificate check's answer. The input is the arguments, split at NUL; its
// first four bytes are also an exit code and the rest the helper's output.
#include "FuzzInput.h"
#include "core/base/StartFlag.h"
#include "core/install/EngineCertificate.h"
#include "gui/shell/AppDelegate.h"
#include "platform/AdminRunner.h"
#include "tools/engine-sim/SimGate.h"

#include <QApplication>
#include <QtEndian>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nv::fuzz::application<QApplication>();
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    QByteArrayList pieces = bytes.split('\0');
    pieces.prepend("norvale");
    std::vector<const char*> argv;
    for (const QByteArray& piece : pieces)
        argv.push_back(piece.constData());
    argv.push_back(nullptr);
    const int argc = int(argv.size()) - 1;
    (void)nv::StartFlag::given(argc, argv.data(), "--print-namespace");
    (void)nv::StartFlag::given(argc, argv.data(), "--print-overrides");

    QStringList arguments;
    for (const QByteArray& piece : pieces)
        arguments << QString::fromLocal8Bit(piece);
    (void)nv::AppDelegate::isLoginLaunch(nv::AppDelegate::launchFacts(arguments));

    // The gate's choice as given, and as a file of members.
    QString error;
    (void)nv::sim::SimGate::members(arguments.value(1), &error);
    const QString file = nv::fuzz::fileOf(data, size, QStringLiteral("gate.json"));
    (void)nv::sim::SimGate::members(file, &error);

    const int code = bytes.size() >= 4 ? qFromLittleEndian<qint32>(bytes.constData()) : int(bytes.size());
    for (const auto& launcher : {nv::platform::AdminLauncher::pkexec(), nv::platform::AdminLauncher::osascript(),
                                 nv::platform::AdminLauncher::host()})
        (void)launcher.cancelled(code, bytes.mid(4));

    // The check reads the openssl verdict on the file as it stands.
    nv::Engine::TrustSetup trust;
    trust.certificate = nv::fuzz::fileOf(data, size, QStringLiteral("engine-ca.pem"));
    (void)nv::Engine::certificateTrusted(trust);
    return 0;
}
