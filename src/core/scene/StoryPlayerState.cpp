#include "core/scene/StoryPlayerState.h"

#include "core/l10n/QuobiVoice.h"

#include <algorithm>

namespace nv {

const StoryChapter& StoryPlayerState::chapter() const
{
    if (pick.interlude)
        return StoryBook::interlude();
    const QList<StoryChapter>& all = StoryBook::chapters();
    return all[std::clamp<qsizetype>(pick.chapter, 0, all.size() - 1)];
}

const StoryPanel& StoryPlayerState::panel() const
{
    const QList<StoryPanel>& panels = chapter().panels;
    return panels[std::clamp<qsizetype>(index, 0, panels.size() - 1)];
}

bool StoryPlayerState::isLast() const
{
    return chapter().panels.size() == index + 1;
}

QList<QuobiWords> StoryPlayerState::heading() const
{
    if (pick.interlude)
        return {QuobiWords{QStringLiteral("story.interlude"), {}}, chapter().title};
    return {QuobiWords{QStringLiteral("story.chapterN"), {QuobiWords::Arg::string(QString::number(qint64(pick.chapter) + 1))}},
            chapter().title};
}

QString StoryPlayerState::headingLine(const QString& language) const
{
    const QList<QuobiWords> h = heading();
    return QuobiVoice::say(h[0], language) + QStringLiteral(" \u00B7 ") + QuobiVoice::say(h[1], language);
}

} // namespace nv
