// The editable form of a study plan: windows with their days and times, the
// sites every window blocks, and an optional exam day. Which preset a window
// came from is not part of the plan; the desk keeps it on this computer as
// slot names (slot key → preset id).
#pragma once

#include "core/study/NVStudyPreset.h"

#include <QMap>
#include <QSet>
#include <QUuid>

namespace nv {

struct NVStudyDraft {
    struct Item {
        QUuid id = QUuid::createUuid();
        QString preset = QStringLiteral("custom");
        QSet<int> days;
        int start = 0; // minutes after midnight
        int end = 0;   // 0 or 1440: midnight
        bool operator==(const Item&) const = default;
    };
    using Names = QMap<QString, QString>;

    static constexpr int kMaxItems = 6;

    QList<Item> items;
    bool yt = true;
    bool ig = true;
    bool pack = true;
    bool examOn = false;
    std::optional<QString> examDay;

    NVStudyDraft() = default;
    NVStudyDraft(const NVStudy::Plan& plan, const Names& names);

    NVStudy::Plan plan() const;
    Names names() const;
    // An item never loses its last day.
    void toggle(int day, const QUuid& of);
    void add(const NVStudyPreset& preset);

    // "09:00-13:00-123456"
    static QString key(const NVStudy::Slot& slot);
    static QString preset(const NVStudy::Slot& slot, const Names& names);

    bool operator==(const NVStudyDraft&) const = default;
};

} // namespace nv
