#include "core/install/NVTesterAgreement.h"

#include <QDate>
#include <QRegularExpression>

namespace nv::NVTesterAgreement {

bool isVersion(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() && QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

} // namespace nv::NVTesterAgreement
