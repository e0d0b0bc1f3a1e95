#include "core/focus/V3NoticeContent.h"

#include "core/focus/DeepStakeModel.h"

namespace nv {

V3NoticeContent::V3NoticeContent(const DeepBreakNoticeModel& m)
    : badge(m.badge)
    , title(m.title)
    , via(m.viaLine)
    , keepTitle(m.keepTitle)
    , yesUnlocked(m.yesUnlocked)
    , yesLocked(m.yesLocked)
    , isExact(m.isExact)
{
    QStringList spendSubs{m.spendSub};
    if (m.stepText)
        spendSubs << *m.stepText;
    rows = {{m.monthLabel, m.monthText, {}}, {m.spendLabel, m.spendText, spendSubs}, {m.endsLabel, m.endsText, {}}};
}

} // namespace nv
