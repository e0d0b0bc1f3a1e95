// The product's icons: its own line figures (the filtered platforms, the
// wallet, the lock, the limit adjusters, the shut door) and the symbols of
// the symbol registry.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace nv {

enum class NVIconKind {
    youtube, instagram, verticals, shorts, site, wallet, lock, info, warning, check, chevron, plus, external,
    share, today, progress, blocklist, settings, adjMore, adjLess, doorShut,
};

inline constexpr std::array<NVIconKind, 21> kAllIconKinds{
    NVIconKind::youtube,  NVIconKind::instagram, NVIconKind::verticals, NVIconKind::shorts,
    NVIconKind::site,     NVIconKind::wallet,    NVIconKind::lock,      NVIconKind::info,
    NVIconKind::warning,  NVIconKind::check,     NVIconKind::chevron,   NVIconKind::plus,
    NVIconKind::external, NVIconKind::share,     NVIconKind::today,     NVIconKind::progress,
    NVIconKind::blocklist, NVIconKind::settings, NVIconKind::adjMore,   NVIconKind::adjLess,
    NVIconKind::doorShut,
};

QString rawValue(NVIconKind kind);
std::optional<NVIconKind> iconKindFromRaw(const QString& raw);

// The symbol a kind is drawn as; empty for the line figures.
QString symbolOf(NVIconKind kind, bool filled);
bool isLineFigure(NVIconKind kind);

} // namespace nv
