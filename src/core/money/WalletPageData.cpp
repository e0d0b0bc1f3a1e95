#include "core/money/WalletPageData.h"

#include "core/l10n/NVText.h"
#include "core/money/MoneyWords.h"

namespace nv {

QString WalletPageData::itemName(const QString& id, const std::optional<QString>& language)
{
    const auto look = [&](const char* key, const QuobiStrings::Args& args) {
        return trArgs(QString::fromLatin1(key), args, language);
    };
    const QuobiStrings::Args minutes{QuobiStrings::Arg::text(QString::number(MoneyWords::minutes(id)))};
    if (id == u"break")
        return look("wallet.rowBreak", {});
    if (id.startsWith(u"pass."))
        return look("wallet.rowPass", minutes);
    if (id.startsWith(u"minutes."))
        return look("wallet.itemMinutes", minutes);
    return id;
}

} // namespace nv
