/*
 * Holds the current focus sheet and signals when its identity changes. FocusSheet::id() builds
 * that identity from the kind plus, for some kinds, the minutes or the flow's id, and setSheet()
 * compares ids only, not the other fields.
 */
#include "core/focus/FocusRouter.h"

#include "core/focus/V3SpendFlow.h"
#include "core/shell/AppRouter.h"

#include <QUuid>

namespace nv {

namespace {

QString flowID(const std::shared_ptr<V3SpendFlow>& flow)
{
    return flow ? flow->id().toString(QUuid::WithoutBraces).toUpper() : QString();
}

} // namespace

QString FocusSheet::id() const
{
    switch (kind) {
    // The length is part of the id, so going from "confirm25" to "confirm45" replaces the sheet.
    case Kind::deepConfirm: return QStringLiteral("confirm") + QString::number(minutes);
    case Kind::deepBreak: return QStringLiteral("break") + flowID(flow);
    case Kind::passNotice: return QStringLiteral("pass") + flowID(flow);
    case Kind::passEnd: return QStringLiteral("passend");
    case Kind::focusPage: return QStringLiteral("focus");
    case Kind::focusPageDeep: return QStringLiteral("focus-deep");
    case Kind::passSheet: return QStringLiteral("passsheet");
    case Kind::emergency: return QStringLiteral("emergency");
    }
    return {};
}

FocusRouter& FocusRouter::shared()
{
    // Created on first use and never deleted, so no destructor runs for it at exit.
    static FocusRouter* instance = new FocusRouter();
    return *instance;
}

void FocusRouter::setSheet(std::optional<FocusSheet> sheet)
{
    // The first test makes sure both are filled or both empty, so m_sheet is read only when it
    // holds a sheet. Equal ids, or none on both sides, send no signal.
    if (bool(m_sheet) == bool(sheet) && (!sheet || m_sheet->id() == sheet->id()))
        return;
    m_sheet = std::move(sheet);
    Q_EMIT changed();
}

void FocusRouter::recharge(const QString& item)
{
    setSheet(std::nullopt);
    AppRouter& app = AppRouter::shared();
    // The item is set before the tab changes, so it is already in place when the wallet is shown.
    app.setWantsRechargeItem(item);
    app.setTab(NVDestination::wallet);
}

} // namespace nv
