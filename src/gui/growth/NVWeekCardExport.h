// The week card as a file: the picture encoded as PNG and written whole into
// a folder only this user can enter ($XDG_RUNTIME_DIR, else a 0700 folder of
// ours in the temporary folder that must be a real folder owned by us), so
// no one can plant a link where the card is written. Saving a copy writes it
// beside the chosen file and renames it over, so a failed save never loses
// the file that was there.
#pragma once

#include "core/growth/NVWeekCardModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace nv::NVWeekCardExport {

extern const QString kFileName;
extern const QString kFolderName;

std::optional<QByteArray> png(const NVWeekCardModel& model);
// The private folder, made when missing; nothing when none can be had safely.
std::optional<QString> folder();
// The same from a given runtime folder (may be empty) and temporary folder.
std::optional<QString> folderIn(const QString& runtime, const QString& temp);
// The written card; nothing when it could not be made or written.
std::optional<QString> file(const NVWeekCardModel& model, const std::optional<QString>& into = std::nullopt);
// A chosen place for the card with ".png" added unless it already ends so (in any case).
QString pngName(const QString& chosen);
// The written card read back as a picture; nothing when it is not a readable PNG.
std::optional<QImage> picture(const QString& card);
// Nothing when the copy is in place; else why not, in plain words.
std::optional<QString> saveCopy(const QString& card, const QString& destination);

} // namespace nv::NVWeekCardExport
