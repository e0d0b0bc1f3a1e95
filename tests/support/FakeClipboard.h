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

    void setImage(const QImage& image) override { images << image; }
    void setPlainText(const QString& text) override
    {
        if (!refuses)
            texts << text;
    }
    QString plainText() const override { return texts.isEmpty() ? QString() : texts.last(); }

    // A clipboard that takes nothing (another program holds it).
    bool refuses = false;

    QStringList texts;
    QList<QImage> images;
};

} // namespace nv::test
