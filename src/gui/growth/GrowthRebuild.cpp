/*
 * Clears and rebuilds within one focus keeper's lifetime; the keeper must exist before the old
 * rows go.
 */
#include "gui/growth/GrowthRebuild.h"

#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVStack.h"

#include <QVBoxLayout>
#include <QWidget>

namespace nv::GrowthFocus {

void rebuild(QWidget* host, QVBoxLayout* rows, const std::function<void()>& build)
{
    const NVFocusKeeper keeper(host);
    nvEmpty(rows);
    build();
}

} // namespace nv::GrowthFocus
