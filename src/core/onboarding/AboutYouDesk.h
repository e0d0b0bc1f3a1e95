// The one store of the setup facts: where this machine likely is, the regions
// of a country, whether a country has regions at all, and the setup table of
// an audience. Each fact comes through the engine (version 41 and later) or,
// for older engines, straight from the maker's server; the road is chosen
// again at every fetch. Region lists and tables are kept for the life of the
// process, failures never; concurrent asks for one audience's table share a
// fetch. GUI thread only; answers always come later, never inside the call.
#pragma once

#include "core/setup/NVSetupAudience.h"
#include "core/setup/NVSetupLocation.h"
#include "core/setup/NVSetupRegions.h"
#include "core/setup/NVSetupTable.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace nv {

class AboutYouDesk : public QObject {
    Q_OBJECT
public:
    template <typename T>
    using Done = std::function<void(const std::optional<T>&)>;

    // The roads; tests give canned ones. Each answers on the GUI thread.
    struct Fetchers {
        std::function<void(QObject* context, Done<NVSetupLocation>)> location;
        std::function<void(const QString& country, QObject* context, Done<NVSetupRegions>)> regions;
        std::function<void(const NVSetupAudience&, QObject* context, Done<NVSetupTable>)> table;
        static Fetchers live();
    };

    // A found state: the country and its region.
    struct Found {
        QString country;
        NVSetupRegion region;
        bool operator==(const Found&) const = default;
    };

    explicit AboutYouDesk(Fetchers fetchers, QObject* parent = nullptr);
    static AboutYouDesk& shared();

    // From the loaded regions when known, else the built-in list.
    bool hasRegions(const QString& code) const;
    // The loaded regions of a country, if any.
    std::optional<NVSetupRegions> regions(const QString& code) const;
    // Answers from what is loaded, else fetches; a list that comes back is kept.
    void loadRegions(const QString& code, QObject* context, Done<NVSetupRegions> done);
    // The located country with its region, when the country's regions load and hold it.
    void findState(QObject* context, Done<Found> done);
    // The table of a non-empty audience: kept once fetched; concurrent asks share one fetch.
    void resolvedTable(const NVSetupAudience& audience, QObject* context, Done<NVSetupTable> done);

Q_SIGNALS:
    // A region list was loaded.
    void regionsChanged();

private:
    struct Waiter {
        QPointer<QObject> context;
        Done<NVSetupTable> done;
    };
    template <typename T>
    static void later(QObject* context, Done<T> done, const std::optional<T>& value);

    Fetchers m_fetchers;
    QMap<QString, NVSetupRegions> m_regions;
    QHash<NVSetupAudience, NVSetupTable> m_tables;
    QHash<NVSetupAudience, QList<Waiter>> m_inFlight;
};

} // namespace nv
