// The stand-in's side of the protection self-test: the probe address answers
// with a block page that carries the engine's mark, unless the probe is let
// through (a switch, or a "probe-through" file in the engine folder, for
// trying it by hand), when an ordinary page answers instead. The "diag"
// reports ("selftest" and the application's own events) are answered as
// recorded and written, one JSON object a line, to "diag-received.jsonl" in
// the engine folder, so a test can read what a separate program sent.
#pragma once

#include "tools/engine-sim/EngineSim.h"

#include <atomic>

namespace nv::sim {

class SelfTestEngine {
public:
    static inline const QString kThroughFile = QStringLiteral("probe-through");
    static inline const QString kReceivedFile = QStringLiteral("diag-received.jsonl");

    SelfTestEngine(EngineSim& sim, QString dir);

    void setLetThrough(bool through) { m_through = through; }
    bool letsThrough() const;

private:
    void install();

    EngineSim& m_sim;
    QString m_dir;
    std::atomic<bool> m_through{false};
};

} // namespace nv::sim
