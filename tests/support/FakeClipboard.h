// A clipboard that keeps what was put on it, installed for the lifetime of the object.
#pragma once

#include "platform/Clipboard.h"

#include <QStringList>

namespace nv::test {

class FakeClipboard final : public platform::Clipboard {
public:
    FakeClipboard() { platform::Clipboard::setShared(this); }
    ~FakeClipboard() override { platform::Clipboard::setShared(nullptr); }

    void setPlainText(const QString& text) override { texts << text; }

    QStringList texts;
};

} // namespace nv::test
