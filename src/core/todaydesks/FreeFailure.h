// Why a door request failed, read from the engine's answer, with the title,
// the line under it and the one way out the request steps offer.
#pragma once

#include "core/engine/EngineResult.h"

#include <QString>

#include <optional>

namespace nv {

struct FreeFailure {
    enum class Kind { pending, closedToday, other, offline, signIn, used, noneLeft, focus };
    enum class Fix { askAgain, signIn, useWallet, close };

    Kind kind = Kind::other;
    QString detail;     // pending, other
    qint64 hardDays = 0; // closedToday

    bool operator==(const FreeFailure&) const = default;

    // `hardDays`: the count of the now door when it is shut, else none (2).
    static FreeFailure of(const EngineResult& result, std::optional<qint64> hardDays);

    QString reason() const;
    std::optional<QString> line() const;
    // `wallet`: the target's wallet slot offers paying now.
    Fix fix(bool wallet) const;
    QString fixTitle(bool wallet) const;
};

} // namespace nv
