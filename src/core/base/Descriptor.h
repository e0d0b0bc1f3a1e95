// A file or socket descriptor, closed with its owner.
#pragma once

#include <unistd.h>

#include <utility>

namespace nv {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Hands the descriptor on; this one then closes nothing.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace nv
