#include "core/install/NVTesterAgreement.h"

#include <QDate>

namespace nv::NVTesterAgreement {

bool isVersion(const QString& text)
{
    // Checked by hand: a pattern's "$" would also let a final line break through.
    if (text.size() != 10)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool dash = i == 4 || i == 7;
        if (dash ? c != u'-' : (c < u'0' || c > u'9'))
            return false;
    }
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() && date.toString(QStringLiteral("yyyy-MM-dd")) == text;
}

} // namespace nv::NVTesterAgreement
