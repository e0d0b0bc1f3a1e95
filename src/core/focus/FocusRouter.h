// The one slot for focus sheets: the sheet the main window shows over the
// Today page now, or none. Screens and the focus desk write it; the Today
// page's sheets host presents what it holds and empties it when the sheet
// closes. A sheet with another id replaces the one on screen; the same id
// written again keeps it. Used on the GUI thread only.
#pragma once

#include "core/focus/V3PassEndView.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace nv {

class V3SpendFlow;

struct FocusSheet {
    enum class Kind { deepConfirm, deepBreak, passNotice, passEnd, focusPage, focusPageDeep, passSheet, emergency };
    Kind kind = Kind::emergency;
    qint64 minutes = 0;                 // deepConfirm; 0 is until 07:00
    std::shared_ptr<V3SpendFlow> flow;  // deepBreak, passNotice
    std::optional<V3PassEndView> passEnd;

    static FocusSheet deepConfirm(qint64 minutes) { return {Kind::deepConfirm, minutes, {}, {}}; }
    static FocusSheet deepBreak(std::shared_ptr<V3SpendFlow> flow) { return {Kind::deepBreak, 0, std::move(flow), {}}; }
    static FocusSheet passNotice(std::shared_ptr<V3SpendFlow> flow)
    {
        return {Kind::passNotice, 0, std::move(flow), {}};
    }
    static FocusSheet ended(const V3PassEndView& view) { return {Kind::passEnd, 0, {}, view}; }
    static FocusSheet focusPage() { return {Kind::focusPage, 0, {}, {}}; }
    static FocusSheet focusPageDeep() { return {Kind::focusPageDeep, 0, {}, {}}; }
    static FocusSheet passSheet() { return {Kind::passSheet, 0, {}, {}}; }
    static FocusSheet emergency() { return {}; }

    // The identity of the presentation: "confirm25", "break<UUID>", "focus", ...
    QString id() const;
    // A money notice, which only its own actions close.
    bool refusesDismissal() const { return kind == Kind::deepBreak || kind == Kind::passNotice; }

    bool operator==(const FocusSheet&) const = default;
};

class FocusRouter : public QObject {
    Q_OBJECT
public:
    using Sheet = FocusSheet;

    static FocusRouter& shared();
    using QObject::QObject;

    const std::optional<FocusSheet>& sheet() const { return m_sheet; }
    // A sheet with the id of the one up changes nothing.
    void setSheet(std::optional<FocusSheet> sheet);

    // Closes the focus sheet and sends the main window to the wallet's
    // top-up of `item`.
    void recharge(const QString& item);

Q_SIGNALS:
    void changed();

private:
    std::optional<FocusSheet> m_sheet;
};

} // namespace nv
