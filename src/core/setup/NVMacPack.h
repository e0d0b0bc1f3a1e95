// What the first run takes from a setup pack on this computer: the apps that
// start ticked (by their name, or their name and a short-video surface) and
// the app chips shown under each adjustable category, placed by the popular
// domains of each category in the shipped preset file.
#pragma once

#include "core/setup/NVAppPack.h"
#include "core/setup/NVSetupPack.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

namespace NVMacPack {

using Lists = QMap<QString, QStringList>;

const QMap<QString, QStringList>& surfaceSites();
const QMap<QString, QString>& surfaceWords();
const QStringList& alwaysClosed();
// Category id → domains, read once from the shipped "setup/presets.json".
const Lists& categoryDomains();
// The same reading over a preset file's text.
Lists categoryDomains(const QByteArray& presets);

// `domain` is `reference` or lies under it, ignoring case.
bool matches(const QString& domain, const QString& reference);

std::optional<QString> tickedName(const NVSetupPack::App& app, const QStringList& shortsDomains);
QStringList ticked(const NVSetupPack& pack, const QStringList& shortsDomains);
std::optional<QString> category(const NVSetupPack::App& app, const QStringList& categories, const Lists& lists);
QList<NVAppChip> chips(const NVSetupPack& pack, const QStringList& categories, const QStringList& shortsDomains,
                       const Lists& lists);

} // namespace NVMacPack
} // namespace nv
