// The sheet in which one spend from the wallet runs for one blocked target,
// from the picker to the receipt. It owns exactly one spend flow, feeds it
// the wallet context read afresh from the protection state, measures the
// room its parent window leaves the notice, marks the router while it is up,
// reloads the wallet when it comes up, hands confirmed browser payments to
// the flow, and closes itself only through its own buttons (with a toast
// after a spend that went through).
#pragma once

#include "core/wallet/SpendClock.h"
#include "core/wallet/SpendContext.h"
#include "core/wallet/SpendFlow.h"

#include <QDialog>
#include <QPointer>

#include <optional>

namespace nv {

class GuardState;
class MoneyStore;
class NVSheetParentHeight;
class SpendSheetBody;

class SpendWarningSheet : public QDialog {
    Q_OBJECT
public:
    // No store: the shared one. The state may be absent or go away; the
    // context then falls back to nothing known.
    SpendWarningSheet(const QString& target, GuardState* state, QWidget* parent, MoneyStore* store = nullptr,
                      SpendClock clock = SpendClock::system());
    ~SpendWarningSheet() override;

    SpendFlow& flow() { return *m_flow; }
    SpendSheetBody* body() const { return m_body; }
    // The refund page when the account names none.
    static QUrl legalPage();
    // What the flow needs to know of the moment, from the protection state.
    static SpendContext contextOf(const GuardState* state, const QString& target);
    qreal noticeHeightLimit() const;

    // Closes, and after a spend that went through shows its receipt as a toast.
    void done();

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void closeSheet();

    QPointer<GuardState> m_state;
    SpendFlow* m_flow = nullptr;
    SpendSheetBody* m_body = nullptr;
    NVSheetParentHeight* m_probe = nullptr;
    std::optional<qreal> m_parentHeight;
    bool m_closing = false;
};

// Opens the spend sheet for a target ("yt", "ig", "vert" or "site:<domain>")
// over a window; it deletes itself once closed.
SpendWarningSheet* openSpendSheet(const QString& target, QWidget* over, GuardState* state);

} // namespace nv
