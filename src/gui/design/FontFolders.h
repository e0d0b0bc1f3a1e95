// Where the font folders are and what their fonts.json lists say, shared by
// the product's and the mascot's registrars.
#pragma once

#include "gui/design/FontFaces.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv::FontFolders {

// The program's resources folder (the build puts it beside the program).
QString resources();
// Tests point the registrars at a folder of their own; empty resets.
void setResourcesForTests(const QString& folder);

// The top-level object of a folder's fonts.json; none when it cannot be read
// or is not a JSON object.
std::optional<QJsonObject> readList(const QString& folder);

// The "fonts" entries of a list as files with the face each stands for. An
// entry that is not an object empties the whole list; one without a text
// "file" is skipped; a "file" that is a path rather than a plain name is too.
// The face's record (postscript, weight, width, italic, bytes) is taken only
// when all of it is there with the right types.
QList<FontFile> listedFiles(const QJsonObject& list);

} // namespace nv::FontFolders
