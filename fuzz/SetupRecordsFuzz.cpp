// Setup records come from the server (the preset table, app packs, the
// profile reply, category lists, the regions of a country and the guessed
// location) or back from preferences (the person's answers): any bytes there
// must decode to a record or to nothing.
#include "FuzzInput.h"
#include "core/money/MoneyIntent.h"
#include "core/setup/NVCategoryList.h"
#include "core/setup/NVCategoryRule.h"
#include "core/setup/NVFreeTimeValue.h"
#include "core/setup/NVMacPack.h"
#include "core/setup/NVSetupLocation.h"
#include "core/setup/NVSetupAnswers.h"
#include "core/setup/NVSetupPack.h"
#include "core/setup/NVSetupProfileReply.h"
#include "core/setup/NVSetupRegions.h"
#include "core/setup/NVSetupTable.h"
#include "core/setupdesks/AboutMeDesk.h"
#include "core/setupdesks/EngineRules.h"
#include "core/setupdesks/EngineSetup.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = nv::fuzz::bytesOf(data, size);
    const QJsonObject o = nv::fuzz::objectOf(bytes);
    (void)nv::NVSetupTable::fromJson(o);
    (void)nv::NVSetupPack::fromJson(o);
    (void)nv::NVSetupPack::App::fromJson(o);
    (void)nv::NVSetupProfileReply::fromJson(o);
    (void)nv::NVFreeTimeValue::fromJson(o);
    (void)nv::NVSetupAnswers::fromJson(o);
    (void)nv::NVSetupAnswers::decode(bytes);
    (void)nv::NVCategoryList::fromJson(o);
    (void)nv::NVCategoryList::fromJson(o, [](const QString& id) -> std::optional<QString> {
        if (id.size() % 2)
            return std::nullopt;
        return id;
    });
    (void)nv::MoneyIntent::fromJson(o, QDateTime::fromSecsSinceEpoch(1'767'268'800, Qt::UTC), 1234.5);
    // The setup server's regions and location answers, and the engine's setup replies.
    for (const char* country : {"IN", "US", ""})
        (void)nv::NVSetupRegions::fromJson(o, QString::fromLatin1(country));
    (void)nv::NVSetupLocation::fromJson(o);
    (void)nv::NVMacPack::categoryDomains(bytes);
    for (const int status : {200, 409}) {
        const nv::ControlReply reply{status, o};
        (void)nv::Engine::setupTable(reply);
        (void)nv::Engine::categoryReply(reply);
        (void)nv::Engine::refusal(reply);
        (void)nv::AboutMeDesk::problem(reply, QStringLiteral("en"));
    }
    for (auto it = o.begin(); it != o.end(); ++it)
        if (const auto rule = nv::NVCategoryRule::fromJson(it.value()))
            (void)nv::NVFreeTimeValue::of(*rule);
    return 0;
}
