// The rows of the Today page's to-do card: the now item first, then the
// running focus goals, the keep banner, today's notice and the removal-shield
// offer, at most two of them.
#pragma once

#include "core/todaydesks/NVNowItem.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVTodoRow {
    enum class Kind { now, notice, focusGoals, keepBanner, removalShield };

    Kind kind = Kind::now;
    NVNowItem item;   // now
    QString noticeID; // notice

    static NVTodoRow now(const NVNowItem& item) { return {Kind::now, item, {}}; }
    static NVTodoRow notice(const QString& id) { return {Kind::notice, {}, id}; }
    static NVTodoRow of(Kind kind) { return {kind, {}, {}}; }

    bool operator==(const NVTodoRow&) const = default;

    struct Facts {
        NVNowItem now;
        bool goalsRunning = false;
        bool keepBanner = false;
        std::optional<QString> noticeID;
        bool shieldOffer = false;
    };

    // Zero, one or two rows, in order of precedence.
    static QList<NVTodoRow> rows(const Facts& facts);
};

} // namespace nv
