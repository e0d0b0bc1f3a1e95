// The Today page's warning when the protection state reports a full disk:
// usage can no longer be saved. It offers no action.
#pragma once

#include "gui/kit/NVAlertBanner.h"

namespace nv {

class DiskFullCard : public NVAlertBanner {
    Q_OBJECT
public:
    explicit DiskFullCard(QWidget* parent = nullptr);
};

} // namespace nv
