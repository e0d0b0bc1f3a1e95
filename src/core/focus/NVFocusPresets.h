// The deep-focus lengths offered as presets, and the length a link asks for.
#pragma once

#include <QList>
#include <QUrl>

#include <optional>

namespace nv::NVFocusPresets {

// The lengths offered when no price list has been read yet.
const QList<int>& fallbackLengths();

// At most three positive lengths, ascending: 15, 25 and 45 when offered,
// filled up with the shortest other offered lengths.
QList<int> minutes(const QList<int>& offered);

// The first "minutes" query item read as a whole decimal number (an optional
// sign allowed) when it is one of the allowed lengths; otherwise nothing.
std::optional<int> minutes(const QUrl& url, const QList<int>& allowed);

} // namespace nv::NVFocusPresets
