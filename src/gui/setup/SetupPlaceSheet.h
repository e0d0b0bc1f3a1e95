// Changes where the person lives after setup: the place row with its Change
// button, which opens the country list over the sheet (searchable, "Rather
// not say" first). While the list is open Return and Escape belong to it, not
// to Save and Cancel. Save hands a changed place to the setup desk.
#pragma once

#include "core/setup/NVSetupPlace.h"
#include "gui/setup/SetupAboutSheet.h"

#include <QLocale>

class QLabel;
class QLineEdit;
class QListWidget;

namespace nv {

class NVButton;
class SetupDesk;

class SetupPlaceSheet : public SetupAboutSheet {
    Q_OBJECT
public:
    static constexpr qreal kPickerMinHeight = 640, kListHeight = 430;

    // The stored place when it has a country; else the locale's own.
    static NVSetupPlace startPlace(const SetupDesk& desk, const QLocale& locale);

    explicit SetupPlaceSheet(SetupDesk& desk, const QLocale& locale = QLocale::system(), QWidget* parent = nullptr);

    const NVSetupPlace& place() const { return m_place; }
    // A country code, or none for "rather not say"; choosing the current
    // country keeps its region.
    void setCountry(const std::optional<QString>& code);

    void openPicker();
    void closePicker();
    bool pickerOpen() const;
    QLabel* placeLabel() const { return m_placeText; }
    NVButton* changeButton() const { return m_change; }
    QLineEdit* search() const { return m_search; }
    QListWidget* list() const { return m_list; }

protected:
    void store() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPlace();
    void filter(const QString& text);
    void pick();

    SetupDesk& m_desk;
    NVSetupPlace m_place;
    QLabel* m_placeText;
    NVButton* m_change;
    QWidget* m_picker;
    QLineEdit* m_search;
    QListWidget* m_list;
};

} // namespace nv
