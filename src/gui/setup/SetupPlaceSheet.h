// Changes where the person lives after setup: the place row with "Find my
// state" (where the country has states) and Change, which lays the country
// list over the sheet; a country with regions goes on to its region list.
// While a list is open Return and Escape belong to it, not to Save and
// Cancel. Save hands a changed place to the setup desk.
#pragma once

#include "core/setup/NVSetupPlace.h"
#include "gui/setup/SetupAboutSheet.h"

#include <QLocale>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;

namespace nv {

class AboutYouDesk;
class NVButton;
class NVPlacePicker;
class NVPlacePickerOverlay;
class NVPlaceRow;
class PlaceEditModel;
class SetupDesk;

class SetupPlaceSheet : public SetupAboutSheet {
    Q_OBJECT
public:
    static constexpr qreal kPickerMinHeight = 640;

    // The stored place when it has a country; else the locale's own.
    static NVSetupPlace startPlace(const SetupDesk& desk, const QLocale& locale);

    explicit SetupPlaceSheet(SetupDesk& desk, const QLocale& locale = QLocale::system(), QWidget* parent = nullptr,
                             AboutYouDesk* about = nullptr);

    const NVSetupPlace& place() const;
    PlaceEditModel& model() const { return *m_model; }
    // A country code, or none for "rather not say"; choosing the current
    // country keeps its region.
    void setCountry(const std::optional<QString>& code);

    void openPicker();
    void closePicker();
    bool pickerOpen() const;
    NVPlaceRow* row() const { return m_row; }
    QLabel* placeLabel() const;
    NVButton* changeButton() const;
    NVButton* findButton() const;
    NVPlacePicker* picker() const;
    QLineEdit* search() const;
    QListWidget* list() const;

protected:
    void store() override;

private:
    void follow();
    void fitRoom();

    SetupDesk& m_desk;
    AboutYouDesk& m_about;
    PlaceEditModel* m_model;
    NVPlaceRow* m_row;
    QWidget* m_room;
    QPointer<NVPlacePickerOverlay> m_overlay;
};

} // namespace nv
