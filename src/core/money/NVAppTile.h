// The tile picture of a protected area's key, shared by the sector cards,
// the spend sheet and the wallet statement.
#pragma once

#include <QString>

#include <optional>

namespace nv::NVAppTile {

// "card_01_video_play" for "yt" and so on; none for any other text.
std::optional<QString> name(const QString& key);

} // namespace nv::NVAppTile
