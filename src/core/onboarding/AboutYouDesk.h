// What the first run needs of the about-you answers: whether a country has
// regions to choose, and the setup table for the audience of a place. This
// build has no audience tables of its own to fetch, so the table is none and
// the setup desk's standard table is used; a source can be given (tests).
#pragma once

#include "core/setup/NVSetupPlace.h"
#include "core/setup/NVSetupTable.h"

#include <QList>
#include <QMap>
#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class AboutYouDesk : public QObject {
    Q_OBJECT
public:
    using TableDone = std::function<void(const std::optional<NVSetupTable>&)>;
    using TableSource = std::function<void(const NVSetupPlace&, QObject* context, TableDone)>;

    static AboutYouDesk& shared();

    // From the loaded regions when known, else the built-in list.
    bool hasRegions(const QString& code) const;
    void setRegions(const QString& code, const QList<NVSetupPlace::Region>& regions);
    QList<NVSetupPlace::Region> regions(const QString& code) const { return m_regions.value(code); }

    // Answers on the GUI thread, never inside the call.
    void resolvedTable(const NVSetupPlace& place, QObject* context, TableDone done);
    void setTableSource(TableSource source) { m_source = std::move(source); }

Q_SIGNALS:
    void changed();

private:
    QMap<QString, QList<NVSetupPlace::Region>> m_regions;
    TableSource m_source;
};

} // namespace nv
