#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace nv::platform {

namespace {

Q_LOGGING_CATEGORY(lcLinks, "nv.links")

DesktopUrlOpener& liveOpener()
{
    static DesktopUrlOpener opener;
    return opener;
}

std::function<void(const QUrl&)>& unopenedHandler()
{
    static std::function<void(const QUrl&)> handler;
    return handler;
}

UrlOpener*& openerSlot()
{
    static UrlOpener* current = &liveOpener();
    return current;
}

} // namespace

UrlOpener::~UrlOpener() = default;

UrlOpener& UrlOpener::shared()
{
    return *openerSlot();
}

void UrlOpener::setShared(UrlOpener* opener)
{
    openerSlot() = opener ? opener : &liveOpener();
}

bool DesktopUrlOpener::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void setOnUnopened(std::function<void(const QUrl&)> handler)
{
    unopenedHandler() = std::move(handler);
}

bool isOpenableOutsideLink(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    // A mail to someone, or one already written whose recipient the person picks.
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty() || url.hasQuery();
    return false;
}

bool openOutsideLink(const QUrl& url)
{
    if (!isOpenableOutsideLink(url)) {
        // The path and query may carry a token: scheme and host tell enough.
        qCWarning(lcLinks).noquote() << "refused to open a link with scheme"
                                     << (url.scheme().isEmpty() ? QStringLiteral("(none)") : url.scheme())
                                     << "host" << (url.host().isEmpty() ? QStringLiteral("(none)") : url.host());
        return false;
    }
    if (!UrlOpener::shared().open(url)) {
        qCWarning(lcLinks).noquote() << "the desktop did not open a" << url.scheme() << "link to"
                                     << (url.host().isEmpty() ? QStringLiteral("(mail)") : url.host());
        if (unopenedHandler())
            unopenedHandler()(url);
        return false;
    }
    return true;
}

} // namespace nv::platform
