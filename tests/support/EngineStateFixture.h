// The engine's state file (state.json) and health report, built key by key
// with the keys the protection state reads, and written into an EngineFolder.
#pragma once

#include "support/EngineFolder.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv::test {

class EngineStateFixture {
public:
    // A site's counting window: "ws", "used" and, for "vert", "on".
    EngineStateFixture& window(const QString& site, double ws, double used, std::optional<bool> on = {});
    // Grants under "grants" → site.
    EngineStateFixture& emergency(const QString& site, double until);
    EngineStateFixture& emergencyDay(const QString& site, const QString& day);
    EngineStateFixture& extra(const QString& site, double until);
    EngineStateFixture& pass(const QString& target, double at, double until);
    // One entry of the paid-time ledger.
    EngineStateFixture& paid(const QString& target, double at, double until);
    EngineStateFixture& passLog(const QList<double>& times);
    EngineStateFixture& vertFreeSeconds(double seconds);
    // One day of "history".
    EngineStateFixture& day(const QString& key, const QJsonObject& entry);
    // Any other top-level key, as it stands.
    EngineStateFixture& set(const QString& key, const QJsonValue& value);

    QJsonObject json() const { return m_root; }

    // data/state.json (newer engines) or the top state.json.
    void writeTo(EngineFolder& folder, bool dataFolder = true) const;

private:
    QJsonObject m_root;
};

// A health report that is good in every respect, checked at `checked`; tests
// change single keys on top of it.
QJsonObject healthyReport(double checked);

} // namespace nv::test
