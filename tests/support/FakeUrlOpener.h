// A link opener that keeps what it was asked to open, installed for the lifetime of the object.
#pragma once

#include "platform/UrlOpener.h"

#include <QList>
#include <QUrl>

namespace nv::test {

class FakeUrlOpener final : public platform::UrlOpener {
public:
    FakeUrlOpener() { platform::UrlOpener::setShared(this); }
    ~FakeUrlOpener() override { platform::UrlOpener::setShared(nullptr); }

    void open(const QUrl& url, Done done) override
    {
        opened << url;
        if (done)
            done(succeeds);
    }

    QList<QUrl> opened;
    bool succeeds = true; // false: nothing on the desktop opened it
};

} // namespace nv::test
