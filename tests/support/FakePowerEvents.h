// Sleep and wake on demand, installed as the shared power events for the
// lifetime of the object.
#pragma once

#include "platform/PowerEvents.h"

namespace nv::test {

class FakePowerEvents final : public platform::PowerEvents {
public:
    FakePowerEvents() { platform::PowerEvents::setShared(this); }
    ~FakePowerEvents() override { platform::PowerEvents::setShared(nullptr); }

    void sleep() { Q_EMIT willSleep(); }
    void wake() { Q_EMIT didWake(); }
};

} // namespace nv::test
