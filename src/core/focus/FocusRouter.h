// The focus sheets shown over any page: the one sheet up now, or none. The
// focus desk presents what has come due here; the window that hosts the
// sheets follows `changed()`. Used on the GUI thread only.
#pragma once

#include "core/focus/V3PassEndView.h"

#include <QObject>

#include <optional>

namespace nv {

struct FocusSheet {
    enum class Kind { passEnd, emergency };
    Kind kind = Kind::emergency;
    std::optional<V3PassEndView> passEnd;

    static FocusSheet emergency() { return {}; }
    static FocusSheet ended(const V3PassEndView& view) { return {Kind::passEnd, view}; }

    bool operator==(const FocusSheet&) const = default;
};

class FocusRouter : public QObject {
    Q_OBJECT
public:
    static FocusRouter& shared();
    using QObject::QObject;

    const std::optional<FocusSheet>& sheet() const { return m_sheet; }
    void setSheet(std::optional<FocusSheet> sheet);

Q_SIGNALS:
    void changed();

private:
    std::optional<FocusSheet> m_sheet;
};

} // namespace nv
