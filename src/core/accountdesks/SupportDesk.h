// The shared support desk, so far only its reading of the legal-terms view:
// one read at a time, engines from version 36, and the weekly sending
// schedule in the view handed to the weekly report desk. GUI thread only.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/settings/NVWeeklyEmail.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class SupportDesk : public QObject {
    Q_OBJECT
public:
    using LegalView = QJsonObject;
    using FollowUp = std::function<void(const std::optional<LegalView>&)>;

    struct Backend {
        std::function<std::optional<qint64>()> runningVersion;
        std::function<qint64()> installedVersion;
        std::function<ControlReply()> fetchLegal;
        // Where the view's weekly schedule goes; the weekly report desk by default.
        std::function<void(const std::optional<NVWeeklySchedule>&)> took;
    };

    explicit SupportDesk(QObject* parent = nullptr);
    explicit SupportDesk(Backend backend, QObject* parent = nullptr);
    static SupportDesk& shared();

    bool fetchingLegal() const { return m_fetchingLegal; }

    // Returns at once; `then` (when given) gets the view, or nothing when the
    // engine is too old, a read already runs, or no view came.
    void refreshLegal(FollowUp then);

Q_SIGNALS:
    void changed();

private:
    Backend m_backend;
    bool m_fetchingLegal = false;
};

} // namespace nv
