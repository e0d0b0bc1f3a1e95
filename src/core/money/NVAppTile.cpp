/*
 * Matches three exact, case-sensitive keys to fixed picture names; "YT" or an empty text falls
 * through to nullopt.
 */
#include "core/money/NVAppTile.h"

namespace nv::NVAppTile {

std::optional<QString> name(const QString& key)
{
    if (key == u"yt")
        return QStringLiteral("card_01_video_play");
    if (key == u"ig")
        return QStringLiteral("card_02_heart_likes");
    if (key == u"vert")
        return QStringLiteral("card_04_short_video");
    return std::nullopt;
}

} // namespace nv::NVAppTile
