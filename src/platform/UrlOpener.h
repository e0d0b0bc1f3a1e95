// Hands an address to the desktop (browser, mail program). Every outside link
// of the application goes through openOutsideLink, never QDesktopServices.
#pragma once

#include <QUrl>

#include <functional>

namespace nv::platform {

class UrlOpener {
public:
    virtual ~UrlOpener();
    // Asks the desktop to open `url`; false when it could not.
    virtual bool open(const QUrl& url) = 0;

    // The opener the application uses; tests may replace it (nullptr restores it).
    static UrlOpener& shared();
    static void setShared(UrlOpener* opener);
};

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

// Links can come from the server, so only https and mailto addresses are
// opened (through UrlOpener::shared()); any other is refused and logged by
// scheme and host only. False when refused or not opened.
bool openOutsideLink(const QUrl& url);

// What the application does with a link openOutsideLink could hand on but the
// desktop did not open (no program for it on this computer): it says so and
// offers the address. None set: only the log says it.
void setOnUnopened(std::function<void(const QUrl&)> handler);

// Whether openOutsideLink would hand `url` on.
bool isOpenableOutsideLink(const QUrl& url);

} // namespace nv::platform
