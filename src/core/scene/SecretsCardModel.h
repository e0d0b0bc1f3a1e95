// The mascot's hidden interactions as the secrets card shows them, and the
// toast that announces one found. Two of them live in the wallet, so a build
// without it can neither reach nor count them, and the golden feather's card
// is shown by no window: every count here is of the interactions this build
// can reach.
#pragma once

#include "core/l10n/QuobiWords.h"
#include "core/scene/SceneVocabulary.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace nv {

namespace SecretIDs {
// In case order; without `snap` and `flip` when the wallet is not part of the build.
QList<SecretID> reachable(bool walletRuns);
// The words under "secret.<name>.name" and "secret.<name>.hint".
QuobiWords name(SecretID secret);
QuobiWords hint(SecretID secret);
} // namespace SecretIDs

struct SecretsCardModel {
    struct Slot {
        SecretID id = SecretID::tickle;
        bool found = false;
        // What a click on the tile shows: the name once found, else the riddle.
        QuobiWords toast;
        QuobiWords label;
        bool operator==(const Slot&) const = default;
    };

    QuobiWords title;
    QuobiWords count;
    QuobiWords text;
    QList<Slot> slots;

    SecretsCardModel(const QSet<QString>& found, bool walletRuns);

    // The toast for finding `secret` now; none when it cannot be reached or was found before.
    static std::optional<QuobiWords> foundToast(SecretID secret, const QSet<QString>& foundBefore, bool walletRuns);

    bool operator==(const SecretsCardModel&) const = default;
};

} // namespace nv
