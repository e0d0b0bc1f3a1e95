// Hands an address to the desktop (browser, mail program, file manager).
// Every outside link of the application goes through openOutsideLink, never
// QDesktopServices, whose answer only says a helper was started.
#pragma once

#include <QUrl>

#include <functional>

namespace nv::platform {

class UrlOpener {
public:
    // Whether something on this computer took the address; called once, on
    // the GUI thread, at once or when the desktop has answered.
    using Done = std::function<void(bool opened)>;

    virtual ~UrlOpener();
    virtual void open(const QUrl& url, Done done) = 0;

    // The opener the application uses; tests may replace it (nullptr restores it).
    static UrlOpener& shared();
    static void setShared(UrlOpener* opener);
};

// The desktop's own way: the desktop portal's OpenURI when the program runs
// in a sandbox or has no xdg-open, else xdg-open, whose exit status decides.
// xdg-open stays running for as long as a program it started in the
// foreground does, so one still running after a few seconds counts as opened.
class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QUrl& url, Done done) override;

    static constexpr int kStillRunningMs = 4000;
};

// Links can come from the server, so only https and mailto addresses are
// opened (through UrlOpener::shared()); any other is refused and logged by
// scheme and host only. False when refused. An address handed on that
// nothing opened goes to the one handler set with setOnUnopened, and then
// `done`, when given, hears false. A caller with a fallback of its own (the
// checkout, a file shown in its folder) asks UrlOpener::shared() itself.
bool openOutsideLink(const QUrl& url, UrlOpener::Done done = {});

// What the application does with an address that nothing on this computer
// opened: it says so and offers the address. None set: only the log says it.
void setOnUnopened(std::function<void(const QUrl&)> handler);

// Whether openOutsideLink would hand `url` on.
bool isOpenableOutsideLink(const QUrl& url);

} // namespace nv::platform
