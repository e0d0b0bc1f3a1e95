// The words of one top-up row of the refunds section: its title and its
// detail lines (what comes back, what leaves the wallet, the bonus taken back,
// a withdrawal, and the state of its refund window).
#pragma once

#include "core/money/NVRefundTopup.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

namespace nv::NVRefundCopy {

QString title(const NVRefundTopup& topup, const QString& language);
// One to five lines.
QStringList lines(const NVRefundTopup& topup, const QDateTime& now, const QString& language,
                  const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace nv::NVRefundCopy
