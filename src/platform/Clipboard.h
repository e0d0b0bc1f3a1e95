// The desktop's general clipboard, as far as the application writes to it:
// whatever was there goes, and one plain text or one picture takes its place.
#pragma once

#include <QString>

class QImage;

namespace nv::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Clears the clipboard and puts `text` on it as plain text only.
    virtual void setPlainText(const QString& text) = 0;
    // Clears the clipboard and puts `image` on it as its only content.
    virtual void setImage(const QImage& image) = 0;
    // The plain text on it now, to tell whether a write took.
    virtual QString plainText() const = 0;

    // The clipboard the application uses; tests may replace it (nullptr restores it).
    static Clipboard& shared();
    static void setShared(Clipboard* clipboard);
};

class QtClipboard final : public Clipboard {
public:
    void setPlainText(const QString& text) override;
    void setImage(const QImage& image) override;
    QString plainText() const override;
};

} // namespace nv::platform
