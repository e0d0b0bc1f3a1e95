// The main of every test program: a Qt application on the offscreen platform,
// a throwaway preferences file, cache folder and runtime folder, so no test
// touches the user's own: the one-copy sockets and their locks go with the
// program (a development build takes their folder from NORVALE_CLAIM_DIR),
// and Qt does not warn of a session that has no runtime folder.
// Everything the program and the programs it starts make in the temporary
// folder lies in one folder of its own (their TMPDIR), gone when it ends,
// also when SIGTERM, SIGINT or SIGHUP ends it or a program it started dies
// before its own clean-up.
#include "core/base/Prefs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest TMPDIR the tests' own folder goes in.
constexpr qsizetype kLongestTempBase = 32;

int g_ended[2] = {-1, -1};

void onEnd(int signal)
{
    const char which = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(g_ended[1], &which, 1);
}

// On one of the signals that end a program, `folder` goes first, then the
// signal ends the program as it would have.
void removeOnEnd(const std::string& folder)
{
    if (::pipe2(g_ended, O_CLOEXEC) != 0)
        return;
    std::thread([folder] {
        char which = 0;
        while (::read(g_ended[0], &which, 1) < 0 && errno == EINTR) {
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::signal(which, SIG_DFL);
        ::kill(::getpid(), which);
    }).detach();
    struct sigaction action {};
    action.sa_handler = onEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Others may pass through it (a test runs a program as another user in a
    // folder it gave them), not list it. Every socket a test makes below it
    // must fit the 108 bytes of a socket's address, so a long TMPDIR gives
    // way to /tmp, and the names below are short.
    std::optional<QTemporaryDir> own;
    if (QDir::tempPath().size() > kLongestTempBase)
        own.emplace(QStringLiteral("/tmp/nvt-XXXXXX"));
    if (!own || !own->isValid())
        own.emplace(QDir::tempPath() + QStringLiteral("/nvt-XXXXXX"));
    const QTemporaryDir& temp = *own;
    if (!temp.isValid())
        return 1;
    ::chmod(QFile::encodeName(temp.path()).constData(), 0711);
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    removeOnEnd(QFile::encodeName(temp.path()).toStdString());
    QTemporaryDir cacheDir(QDir::tempPath() + QStringLiteral("/c-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir.path()));
    // Made with mode 0700, as a runtime folder must be. A test program that a test started as
    // its helper (and may end at once) keeps the folder it was given, which goes with the
    // program that made it.
    std::optional<QTemporaryDir> runtimeDir;
    if (qEnvironmentVariableIsEmpty("NV_TEST_RUNTIME_DIR") || qgetenv("NV_TEST_RUNTIME_DIR") != qgetenv("XDG_RUNTIME_DIR")) {
        runtimeDir.emplace(QDir::tempPath() + QStringLiteral("/r-XXXXXX"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        qputenv("NV_TEST_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    // The one-copy claims of this program and of what it starts, unless a test gave it its own.
    std::optional<QTemporaryDir> claimDir;
    if (qEnvironmentVariableIsEmpty("NORVALE_CLAIM_DIR")) {
        claimDir.emplace(QDir::tempPath() + QStringLiteral("/k-XXXXXX"));
        qputenv("NORVALE_CLAIM_DIR", QFile::encodeName(claimDir->path()));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norvale-tests"));
    QTemporaryDir prefsDir;
    nv::Prefs::useSharedFile(prefsDir.filePath(QStringLiteral("prefs.json")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
