// The story page's texts and its ten chapter rows: which chapters are open
// (every chapter once reached stays open after a run breaks), which is new,
// and the note a locked one gives.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/StoryBook.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct StoryPageModel {
    struct Row {
        int number = 1;
        StoryBook::Pick pick;
        bool open = false;
        bool isNew = false;
        QuobiWords caption;
        QuobiWords title;
        std::optional<QuobiWords> lockedToast;
        QString background;
        std::optional<QString> character;
        bool operator==(const Row&) const = default;
    };

    QuobiWords title, sub, count, next;
    QList<Row> rows;
    QuobiWords interludeCaption, interludeTitle, more, close;

    // The newest open chapter is marked new; what was played plays no part.
    StoryPageModel(qint64 streak, qint64 best);

    bool operator==(const StoryPageModel&) const = default;
};

} // namespace nv
