/*
 * Flattens two different notice models into one card shape with three rows each, in the order
 * month, spend, then the end or today's count. The texts are taken over as they are.
 */
#include "core/focus/V3NoticeContent.h"

#include "core/focus/DeepStakeModel.h"
#include "core/focus/PassNoticeModel.h"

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
    // The step joins the spend row as a second line when there is one.
    QStringList spendSubs{m.spendSub};
    if (m.stepText)
        spendSubs << *m.stepText;
    rows = {{m.monthLabel, m.monthText, {}}, {m.spendLabel, m.spendText, spendSubs}, {m.endsLabel, m.endsText, {}}};
}

V3NoticeContent::V3NoticeContent(const PassNoticeModel& m)
    : badge(m.badge)
    , title(m.title)
    , extraText(m.text)
    , via(m.viaLine)
    , keepTitle(m.noTitle)
    , yesUnlocked(m.yesUnlocked)
    , yesLocked(m.yesLocked)
    , isExact(m.isExact)
{
    QStringList todaySubs;
    // Without a closing text the today row has no line below it.
    if (m.closesAfter)
        todaySubs << *m.closesAfter;
    rows = {{m.monthLabel, m.monthText, {}}, {m.spendLabel, m.spendText, {m.spendSub}}, {m.todayLabel, m.todayText, todaySubs}};
}

} // namespace nv
