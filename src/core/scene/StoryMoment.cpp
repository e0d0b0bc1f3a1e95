#include "core/scene/StoryMoment.h"

#include "core/scene/StoryBook.h"

#include <QHashFunctions>

#include <algorithm>

namespace nv {

namespace {

QuobiWords momentWords(const char* key, std::optional<int> number = std::nullopt)
{
    QuobiWords w{QLatin1String(key), {}};
    if (number)
        w.args.append(QuobiWords::Arg::integer(std::max(*number, 0)));
    return w;
}

StoryActor momentActor(const char* image, const char* place, StoryMove move)
{
    return {QLatin1String(image), StoryPlace::css(QLatin1String(place)), move};
}

} // namespace

QString StoryMoment::text() const
{
    switch (kind) {
    case Kind::escape: return QStringLiteral("escape(days: %1)").arg(days);
    case Kind::lost:
        return QStringLiteral("lost(best: %1, paid: %2)").arg(best).arg(paid ? QLatin1String("true") : QLatin1String("false"));
    case Kind::celebrate: return QStringLiteral("celebrate(days: %1)").arg(days);
    }
    return {};
}

StoryMoment::Look StoryMoment::look(bool walletRuns) const
{
    Look l;
    switch (kind) {
    case Kind::escape:
        l.background = QStringLiteral("bg_09_split_world");
        l.actors = {momentActor("owner_09_defeated", "left:-43%;bottom:-14%;width:140%", StoryMove::slideL),
                    momentActor("quobi_16_breaking_free", "right:-4%;bottom:2%;width:64%", StoryMove::pop)};
        l.title = momentWords("escape.title");
        l.text = momentWords("escape.text", days);
        l.button = momentWords("escape.button");
        l.sounds = {QuobiSfx::rattle, QuobiSfx::happy};
        l.bursts = {{FXKind::star, 0.4}};
        break;
    case Kind::lost:
        l.background = QStringLiteral("bg_03_trapped_room_night");
        l.actors = {momentActor("owner_10_gloating", "right:-50%;bottom:-22%;width:150%", StoryMove::slideR),
                    momentActor("quobi_02_sad_tear", "left:0;bottom:0;width:62%", StoryMove::pop)};
        l.title = momentWords("lost.title");
        l.text = momentWords(paid && walletRuns ? "lost.text" : "lost.text2", best);
        l.button = momentWords("lost.button");
        l.sounds = {QuobiSfx::sadsting};
        l.bursts = {{FXKind::broken, 0.5}};
        break;
    case Kind::celebrate:
        l.background = QStringLiteral("bg_10_celebration_fireworks_night");
        l.actors = {momentActor("couple_01_cheek_to_cheek", "left:12%;bottom:4%;width:76%", StoryMove::pop),
                    momentActor("fx_13_confetti", "left:2%;top:8%;width:34%", StoryMove::pop),
                    momentActor("fx_13_confetti", "right:2%;top:12%;width:30%", StoryMove::pop),
                    momentActor("prop_09_crown", "left:39%;top:6%;width:22%", StoryMove::drop)};
        l.title = momentWords("party.title", days);
        l.text = momentWords("party.text");
        l.button = momentWords("party.share");
        l.secondButton = momentWords("party.later");
        l.buttonShares = true;
        l.sounds = {QuobiSfx::fanfare, QuobiSfx::sparkle};
        l.bursts = {{FXKind::confetti, 0.0}, {FXKind::firework, 0.45}, {FXKind::confetti, 0.95}, {FXKind::firework, 1.5}};
        break;
    }
    return l;
}

bool StoryMoment::Look::operator==(const Look& other) const
{
    return background == other.background && title == other.title && text == other.text && button == other.button
           && secondButton == other.secondButton;
}

size_t qHash(const StoryMoment& moment, size_t seed)
{
    return qHashMulti(seed, int(moment.kind), moment.days, moment.best, moment.paid);
}

} // namespace nv
