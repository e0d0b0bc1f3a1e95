/*
 * Builds the whole friends page in one constructor: fixed wordings first, then the invitation,
 * then the ranked board. Friends and the person's own streak go into one list of entries, which is
 * sorted by the figure of the chosen view and numbered into rows. Texts are kept as word keys with
 * arguments, not as finished strings.
 */
#include "core/scene/FriendsPageModel.h"

#include <algorithm>
#include <numbers>

namespace nv {

namespace {

QuobiWords friendsWords(const char* key, QList<QuobiWords::Arg> args = {})
{
    return {QLatin1String(key), std::move(args)};
}

// Board figures stay far below this; a bigger one from outside is held here.
qint64 boardFigure(qint64 n)
{
    // Negative figures become 0. The upper bound also keeps the own points sum below, at most
    // 3,000,000,005, well inside qint64.
    return std::clamp<qint64>(n, 0, 1'000'000'000);
}

} // namespace

QString rawValue(FriendsBoardView view)
{
    return view == FriendsBoardView::week ? QStringLiteral("week") : QStringLiteral("all");
}

QString FriendsPageModel::Row::id() const
{
    // Ranks are unique within a board, so the id is too, for example "2-true". It names a
    // position, not a friend, and changes owner when the order does.
    return QString::number(rank) + (isMe ? QLatin1String("-true") : QLatin1String("-false"));
}

FriendsPageModel::FriendsPageModel(qint64 streak, const std::optional<FriendsInvite>& invite, bool signedIn,
                                   bool testBuild, const QList<FriendEntry>& friends, FriendsBoardView view)
{
    using A = QuobiWords::Arg;
    const qint64 s = boardFigure(streak);
    title = friendsWords("friends.title");
    sub = friendsWords("friends.sub");
    coupleLabel = friendsWords("friends.a11y.couple");
    coupleImage = QStringLiteral("couple_03_snuggled_on_branch");
    inviteTitle = friendsWords("friends.invite");
    codeLabel = friendsWords("friends.yourCode");
    copy = friendsWords("common.copy");
    copied = friendsWords("toast.copied");
    showOff = friendsWords("friends.showOff");
    you = friendsWords("friend.you");
    weekTab = friendsWords("friends.week");
    allTab = friendsWords("friends.all");
    // An unset inviteLines differs from an empty list: a test build, or a signed-in person without
    // an invitation, leaves lines and code unset, while an open invitation gives its code and an
    // empty list.
    if (testBuild) {
    } else if (!signedIn) {
        inviteLines = QList<QuobiWords>{friendsWords("friends.signIn")};
    } else if (!invite) {
    } else if (invite->closed) {
        code = invite->code;
        inviteLines = QList<QuobiWords>{friendsWords("friends.inviteClosed")};
    } else {
        code = invite->code;
        inviteLines = QList<QuobiWords>{};
    }

    struct Entry {
        std::optional<QString> name;
        qint64 days, pts;
        bool me;
    };
    QList<Entry> entries;
    for (const FriendEntry& f : friends)
        entries.append({f.name, boardFigure(f.days), boardFigure(f.pts), false});
    // The own entry has no name and derives its points from the streak: 4 days give 17 points.
    entries.append({std::nullopt, s, 3 * s + 5, true});
    const auto key = [view](const Entry& e) { return view == FriendsBoardView::week ? e.pts : e.days; };
    // Highest figure first. On a tie the own row goes ahead, and the stable sort keeps tied
    // friends in the order given: own 7 against friends with 9 and 7 gives 9, own, 7.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (key(a) != key(b))
            return key(a) > key(b);
        return a.me && !b.me;
    });
    int rank = 0;
    for (const Entry& e : entries) {
        Row row;
        // Ranks count positions, so tied entries still get different ranks.
        row.rank = ++rank;
        row.name = e.name;
        row.isMe = e.me;
        row.value = view == FriendsBoardView::week ? friendsWords("friends.pts", {A::string(QString::number(e.pts))})
                                                   : friendsWords("friends.days", {A::integer(e.days)});
        rows.append(row);
    }
}

// Only describes the reaction; nothing plays until the caller runs the cues. The squash and the
// hearts name the same actor, so both fall on the couple.
QList<SceneCue> FriendsPageModel::coupleTap()
{
    SceneEffect hearts;
    hearts.kind = FXKind::heart;
    hearts.actor = QStringLiteral("couple");
    hearts.at = QList<double>{0.5, 0.3};
    hearts.count = 6;
    hearts.distance = 70;
    hearts.direction = -std::numbers::pi / 2;
    hearts.spread = 1.4;
    hearts.size = 34;
    hearts.duration = 1.3;
    const QString couple = QStringLiteral("couple");
    return {SceneCue::motionOf(couple, ReactionMotion::squash), SceneCue::soundOf(QuobiSfx::love),
            SceneCue::soundOf(QuobiSfx::chirp2), SceneCue::hapticOf(SceneHaptic::light), SceneCue::effectOf(hearts),
            SceneCue::secretOf(SecretID::lovebirds)};
}

} // namespace nv
