// The growth answers: the engine's invites and stop-friend replies (also read
// whole through the live backend, as a success and as a refusal), a
// refusal's issue, the house-ads switch and the maker's house-ads list (with
// the member objects read one by one as ads and text lines): read or
// refuse, never crash. A house ad's picture is any bytes too.
#include "FuzzInput.h"
#include "core/engine/ControlReply.h"
#include "core/growth/HouseAdsDesk.h"
#include "core/growth/LiveGrowthBackend.h"
#include "core/growth/NVGrowthIssue.h"
#include "core/growth/NVHouseAds.h"
#include "core/growth/NVInviteInfo.h"
#include "core/growth/NVStopFriend.h"
#include "gui/growth/HouseAdPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QJsonObject o = nv::fuzz::objectOf(bytes);
    if (auto invite = nv::NVInviteInfo::fromJson(o)) {
        (void)invite->shareText(QStringLiteral("hi-IN"));
        (void)invite->shareText(QStringLiteral("en"));
    }
    if (auto state = nv::NVStopFriend::fromJson(o))
        (void)state->text(QStringLiteral("line"), QStringLiteral("growth.mac.friend.line"), QStringLiteral("hi"));
    (void)nv::NVGrowthIssue::fromReply(nv::ControlReply{200, o}).key();
    (void)nv::NVGrowthIssue::fromReply(nv::ControlReply{503, o}).key();
    for (const int status : {200, 409}) {
        nv::LiveGrowthBackend live([&o, status](const QString&, const nv::Engine::Items&) {
            return nv::ControlReply{status, o};
        });
        (void)live.invites();
        (void)live.stopFriend();
        (void)live.addStopFriend(QStringLiteral("a@b.example"), QStringLiteral("Asha"), QStringLiteral("hi-IN"));
        (void)live.endStopFriend();
    }
    (void)nv::HouseAdsDesk::readSwitch(bytes);
    (void)nv::HouseAdPicture::decode(bytes);
    for (const nv::NVHouseAd& ad : nv::NVHouseAds::list(o))
        (void)nv::NVHouseAds::cacheFile(ad.image.value_or(ad.link), QStringLiteral("/nonexistent"));
    for (auto it = o.begin(); it != o.end(); ++it) {
        (void)nv::NVHouseAd::fromJson(it.value(), nv::NVHouseAds::Hosts::build());
        (void)nv::NVTextLine::fromJson(it.value());
    }
    return 0;
}
