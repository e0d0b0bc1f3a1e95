// What the your-setup section tells about the protection here: the fixed
// table of the product's features with how far each works on this computer,
// the level marks, and the known ways around the filter. Nothing in it is
// computed from the engine; only a build without the wallet changes a row.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv::NVYourSetup {

enum class Level { works, partly, notHere };

// "works", "partly", "notHere".
QString rawValue(Level level);
// "mac.yourSetup." followed by the raw value.
QString levelKey(Level level);

struct Row {
    QString key; // the feature's text key, also its identity
    Level level = Level::works;
    std::optional<QString> whyKey;
    bool operator==(const Row&) const = default;
};

// The ten features in their fixed order; without the wallet in this build its
// row reads "not here" with its reason.
QList<Row> features(bool walletInBuild = true);

// The ways around: the bypass routes with a block-page text and a key, in table order.
QStringList aroundKeys();

// The row's feature, level and reason texts in `language`, joined by ". ".
QString spoken(const Row& row, const QString& language);

} // namespace nv::NVYourSetup
