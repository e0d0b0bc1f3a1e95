/*
 * Splits at comma and space, then joins with the same separator, so only the spaces after commas
 * remain ordinary ones where a line may wrap.
 */
#include "core/setup/NVSetupRuleText.h"

#include <QStringList>

namespace nv::NVSetupRuleText {

QString breaking(const QString& text)
{
    const QString separator = QStringLiteral(", ");
    QStringList pieces = text.split(separator);
    for (QString& piece : pieces)
        piece.replace(QChar(u' '), QChar(0x00A0));
    return pieces.join(separator);
}

} // namespace nv::NVSetupRuleText
