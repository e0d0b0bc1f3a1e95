// Replaces the system's TCP table for the life of the object. Each read asks
// `answer` with the number of the look (0, 1, 2, ...); by default the real
// table is read, so a test can also rewrite real rows (see realWithOwner).
#pragma once

#include "platform/TcpTable.h"

#include <atomic>
#include <functional>

namespace nv::test {

class FakeTcpTable final : public platform::TcpTable {
public:
    using Answer = std::function<std::optional<QList<platform::TcpRow>>(int look)>;

    explicit FakeTcpTable(Answer answer = {}) : m_answer(std::move(answer)) { TcpTable::setShared(this); }
    ~FakeTcpTable() override { TcpTable::setShared(nullptr); }
    FakeTcpTable(const FakeTcpTable&) = delete;
    FakeTcpTable& operator=(const FakeTcpTable&) = delete;

    std::optional<QList<platform::TcpRow>> read() override
    {
        const int look = m_looks++;
        if (m_answer)
            return m_answer(look);
        return platform::ProcTcpTable().read();
    }

    int looks() const { return m_looks; }

    // The real table, with every row of the server on `port` shown as owned by `uid`.
    static Answer realWithOwner(quint16 port, quint32 uid)
    {
        return [port, uid](int) {
            auto rows = platform::ProcTcpTable().read();
            if (rows) {
                for (auto& row : *rows) {
                    if (row.localPort == port)
                        row.uid = uid;
                }
            }
            return rows;
        };
    }

private:
    Answer m_answer;
    std::atomic<int> m_looks{0};
};

} // namespace nv::test
