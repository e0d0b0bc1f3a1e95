// The note under a screen-time number: whether it counts this computer only
// or all of the account's devices, and the short explanation of how the
// numbers are counted. The texts depend on that alone, not on the figure.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace nv {

enum class NVFigure { todayKPIs, progressMinutes, weeklyReport };
inline constexpr std::array<NVFigure, 3> kAllFigures{NVFigure::todayKPIs, NVFigure::progressMinutes,
                                                     NVFigure::weeklyReport};
QString rawValue(NVFigure figure);

struct NVNumberNote {
    QString caption;
    QString title;
    QStringList lineKeys;

    static NVNumberNote of(NVFigure figure, bool shared);
    // The explanation's paragraphs in a language, looked up as every key is.
    QStringList lines(const QString& language) const;

    bool operator==(const NVNumberNote&) const = default;
};

} // namespace nv
