// The desktop's general clipboard, as far as the application writes to it:
// whatever was there goes, and one plain text takes its place.
#pragma once

#include <QString>

namespace nv::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Clears the clipboard and puts `text` on it as plain text only.
    virtual void setPlainText(const QString& text) = 0;

    // The clipboard the application uses; tests may replace it (nullptr restores it).
    static Clipboard& shared();
    static void setShared(Clipboard* clipboard);
};

class QtClipboard final : public Clipboard {
public:
    void setPlainText(const QString& text) override;
};

} // namespace nv::platform
