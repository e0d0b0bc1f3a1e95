/*
 * Lets the person set a country and region, with PlaceEditModel holding the place, the picker's
 * route and the progress of finding. Buttons and picker choices go into the model; its changed
 * signal, like the desk's regionsChanged, leads to follow(), which redraws the row and opens,
 * updates or removes the overlay to match. SetupDesk is written only in store().
 */
#include "gui/setup/SetupPlaceSheet.h"

#include "core/onboarding/AboutYouDesk.h"
#include "core/onboarding/PlaceEditModel.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVAnnounce.h"
#include "gui/kit/NVButton.h"
#include "gui/setup/NVPlacePicker.h"
#include "gui/setup/NVPlacePickerOverlay.h"
#include "gui/setup/NVPlaceRow.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QAccessible>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

// Uses the stored place only when its country is a real code; otherwise it starts from the
// locale's territory, so de_AT gives AT. A locale with no territory passes an empty code.
NVSetupPlace SetupPlaceSheet::startPlace(const SetupDesk& desk, const QLocale& locale)
{
    const auto answers = desk.answers();
    const std::optional<NVSetupPlace> stored = answers ? answers->place() : std::nullopt;
    if (stored && stored->country.kind == NVSetupPlace::Country::Kind::code)
        return *stored;
    return NVSetupPlace::device(locale.territory() == QLocale::AnyTerritory ? QString()
                                                                          : QLocale::territoryToCode(locale.territory()));
}

// The closure given to the base reads m_model, which is set only in the body below, so it must not
// run during base construction. m_about is a reference, so a desk passed in has to outlive the
// sheet.
SetupPlaceSheet::SetupPlaceSheet(SetupDesk& desk, const QLocale& locale, QWidget* parent, AboutYouDesk* about)
    : SetupAboutSheet(Parts{}, QStringLiteral("quobi_22_back_view_horizon"), NVSetupCopy::rowPlace(),
                      std::nullopt, [this] { return !pickerOpen(); }, parent),
      m_desk(desk), m_about(about ? *about : AboutYouDesk::shared())
{
    setObjectName(QStringLiteral("nv.setup.placeSheet"));
    m_model = new PlaceEditModel(startPlace(desk, locale), m_about, NVAnnounce::polite, this);
    m_row = new NVPlaceRow({[this] { m_model->find(); }, [this] { openPicker(); }, [this] { m_model->retryFind(); }});
    content()->addWidget(m_row);
    // Room below the row that makes the sheet tall enough for the picker while it shows.
    m_room = new QWidget;
    m_room->setFixedHeight(0);
    content()->addWidget(m_room);
    connect(m_model, &PlaceEditModel::changed, this, &SetupPlaceSheet::follow);
    connect(&m_about, &AboutYouDesk::regionsChanged, this, &SetupPlaceSheet::follow);
    // Draws the first state by hand, after m_row and m_room exist, since follow() uses both.
    follow();
}

const NVSetupPlace& SetupPlaceSheet::place() const { return m_model->place(); }
QLabel* SetupPlaceSheet::placeLabel() const { return m_row->placeLabel(); }
NVButton* SetupPlaceSheet::changeButton() const { return m_row->changeButton(); }
NVButton* SetupPlaceSheet::findButton() const { return m_row->findButton(); }
// Null while no overlay is up, and search() and list() pass that on, so callers must check.
NVPlacePicker* SetupPlaceSheet::picker() const { return m_overlay ? m_overlay->picker() : nullptr; }
QLineEdit* SetupPlaceSheet::search() const { return picker() ? picker()->search() : nullptr; }
QListWidget* SetupPlaceSheet::list() const { return picker() ? picker()->list() : nullptr; }
bool SetupPlaceSheet::pickerOpen() const { return m_model->picker().has_value(); }

void SetupPlaceSheet::setCountry(const std::optional<QString>& code) { m_model->setCountry(code); }

void SetupPlaceSheet::openPicker() { m_model->setPicker(NVPlacePickerRoute::countries()); }

// Closes by clearing the route in the model rather than touching the overlay. The button is also
// the timer's context object, so the delayed call is dropped if the button is destroyed first.
void SetupPlaceSheet::closePicker()
{
    m_model->setPicker(std::nullopt);
    // The screen reader goes back to Change a moment later, once the list is
    // gone; the keys return where they were with the overlay.
    QTimer::singleShot(100, m_row->changeButton(), [change = m_row->changeButton()] {
        QAccessibleEvent focus(change, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

// Brings the widgets in line with the model, and can run at any time and repeatedly. No route
// removes the overlay, a route with an overlay up moves that picker on, and a route without one
// builds it.
void SetupPlaceSheet::follow()
{
    m_row->show(m_model->place(), m_model->finding(), m_model->findFailed(), m_model->showsFind());
    fitRoom();
    const auto& route = m_model->picker();
    if (!route) {
        if (m_overlay) {
            // Later: this may run inside one of the picker's own actions.
            m_overlay->hide();
            m_overlay->deleteLater();
            // Cleared at once, although the deletion comes later, so that reopening builds a fresh
            // overlay instead of steering the one on its way out.
            m_overlay = nullptr;
            fitRoom();
        }
        return;
    }
    if (m_overlay) {
        m_overlay->picker()->setRoute(*route, m_model->place());
        return;
    }
    NVPlacePicker::Actions actions;
    // The country is set before the route, because follow() hands the model's place to the picker
    // along with the route. A country with known regions leads on to the region list; one without,
    // or no country at all, closes the picker.
    actions.chooseCountry = [this](const std::optional<QString>& code) {
        m_model->setCountry(code);
        if (code && m_about.hasRegions(*code))
            m_model->setPicker(NVPlacePickerRoute::regions(*code, true));
        else
            closePicker();
    };
    actions.chooseRegion = [this](const std::optional<NVSetupRegion>& region, const QString& country) {
        m_model->setRegion(region, country);
        closePicker();
    };
    actions.back = [this] { m_model->setPicker(NVPlacePickerRoute::countries()); };
    actions.cancel = [this] { closePicker(); };
    fitRoom();
    auto* picker = new NVPlacePicker(*route, m_model->place(), actions, m_about);
    m_overlay = new NVPlacePickerOverlay(picker, this);
}

void SetupPlaceSheet::fitRoom()
{
    // As tall as the picker wants, but never so tall that the sheet scrolls; the
    // sheet fits itself to the new room once its layout has settled.
    const int room = m_room->minimumHeight();
    // Takes out the present room so it is not counted twice: a minimum of 480 that includes 80 of
    // room gives 400, and a target of 480 then asks for the same 80. A sheet already taller than
    // the target gets 0.
    const int natural = minimumHeight() - room;
    const int wanted = pickerOpen() ? std::max(0, int(std::min(kPickerMinHeight, heightCap())) - natural) : 0;
    if (wanted != room)
        m_room->setFixedHeight(wanted);
    // Under the picker the body has nothing to scroll to.
    if (scroller())
        scroller()->setVerticalScrollBarPolicy(pickerOpen() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

// Skips the write when the stored place is the same. With no answers, or answers without a place,
// the starting place is stored even if the person changed nothing.
void SetupPlaceSheet::store()
{
    const auto answers = m_desk.answers();
    if (answers && answers->place() == m_model->place())
        return;
    m_desk.change(m_model->place(), QDateTime::currentDateTime());
}

} // namespace nv
