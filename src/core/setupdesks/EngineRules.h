// The engine's category rules ("rules": ops "categories" and "category-level"):
// read the live table, set a category to a level or to a free-time choice.
// Each function blocks for one request: call them off the GUI thread. Engines
// too old for a request are refused here with "engine_outdated", unsent.
#pragma once

#include "core/base/Result.h"
#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"
#include "core/setup/NVCategoryChoice.h"
#include "core/setup/NVCategoryList.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nv::Engine {

// The engine's answer to a change; the desk uses only `list`.
struct CategoryReply {
    std::optional<NVCategoryList> list;
    std::optional<QString> decision;
    std::optional<QDateTime> until;
    std::optional<qint64> left;
    bool offline = false;
    std::optional<QString> message;
    bool operator==(const CategoryReply&) const = default;
};

// A refused or unanswered request. Carries no user text of its own.
struct CategoryRefusal {
    QString code;
    std::optional<QDateTime> until;
    std::optional<QDateTime> nextAt;
    std::optional<QString> message;
    bool operator==(const CategoryRefusal&) const = default;
};

using CategoriesResult = Result<NVCategoryList, CategoryRefusal>;
using CategoryResult = Result<CategoryReply, CategoryRefusal>;

inline constexpr qint64 kFirstRulesVersion = 40;
inline constexpr qint64 kFirstChoiceVersion = 48;

// The version gates take: what the running engine reported, else the installed one.
qint64 gateVersion();

CategoriesResult categories();
CategoryResult setCategoryLevel(const QString& id, qint64 level);
CategoryResult setCategoryChoice(const QString& id, const NVCategoryChoice& choice);

CategoryResult categoryReply(const ControlReply& reply);
CategoryRefusal refusal(const ControlReply& reply);

} // namespace nv::Engine
