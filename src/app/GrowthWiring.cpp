#include "app/GrowthWiring.h"

#include "app/AppParts.h"
#include "core/growth/HouseAdsDesk.h"
#include "core/growth/InviteDesk.h"
#include "core/growth/StopFriendDesk.h"
#include "core/install/DemoTestBuild.h"
#include "core/protection/GuardState.h"
#include "gui/growth/FriendsPageView.h"
#include "gui/growth/HouseAdPicture.h"
#include "gui/growth/InviteFriendRows.h"
#include "gui/growth/StopFriendSection.h"
#include "gui/mascot/MascotPages.h"
#include "gui/settings/SettingsSections.h"

namespace nv::GrowthWiring {

namespace {

// Keeps a section's sign-in input on the protection state's account.
template <typename Section>
Section* following(GuardState& state, Section* section)
{
    QObject::connect(&state, &GuardState::changed, section,
                     [section, &state] { section->setSignedIn(state.account().linked); });
    return section;
}

} // namespace

void registerSections()
{
    SettingsSections::set(QStringLiteral("invite"), [](GuardState& state) {
        return following(state, new InviteFriendRows(state.account().linked, InviteDesk::shared()));
    });
    // The Today hero and the progress story card open the friends page by its kind.
    MascotPages::set(HeroSheet::Kind::friends,
                     [](GuardState& state, QWidget* parent) { return new FriendsPageView(state, [] {}, parent); });
    SettingsSections::set(QStringLiteral("stop-friend"), [](GuardState& state) -> QWidget* {
        if (DemoTestBuild::testEdition())
            return nullptr;
        return following(state, new StopFriendSection(state.account().linked, StopFriendDesk::shared()));
    });
}

void wire(AppParts& parts)
{
    registerSections();
    // Pictures from the maker's hosts are decoded only the view layer's safe way.
    HouseAdsDesk::shared().setDecoder(HouseAdPicture::decodes);
    GuardState& guard = parts.guard;
    auto linked = std::make_shared<bool>(guard.account().linked);
    QObject::connect(&guard, &GuardState::changed, &InviteDesk::shared(), [&guard, linked] {
        if (guard.account().linked == *linked)
            return;
        *linked = guard.account().linked;
        InviteDesk::shared().refresh(*linked);
    });
}

} // namespace nv::GrowthWiring
