// How days count: what earns or costs minutes (one row per rule with its
// picture), how the server scores a day, the exact rule with the person's
// numbers, and the privacy notice's section on the daily score.
#pragma once

#include "core/setup/NVAdjustCopy.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace nv {

class NVFitSheet;

class DaysCountRows : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString picture;
        QString text; // markdown
        bool operator==(const Row&) const = default;
    };
    // Free time, paid time (when the wallet runs), good days, hard days.
    static QList<Row> rows(const NVAdjustNumbers& numbers, bool walletRuns);

    DaysCountRows(const NVAdjustNumbers& numbers, bool walletRuns, QWidget* parent = nullptr);
};

namespace DaysCountSheet {
// The sheet over `parent`; it deletes itself when closed and calls `closed`.
NVFitSheet* make(const NVAdjustNumbers& numbers, bool walletRuns, bool whole, std::function<void()> closed,
                 QWidget* parent);
} // namespace DaysCountSheet

} // namespace nv
