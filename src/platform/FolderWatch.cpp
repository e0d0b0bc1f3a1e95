/*
 * Reports through inotify whether any of the named files in one folder changed since the last
 * call. Each call to changed() drains the queued events without blocking, so a change is reported
 * once. When the watch cannot be set up or is lost, the descriptor is closed and every later call
 * answers true, so callers look for themselves.
 */
#include "platform/FolderWatch.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/inotify.h>
#include <unistd.h>

namespace nv::platform {

namespace {

constexpr uint32_t kEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM
    | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FolderWatch::FolderWatch(const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
        m_names.append(QFile::encodeName(name));
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // IN_ONLYDIR makes the watch fail if the path is not a folder.
    if (m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), kEvents | IN_ONLYDIR) < 0)
        close();
}

FolderWatch::~FolderWatch()
{
    close();
}

void FolderWatch::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FolderWatch::changed()
{
    if (m_fd < 0)
        return true;
    bool seen = false;
    alignas(struct inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // EAGAIN only means the queue is empty; other errors end the watch.
            if (got < 0 && errno != EAGAIN)
                close();
            break;
        }
        for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= got;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
            // Events vary in size, so the step includes the name's length.
            at += ssize_t(sizeof(struct inotify_event) + event->len);
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                close();
                return true;
            }
            // Events were dropped, so a watched name may have been among them.
            if (event->mask & IN_Q_OVERFLOW) {
                seen = true;
                continue;
            }
            // The name is padded with zeros to the event's length.
            const QByteArray name(event->name, qsizetype(::strnlen(event->name, event->len)));
            if (event->len > 0 && m_names.contains(name))
                seen = true;
        }
    }
    return seen || m_fd < 0;
}

} // namespace nv::platform
