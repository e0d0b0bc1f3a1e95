// What every block of a widget layout draws from: the snapshot with its
// progress block, the moment, the resolved colours, the text size and the
// family; and the two texts worked out from them, the spoken summary and
// the small widget's one secondary line.
#pragma once

#include "core/widgets/NVWidgetFamily.h"
#include "core/widgets/NVWidgetSnapshot.h"
#include "gui/design/DynamicTypeSize.h"
#include "gui/widgets/NVWidgetPalette.h"

#include <QDateTime>

#include <optional>

namespace nv {

struct NVWidgetContext {
    NVWidgetSnapshot snapshot;
    NVWidgetSnapshot::Improvement improvement;
    QDateTime date;
    NVWidgetPalette palette;
    DynamicTypeSize dts = DynamicTypeSize::large;
    NVWidgetFamily family = NVWidgetFamily::small;

    bool engineStopped() const { return snapshot.setup == NVWidgetSnapshot::Setup::engineStopped; }
    const NVWidgetSnapshot::Improvement::Words& words() const { return improvement.words; }
    // The picture beside the figures.
    QString moodArt() const { return improvement.moodArt(engineStopped()); }

    // The spoken words, and the not-answering text while the engine is stopped.
    QString spoken() const;
    // Not answering, else the mood's short line, else the first of won back,
    // first week, best day and streak that is present.
    std::optional<QString> smallLine() const;
};

} // namespace nv
