#include "core/focus/FocusRouter.h"

namespace nv {

FocusRouter& FocusRouter::shared()
{
    static FocusRouter* instance = new FocusRouter();
    return *instance;
}

void FocusRouter::setSheet(std::optional<FocusSheet> sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = std::move(sheet);
    Q_EMIT changed();
}

} // namespace nv
