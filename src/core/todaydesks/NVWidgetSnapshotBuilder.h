// The application's live state at one moment as the one snapshot the desktop
// widgets see: setup, appearance, the three areas with their allowances and
// any open or announced window, a running Focus Lock and the progress block
// with the mood of the day. It keeps nothing: every call reads the stores
// afresh, so two calls with the same moment and unchanged stores give equal
// snapshots. The menu-bar panel builds its progress block from the same input.
#pragma once

#include "core/display/NVSector.h"
#include "core/focus/V3DeepState.h"
#include "core/focus/V3Pricing.h"
#include "core/todaydesks/NVImprovementInput.h"
#include "core/widgets/NVWidgetSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace nv {

class FocusDesk;
class GuardState;
class StatsDesk;
class TodayFacts;

namespace NVWidgetSnapshotBuilder {

// A pending opening whose pass names another area ends this long after it opens.
inline constexpr qint64 kPendingFallbackSeconds = 120;

// What the builder reads of the focus store.
struct Focus {
    std::optional<V3Pricing> pricing;
    V3DeepState deep;
    static Focus of(const FocusDesk& desk);
};

// The stores besides the protection state; the shared ones where left empty.
struct Stores {
    std::optional<Focus> focus;
    const StatsDesk* stats = nullptr;
    NVWidgetSnapshot::Appearance appearance = NVWidgetSnapshot::Appearance::system;
    // The cheeky-lines preference when empty.
    std::optional<bool> cheekyOn;
};

using Adjust = std::function<void(NVImprovementInput&)>;

NVWidgetSnapshot make(const GuardState& state, const QDateTime& now, const Stores& stores = {},
                      const Adjust& adjust = {});

// When the area's day ends, as the engine reports it.
std::optional<QDateTime> dayEnd(NVSector::Key key, const GuardState& state);

// The deep-focus lengths the block offers: from the price list, else the defaults.
QList<int> deepPresets(const std::optional<V3Pricing>& pricing);

// The input of the progress block from the protection state and today's facts.
NVImprovementInput improvementInput(const GuardState& state, const TodayFacts& facts,
                                    const QList<QPair<QString, QDateTime>>& resting, const QString& language,
                                    const Focus& focus, bool cheekyOn);

} // namespace NVWidgetSnapshotBuilder

} // namespace nv
