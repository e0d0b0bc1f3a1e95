/*
 * Edits one place value and emits changed() after each edit, so a view can redraw from the
 * getters. Country and region picks write the place directly, while find() asks the desk and
 * writes it when the answer arrives. Starting, retrying and answering a find share m_finding and
 * m_findTry, which decide whether a late answer still counts.
 */
#include "core/onboarding/PlaceEditModel.h"

#include "core/onboarding/AboutYouDesk.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupPlaceText.h"

namespace nv {

PlaceEditModel::PlaceEditModel(const NVSetupPlace& place, AboutYouDesk& desk,
                               std::function<void(const QString&)> announce, QObject* parent)
    : QObject(parent), m_place(place), m_desk(desk), m_announce(std::move(announce))
{
}

void PlaceEditModel::setPicker(const std::optional<NVPlacePickerRoute>& route)
{
    if (m_picker == route)
        return;
    m_picker = route;
    Q_EMIT changed();
}

void PlaceEditModel::setCountry(const std::optional<QString>& code)
{
    m_findFailed = false;
    const bool same = code && m_place.country.kind == NVSetupPlace::Country::Kind::code && m_place.country.code == *code;
    // Picking the code already set leaves the region alone; a new code or none replaces the whole
    // place, as a region belongs to its country.
    if (!same)
        m_place = {code ? NVSetupPlace::Country::of(*code) : NVSetupPlace::Country::ratherNotSay(),
                   NVSetupPlace::Region::none()};
    Q_EMIT changed();
}

void PlaceEditModel::setRegion(const std::optional<NVSetupRegion>& region, const QString& country)
{
    m_findFailed = false;
    m_place = {NVSetupPlace::Country::of(country),
               region ? NVSetupPlace::Region::of(region->code, region->name) : NVSetupPlace::Region::ratherNotSay()};
    Q_EMIT changed();
}

bool PlaceEditModel::showsFind() const
{
    switch (m_place.country.kind) {
    case NVSetupPlace::Country::Kind::notSet: return true;
    case NVSetupPlace::Country::Kind::ratherNotSay: return false;
    case NVSetupPlace::Country::Kind::code: break;
    }
    // A region answered with "rather not say" is not none, so it ends the offer too.
    return m_place.region.kind == NVSetupPlace::Region::Kind::none && m_desk.hasRegions(m_place.country.code);
}

void PlaceEditModel::find()
{
    if (m_finding)
        return;
    m_finding = true;
    const qint64 attempt = ++m_findTry;
    Q_EMIT changed();
    if (m_announce)
        m_announce(NVSetupCopy::findingStatus());
    m_desk.findState(this, [this, attempt](const std::optional<AboutYouDesk::Found>& found) {
        // If try 2 replaced try 1, a failure from 1 is dropped but a place from 1 is taken; that
        // clears m_finding, so the answer of 2 is then ignored.
        if (!m_finding || (!found && attempt != m_findTry))
            return;
        m_finding = false;
        if (found) {
            m_findFailed = false;
            m_place = {NVSetupPlace::Country::of(found->country),
                       NVSetupPlace::Region::of(found->region.code, found->region.name)};
            if (m_announce)
                m_announce(NVSetupCopy::found(NVSetupPlaceText::shown(m_place)));
        } else {
            m_findFailed = true;
            if (m_announce)
                m_announce(NVSetupCopy::findFailed());
        }
        Q_EMIT changed();
    });
}

void PlaceEditModel::retryFind()
{
    if (!m_finding)
        return;
    // find() returns early while m_finding is set, so it is cleared first.
    m_finding = false;
    find();
}

} // namespace nv
