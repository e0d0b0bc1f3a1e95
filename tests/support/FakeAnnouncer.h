// An announcer that records what would have been spoken, installed for the
// lifetime of the object.
#pragma once

#include "platform/Announcer.h"

#include <QList>
#include <QPointer>

namespace nv::test {

class FakeAnnouncer final : public platform::Announcer {
public:
    struct Said {
        QPointer<QObject> element;
        QString text;
        int priority = 0;
    };

    FakeAnnouncer() { platform::Announcer::setShared(this); }
    ~FakeAnnouncer() override { platform::Announcer::setShared(nullptr); }

    void announce(QObject* element, const QString& text, int priority) override
    {
        said.append({element, text, priority});
    }

    QList<Said> said;
};

} // namespace nv::test
