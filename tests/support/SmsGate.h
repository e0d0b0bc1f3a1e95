// The stand-in's update gate with or without the "sign_in.sms" flag, read
// into the shared update-gate desk for one test and cleared after it.
#pragma once

#include "core/settingsdesks/UpdateGateDesk.h"
#include "support/SimEngine.h"
#include "tools/engine-sim/FeatureEngine.h"
#include "Patience.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

namespace nv::test {

class SmsGate {
public:
    SmsGate(SimEngine& engine, bool on) : m_features(std::make_unique<sim::FeatureEngine>(engine.sim()))
    {
        QJsonObject gate{{"status", "none"}};
        if (on)
            gate.insert(QStringLiteral("flags"), QJsonObject{{"sign_in.sms", true}});
        m_features->setUpdateGate(gate);
        UpdateGateDesk& desk = UpdateGateDesk::shared();
        desk.refresh();
        m_read = nv::test::waitUntil([&] { return !desk.asking() && NVLayoutFlags::on(kFlag, desk.gate().flags) == on; },
                                 10'000);
    }
    ~SmsGate() { UpdateGateDesk::shared().assumeFlags({}); }

    // The desk holds the flag as the stand-in answers it.
    bool read() const { return m_read; }

private:
    static inline const QString kFlag = QStringLiteral("sign_in.sms");
    std::unique_ptr<sim::FeatureEngine> m_features;
    bool m_read = false;
};

} // namespace nv::test
