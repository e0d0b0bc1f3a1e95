#include "core/todaydesks/FreeWords.h"

#include "core/display/NVSeconds.h"
#include "core/engine/EngineCustomList.h"
#include "core/engine/EngineWire.h"
#include "platform/UrlOpener.h"

#include <cmath>

namespace nv::FreeWords {

namespace {
QUrl home(const QString& host)
{
    return QUrl(QStringLiteral("https://") + host + u'/');
}
} // namespace

std::optional<QUrl> site(const QString& target)
{
    if (target == u"yt")
        return home(EngineWire::youtubeHost);
    if (target == u"ig")
        return home(EngineWire::instagramHost);
    if (target == u"vert")
        return std::nullopt;
    QString rest = target;
    if (rest.startsWith(u"site:"))
        rest = rest.mid(5);
    const std::optional<QString> domain = Engine::normalizeDomain(rest);
    if (!domain)
        return std::nullopt;
    return home(*domain);
}

void goTo(const QString& target)
{
    if (const std::optional<QUrl> url = site(target))
        platform::openOutsideLink(*url);
}

MinSec mmss(double seconds)
{
    const double up = std::isfinite(seconds) ? std::ceil(seconds) : 0;
    const qint64 t = up < 1 ? 0 : NVSeconds::whole(up).value_or(0);
    return {QString::number(t / 60), QString::asprintf("%02lld", static_cast<long long>(t % 60))};
}

} // namespace nv::FreeWords
