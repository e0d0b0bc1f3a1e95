// An xdg-open of the test's own, first on PATH while it lives: it notes each
// address it is given and ends with the status it was made with, as xdg-open
// ends 3 when nothing on the desktop takes an address and 0 when something
// did. Made with none, PATH holds no xdg-open at all.
#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace nv::test {

class XdgOpenStandIn {
public:
    explicit XdgOpenStandIn(std::optional<int> exitStatus);
    ~XdgOpenStandIn();
    XdgOpenStandIn(const XdgOpenStandIn&) = delete;
    XdgOpenStandIn& operator=(const XdgOpenStandIn&) = delete;

    // The addresses it was given, in order.
    QStringList asked() const;

private:
    TempDir m_bin;
    QByteArray m_path;
};

} // namespace nv::test
