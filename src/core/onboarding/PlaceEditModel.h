// The place being edited in the settings' place sheet: the country and
// region, whether "find my state" is running or found nothing, and which
// picker list is open. One find runs at a time; a retry starts the next try,
// and a failure of a try that was replaced is ignored while a found place is
// taken from any try as long as a find is still running. GUI thread only.
#pragma once

#include "core/onboarding/OnboardingModel.h"
#include "core/setup/NVSetupRegions.h"

#include <QObject>

#include <functional>
#include <optional>

namespace nv {

class AboutYouDesk;

class PlaceEditModel : public QObject {
    Q_OBJECT
public:
    PlaceEditModel(const NVSetupPlace& place, AboutYouDesk& desk, std::function<void(const QString&)> announce,
                   QObject* parent = nullptr);

    const NVSetupPlace& place() const { return m_place; }
    bool finding() const { return m_finding; }
    bool findFailed() const { return m_findFailed; }
    const std::optional<NVPlacePickerRoute>& picker() const { return m_picker; }
    void setPicker(const std::optional<NVPlacePickerRoute>& route);

    // A code, or none for rather not say; the current country keeps its region.
    void setCountry(const std::optional<QString>& code);
    // A region of the country, or none for rather not say.
    void setRegion(const std::optional<NVSetupRegion>& region, const QString& country);
    void find();
    // Only while finding: drops the running try and starts the next.
    void retryFind();
    // Whether "find my state" is offered for the place.
    bool showsFind() const;

Q_SIGNALS:
    void changed();

private:
    NVSetupPlace m_place;
    AboutYouDesk& m_desk;
    std::function<void(const QString&)> m_announce;
    bool m_finding = false;
    bool m_findFailed = false;
    std::optional<NVPlacePickerRoute> m_picker;
    qint64 m_findTry = 0;
};

} // namespace nv
