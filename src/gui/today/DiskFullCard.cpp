/*
 * Fills the base banner with the two disk-full texts, looked up once when the card is built.
 */
#include "gui/today/DiskFullCard.h"

#include "core/l10n/NVText.h"

namespace nv {

DiskFullCard::DiskFullCard(QWidget* parent)
    : NVAlertBanner(nv::tr(QStringLiteral("mac.disk.fullLead")), nv::tr(QStringLiteral("mac.disk.fullText")), std::nullopt, {},
                    parent)
{
    setObjectName(QStringLiteral("nv.today.diskFull"));
}

} // namespace nv
