// The lines of the before-you-go sheet: the run on track the person keeps by
// staying, what opens again, the wallet when signed in, and what the removal
// will involve (the wait with the shield on, else at once).
#pragma once

#include <QString>
#include <QStringList>

namespace nv::NVBeforeYouGo {

QStringList facts(qint64 days, bool signedIn, bool shield, const QString& language);

} // namespace nv::NVBeforeYouGo
