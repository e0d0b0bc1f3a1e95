// The friends page's texts, the invitation's lines and code, and the board
// ranked best first (points this week, or days all time), with the person's
// own row among their friends'. The page itself belongs to growth, which
// builds this model and plays the couple's cue list when it is clicked.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SceneReactor.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

enum class FriendsBoardView { week, all };

struct FriendsInvite {
    QString code;
    // The invitation programme is closed for this account.
    bool closed = false;
    bool operator==(const FriendsInvite&) const = default;
};

struct FriendEntry {
    std::optional<QString> name;
    qint64 days = 0;
    qint64 pts = 0;
    bool operator==(const FriendEntry&) const = default;
};

struct FriendsPageModel {
    struct Row {
        int rank = 1;
        std::optional<QString> name; // none for the person's own row
        bool isMe = false;
        QuobiWords value;
        QString id() const;
        bool operator==(const Row&) const = default;
    };

    QuobiWords title, sub, coupleLabel;
    QString coupleImage;
    QuobiWords inviteTitle, codeLabel, copy, copied, showOff, you, weekTab, allTab;
    std::optional<QList<QuobiWords>> inviteLines;
    std::optional<QString> code;
    QList<Row> rows;

    FriendsPageModel(qint64 streak, const std::optional<FriendsInvite>& invite, bool signedIn, bool testBuild,
                     const QList<FriendEntry>& friends, FriendsBoardView view);

    // The couple squashes, sounds, hearts, and `lovebirds` is found.
    static QList<SceneCue> coupleTap();

    bool operator==(const FriendsPageModel&) const = default;
};

QString rawValue(FriendsBoardView view);

} // namespace nv
