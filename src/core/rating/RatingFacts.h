// What a screen says about the moment it offers for a store rating, and the
// moments there are.
#pragma once

#include <QtGlobal>

namespace nv {

enum class RatingMoment { improvement, setup, sheet, blockPage, payment, deepFocus };

struct RatingFacts {
    qint64 goodDays = 0;
    bool inSetup = false;
    bool sheetOpen = false;
    bool onBlockPage = false;
    bool paymentOpen = false;
    bool deepFocusRunning = false;
    bool focusLockRunning = false;
    bool passRunning = false;
    bool mayAsk = false;
    bool operator==(const RatingFacts&) const = default;
};

} // namespace nv
