#include "core/base/WholeNumber.h"

// QStringView::toLongLong is defined inline in <QString>, not in the view's own header.
#include <QString>

#include <algorithm>

namespace nv::WholeNumber {

std::optional<qint64> parse(QStringView text)
{
    QStringView digits = text;
    if (digits.startsWith(u'+') || digits.startsWith(u'-'))
        digits = digits.sliced(1);
    const auto ascii = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), ascii))
        return std::nullopt;
    // The checks leave only the overflow to the converter.
    bool ok = false;
    const qint64 n = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace nv::WholeNumber
