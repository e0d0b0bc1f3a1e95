// The warning that the engine's record of the day cannot be read: the times
// shown are the last ones read (or only the limits, when none was), so the
// person never takes an unread day for an unused one. It offers no action.
#pragma once

#include "core/protection/UnreadDay.h"
#include "gui/kit/NVAlertBanner.h"

namespace nv {

class UnreadDayCard : public NVAlertBanner {
    Q_OBJECT
public:
    UnreadDayCard(const UnreadDay& unread, const QDateTime& now, QWidget* parent = nullptr);

    static QString lead();
    static QString text(const UnreadDay& unread, const QDateTime& now);
};

} // namespace nv
