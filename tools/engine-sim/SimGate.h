// The update gates the stand-in's program can be started with, for trying
// the required-update screen and the what's-new sheet by hand.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv::sim::SimGate {

// "required", "notes", or the path of a JSON file holding the members; none
// (and the reason in `error`) when the file cannot be read.
std::optional<QJsonObject> members(const QString& choice, QString* error);

} // namespace nv::sim::SimGate
