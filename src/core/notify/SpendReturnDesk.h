// Tells each spend the wallet server gave back (or put under review) once:
// a notice, a toast and a wallet reload. What was told is remembered in the
// preferences, so a restart tells nothing twice. GUI thread only.
#pragma once

#include "core/base/Prefs.h"
#include "core/money/NVSpendReturn.h"

#include <QDateTime>
#include <QList>
#include <QSet>

#include <functional>

namespace nv {

class SpendReturnDesk {
public:
    using Say = std::function<void(const NVSpendReturn&)>;

    static const QString kSeenKey;
    static constexpr int kKeep = 200;
    static constexpr qint64 kTellWithinSeconds = 86400;

    // `say` defaults to the notice, the toast and the wallet reload.
    explicit SpendReturnDesk(Prefs& prefs, Say say = {});
    static SpendReturnDesk& shared();

    QSet<QString> seen() const;
    // Tells the newly listed returns and gives them back, in list order.
    QList<NVSpendReturn> observe(const QList<NVSpendReturn>& list, const QDateTime& now);

    static void tell(const NVSpendReturn& spend);

private:
    Prefs& m_prefs;
    Say m_say;
};

} // namespace nv
