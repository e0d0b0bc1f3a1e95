// While it lives, the calling thread reads and changes files as an ordinary
// user would: root's rights to pass over a file's mode and owner are out of
// its effective set (and back after). A test run as root otherwise reads a
// file of mode 000 as if nothing stood in the way.
#pragma once

namespace nv::test {

class WithoutFileRights {
public:
    WithoutFileRights();
    ~WithoutFileRights();
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;

    // False when this thread had no such rights, or could not give them up.
    bool dropped() const { return m_dropped; }

private:
    bool m_dropped = false;
    unsigned m_effective[2] = {0, 0};
};

} // namespace nv::test
