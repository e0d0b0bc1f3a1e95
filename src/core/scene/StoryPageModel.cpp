#include "core/scene/StoryPageModel.h"

#include <algorithm>

namespace nv {

namespace {

QuobiWords pageWords(const char* key, QList<QuobiWords::Arg> args = {})
{
    return {QLatin1String(key), std::move(args)};
}

QuobiWords::Arg storyNumber(qint64 n)
{
    return QuobiWords::Arg::string(QString::number(n));
}

} // namespace

StoryPageModel::StoryPageModel(qint64 streak, qint64 best)
{
    const qint64 reach = std::max<qint64>({streak, best, 0});
    const QList<StoryChapter>& chapters = StoryBook::chapters();
    title = pageWords("storyPage.title");
    sub = pageWords("storyPage.sub");
    count = pageWords("storyPage.count",
                      {storyNumber(StoryBook::openCount(std::max<qint64>(streak, 0), std::max<qint64>(best, 0))),
                       storyNumber(chapters.size())});
    const auto nextLocked = std::find_if(chapters.begin(), chapters.end(),
                                         [&](const StoryChapter& c) { return c.day > reach; });
    next = nextLocked == chapters.end() ? pageWords("storyPage.done") : pageWords("storyPage.next", {storyNumber(nextLocked->day)});
    for (int i = 0; i < chapters.size(); ++i) {
        const StoryChapter& c = chapters[i];
        Row row;
        row.number = i + 1;
        row.pick = StoryBook::Pick::of(i);
        row.open = c.day <= reach;
        row.isNew = row.open && (i + 1 == chapters.size() || reach < chapters[i + 1].day);
        row.caption = pageWords("storyPage.chapterDay", {storyNumber(row.number), storyNumber(c.day)});
        if (row.open) {
            row.title = c.title;
        } else {
            row.title = pageWords("storyPage.lockedTitle");
            row.lockedToast = pageWords("storyPage.opensOn", {storyNumber(row.number), storyNumber(c.day)});
        }
        row.background = c.panels.isEmpty() ? QStringLiteral("bg_12_home_branch_day") : c.panels.first().background;
        if (!c.panels.isEmpty() && !c.panels.first().actors.isEmpty())
            row.character = c.panels.first().actors.first().image;
        rows.append(row);
    }
    interludeCaption = pageWords("storyPage.interlude");
    interludeTitle = StoryBook::interlude().title;
    more = pageWords("storyPage.more");
    close = pageWords("story.close");
}

} // namespace nv
