// One of the engine's self-checks as its diagnostics report lists them: the
// check's name, whether it found a problem and, when the engine says, what.
// The report comes from outside, so names and details are cut to a sane length
// and the list to a sane count.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct NVSelfCheck {
    static constexpr qsizetype kMaxChecks = 50;
    static constexpr qsizetype kMaxName = 80;
    static constexpr qsizetype kMaxDetail = 240;

    QString name;
    bool failed = false;
    std::optional<QString> detail;

    // A check without a name is left out; only "fail" counts as a problem.
    static QList<NVSelfCheck> list(const QList<QJsonObject>& checks);

    bool operator==(const NVSelfCheck&) const = default;
};

} // namespace nv
