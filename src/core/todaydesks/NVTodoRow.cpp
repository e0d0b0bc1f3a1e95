#include "core/todaydesks/NVTodoRow.h"

namespace nv {

QList<NVTodoRow> NVTodoRow::rows(const Facts& f)
{
    using K = NVNowItem::Kind;
    QList<NVTodoRow> list;
    if (f.now.kind != K::allGood && f.now.kind != K::deepFocus)
        list << now(f.now);
    if (f.goalsRunning)
        list << of(Kind::focusGoals);
    if (f.keepBanner)
        list << of(Kind::keepBanner);
    if (f.noticeID)
        list << notice(*f.noticeID);
    if (f.shieldOffer)
        list << of(Kind::removalShield);
    if (list.size() > 2)
        list.resize(2);
    // Nothing to do still says so, unless the focus card already speaks for the moment.
    if (list.isEmpty() && f.now.kind != K::deepFocus)
        list << now(NVNowItem::of(K::allGood));
    return list;
}

} // namespace nv
