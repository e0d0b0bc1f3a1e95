// A notification centre that records what it was asked to show, installed as
// the shared centre for the lifetime of the object. Pending daily requests
// are kept by the base class as in the live centre.
#pragma once

#include "platform/NotificationCenter.h"

#include <QList>

namespace nv::test {

class FakeNotificationCenter final : public platform::NotificationCenter {
public:
    FakeNotificationCenter() { platform::NotificationCenter::setShared(this); }
    ~FakeNotificationCenter() override { platform::NotificationCenter::setShared(nullptr); }

    void show(const Request& request) override { shown << request; }
    void requestPermission() override { ++permissionAsked; }

    QList<Request> shown;
    int permissionAsked = 0;
};

} // namespace nv::test
