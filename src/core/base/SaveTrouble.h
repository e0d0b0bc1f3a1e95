// Where the writers of the person's own files (preferences, the feedback
// queue, the widget snapshot) report a save that failed. The old file stays
// as it was; the application tells the person once a session, in plain
// words, and the log keeps every failure.
#pragma once

#include "core/base/FileWrite.h"

#include <QObject>

#include <atomic>

namespace nv {

class SaveTrouble : public QObject {
    Q_OBJECT
public:
    static SaveTrouble& shared();
    explicit SaveTrouble(QObject* parent = nullptr);

    // Any thread. `firstFailure` follows on this object's thread, once.
    void report(const FileWrite::Failure& failure);
    bool told() const { return m_told; }
    // Tests start a new session.
    void resetForTests() { m_told = false; }

Q_SIGNALS:
    void firstFailure(bool diskFull);

private:
    std::atomic<bool> m_told = false;
};

} // namespace nv
