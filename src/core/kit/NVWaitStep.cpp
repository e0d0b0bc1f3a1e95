/*
 * Gives each wait its raw name, text key and retry rule. One table supplies the name, the reverse
 * lookup and the full list, and the text key is built from the name unless the step has a text of
 * its own.
 */
#include "core/kit/NVWaitStep.h"

#include "core/l10n/NVText.h"

#include <array>

namespace nv::NVWaitSteps {

namespace {
struct Row {
    NVWaitStep step;
    const char* raw;
};

// The rows must stand in enum order, because `rawValue` uses the step's number as the index and
// never compares `Row::step`. A row out of place would give two steps each other's names, while
// `from` would still return the step written in the row.
constexpr std::array<Row, 16> kRows{{
    {NVWaitStep::install, "install"},         {NVWaitStep::engineStart, "engineStart"},
    {NVWaitStep::permissions, "permissions"}, {NVWaitStep::signInSend, "signInSend"},
    {NVWaitStep::signInCheck, "signInCheck"}, {NVWaitStep::wallet, "wallet"},
    {NVWaitStep::payOpening, "payOpening"},   {NVWaitStep::payConfirm, "payConfirm"},
    {NVWaitStep::notice, "notice"},           {NVWaitStep::deepStart, "deepStart"},
    {NVWaitStep::deepEnd, "deepEnd"},         {NVWaitStep::sync, "sync"},
    {NVWaitStep::place, "place"},             {NVWaitStep::regions, "regions"},
    {NVWaitStep::save, "save"},               {NVWaitStep::focusLock, "focusLock"},
}};
} // namespace

QString rawValue(NVWaitStep step)
{
    // `sync` has the value 11 and so reads row 11. The index is not checked, so `step` must be a
    // declared case.
    return QString::fromLatin1(kRows[size_t(step)].raw);
}

std::optional<NVWaitStep> from(const QString& raw)
{
    for (const Row& row : kRows)
        if (raw == QLatin1String(row.raw))
            return row.step;
    return std::nullopt;
}

const QList<NVWaitStep>& all()
{
    // Built once at the first call; later callers get a reference to the same list.
    static const QList<NVWaitStep> steps = [] {
        QList<NVWaitStep> list;
        for (const Row& row : kRows)
            list << row.step;
        return list;
    }();
    return steps;
}

QString lineKey(NVWaitStep step)
{
    switch (step) {
    case NVWaitStep::wallet: return QStringLiteral("wallet.x.loading");
    case NVWaitStep::notice: return QStringLiteral("spend.x.asking");
    // `sync` becomes "wait.mac.sync", so renaming a raw name also changes the text key it looks
    // up.
    default: return QStringLiteral("wait.mac.") + rawValue(step);
    }
}

QString line(NVWaitStep step, const std::optional<QString>& language)
{
    return trArgs(lineKey(step), {}, language);
}

bool mayRetry(NVWaitStep step)
{
    return step != NVWaitStep::install && step != NVWaitStep::payOpening;
}

} // namespace nv::NVWaitSteps
