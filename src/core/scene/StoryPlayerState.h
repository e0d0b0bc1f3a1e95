// Where the story player stands: the story, the panel, and how much of the
// caption has typed itself so far.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/StoryBook.h"

#include <QList>
#include <QString>

namespace nv {

struct StoryPlayerState {
    StoryBook::Pick pick;
    int index = 0;
    int shown = 0;
    int length = 0;

    // The interlude, or the picked chapter clamped into the book.
    const StoryChapter& chapter() const;
    const StoryPanel& panel() const;
    bool isLast() const;
    // "Chapter n" (or the interlude's caption) and the title.
    QList<QuobiWords> heading() const;
    QString headingLine(const QString& language) const;

    bool operator==(const StoryPlayerState&) const = default;
};

} // namespace nv
