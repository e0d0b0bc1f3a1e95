// The Today page's card of the time used today: one row per area with its
// name, what is used or until when it is open or resting, a thin bar of the
// used share, and, while the area rests, a button that asks for extra time.
// The page gives it the sectors on every change; it draws its rows again
// when what they show changed, keeping a focused button focused.
#pragma once

#include "core/display/NVSector.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class TodayTimeRows : public QWidget {
    Q_OBJECT
public:
    using OnExtra = std::function<void(const QString& sectorId)>;

    explicit TodayTimeRows(OnExtra onExtra, QWidget* parent = nullptr);

    // At most the first three sectors are shown.
    void setSectors(const QList<NVSector>& sectors, const QDateTime& now, bool passDoor);

private:
    void rebuild();

    OnExtra m_onExtra;
    QList<NVSector> m_sectors;
    QDateTime m_now;
    bool m_passDoor = false;
    struct Shown {
        QList<NVSector> sectors;
        qint64 minute = 0;
        bool passDoor = false;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> m_shown;
    QWidget* m_rows = nullptr;
};

} // namespace nv
