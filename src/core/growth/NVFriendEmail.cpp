/*
 * Tests the trimmed text against a length cap and one pattern.
 */
#include "core/growth/NVFriendEmail.h"

#include "core/base/TextCut.h"

#include <QRegularExpression>

namespace nv::NVFriendEmail {

namespace {
constexpr qsizetype kMaxEmail = 254;
} // namespace

bool valid(const QString& typed)
{
    // Anchored, so the whole text must fit: the ending .in passes, .c is too short. Compiled once.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([^@\s]+@[^@\s]+\.[^@\s]{2,})")),
        QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = typed.trimmed();
    if (graphemeCount(trimmed) > kMaxEmail)
        return false;
    return shape.match(trimmed).hasMatch();
}

} // namespace nv::NVFriendEmail
