// A clipboard that keeps what was put on it, installed for the lifetime of the object.
#pragma once

#include "platform/Clipboard.h"

#include <QImage>
#include <QList>
#include <QStringList>

namespace nv::test {

class FakeClipboard final : public platform::Clipboard {
public:
    FakeClipboard() { platform::Clipboard::setShared(this); }
    ~FakeClipboard() override { platform::Clipboard::setShared(nullptr); }

    void setPlainText(const QString& text) override { texts << text; }
    void setImage(const QImage& image) override { images << image; }

    QStringList texts;
    QList<QImage> images;
};

} // namespace nv::test
