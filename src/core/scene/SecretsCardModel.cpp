/*
 * Derives the secrets card and the found toast from a set of raw secret names and the wallet flag.
 * Both go through SecretIDs::reachable(), so their totals agree. The results hold text keys with
 * arguments, not finished text.
 */
#include "core/scene/SecretsCardModel.h"

namespace nv {

namespace {

// Joins the raw name into the key, so tickle with "hint" gives "secret.tickle.hint".
QuobiWords secretWords(SecretID secret, const char* part)
{
    return {QStringLiteral("secret.") + sceneRaw(secret) + QLatin1Char('.') + QLatin1String(part), {}};
}

QuobiWords secretKey(const char* key)
{
    return {QLatin1String(key), {}};
}

} // namespace

QList<SecretID> SecretIDs::reachable(bool walletRuns)
{
    QList<SecretID> all = sceneCases<SecretID>();
    // Leaves 18 of the 20 secrets.
    if (!walletRuns)
        all.removeIf([](SecretID s) { return s == SecretID::snap || s == SecretID::flip; });
    return all;
}

QuobiWords SecretIDs::name(SecretID secret)
{
    return secretWords(secret, "name");
}

QuobiWords SecretIDs::hint(SecretID secret)
{
    return secretWords(secret, "hint");
}

// `foundBefore` must not yet contain the new secret, or no toast comes out.
std::optional<QuobiWords> SecretsCardModel::foundToast(SecretID secret, const QSet<QString>& foundBefore,
                                                       bool walletRuns)
{
    const QList<SecretID> reachable = SecretIDs::reachable(walletRuns);
    if (!reachable.contains(secret) || foundBefore.contains(sceneRaw(secret)))
        return std::nullopt;
    // Counts over the reachable list rather than taking the set's size, so names this build cannot
    // reach do not raise the number. With 4 found before, the toast says 5 of 18 without the
    // wallet.
    const qsizetype found = std::count_if(reachable.begin(), reachable.end(),
                                          [&](SecretID s) { return foundBefore.contains(sceneRaw(s)); });
    using A = QuobiWords::Arg;
    return QuobiWords{QStringLiteral("toast.secret"),
                      {A::words(SecretIDs::name(secret)), A::string(QString::number(found + 1)),
                       A::string(QString::number(reachable.size()))}};
}

SecretsCardModel::SecretsCardModel(const QSet<QString>& found, bool walletRuns)
    : title(secretKey("secrets.title")), text(secretKey("secrets.text"))
{
    using A = QuobiWords::Arg;
    int foundSlots = 0;
    for (SecretID id : SecretIDs::reachable(walletRuns)) {
        Slot slot;
        slot.id = id;
        slot.found = found.contains(sceneRaw(id));
        if (slot.found) {
            ++foundSlots;
            slot.toast = {QStringLiteral("secrets.found"), {A::words(SecretIDs::name(id))}};
            slot.label = SecretIDs::name(id);
        } else {
            // An unfound slot carries only its riddle and the hidden label, so the name is not
            // given away.
            slot.toast = {QStringLiteral("secrets.riddle"), {A::words(SecretIDs::hint(id))}};
            slot.label = secretKey("secrets.hidden");
        }
        slots.append(slot);
    }
    // Must follow the loop, which fills both numbers.
    count = {QStringLiteral("secrets.count"),
             {A::string(QString::number(foundSlots)), A::string(QString::number(slots.size()))}};
}

} // namespace nv
