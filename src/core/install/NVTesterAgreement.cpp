/*
 * Holds the current version text and tests others in two steps, shape and then calendar:
 * "2026-02-30" has the right shape but names no day, so it is refused.
 */
#include "core/install/NVTesterAgreement.h"

#include <QDate>
#include <QRegularExpression>

const QString nv::NVTesterAgreement::kCurrent = QStringLiteral("2026-11-06");

namespace nv::NVTesterAgreement {

bool isVersion(const QString& text)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}-[0-9]{2}-[0-9]{2}")));
    if (!shape.match(text).hasMatch())
        return false;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() && date.toString(QStringLiteral("yyyy-MM-dd")) == text;
}

} // namespace nv::NVTesterAgreement
