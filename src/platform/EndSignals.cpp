#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nv::platform::EndSignals {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the event loop.
int g_pair[2] = {-1, -1};

void noted(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    // A full pair already holds a signal the loop has yet to read: one is enough.
    [[maybe_unused]] const ssize_t n = ::write(g_pair[0], &byte, 1);
    errno = saved;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : kSignals)
        ::sigaction(s, &action, nullptr);
}

} // namespace

bool install(std::function<void()> end)
{
    if (g_pair[0] >= 0 || !QCoreApplication::instance())
        return false;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pair) != 0) {
        g_pair[0] = g_pair[1] = -1;
        return false;
    }
    auto* notifier = new QSocketNotifier(g_pair[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, end = std::move(end)] {
        char bytes[16];
        while (::read(g_pair[1], bytes, sizeof bytes) > 0) {
        }
        notifier->setEnabled(false);
        // Should the quit itself hang, the next signal is not waited on.
        handleWith(SIG_DFL);
        if (end)
            end();
        else
            QCoreApplication::quit();
    });
    handleWith(noted);
    return true;
}

} // namespace nv::platform::EndSignals
