// What the Deep Focus confirm sheet draws from: what the session will lock,
// the applications and sites that stay usable, and whether it may start.
// Filled by the sheet; a plain value.
#pragma once

#include "core/focus/DeepAppAllow.h"
#include "core/kit/V3Words.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace nv {

struct DeepConfirmModel {
    struct Row {
        enum class Kind { ok, lock };
        Kind kind = Kind::ok;
        QString text;
        std::optional<QString> detail;
        bool operator==(const Row&) const = default;
    };

    static constexpr int kMaxSites = 20;

    V3Words w;
    QString title;
    QList<Row> rows;
    QString allowTitle;
    QList<DeepAppAllow::App> appAllow;
    QStringList siteAllow;
    QString alwaysOpen;
    QString siteCount;
    bool canAddSite = true;
    QString goTitle;
    QString cancelTitle;
    std::optional<QString> needsOnline;
    bool canStart = false;

    bool operator==(const DeepConfirmModel&) const = default;
};

} // namespace nv
