// One short confirmation after a user's action ("Door opened", "Money
// added"): the state glyph before the words, the lead words set in the
// semibold face, the rest of the sentence, and whether it is about money.
// Texts arrive already in the user's language.
#pragma once

#include "core/kit/NVStateGlyphKind.h"

#include <QString>
#include <QUuid>

namespace nv {

struct NVToast {
    QUuid id = QUuid::createUuid();
    NVStateGlyphKind glyph = NVStateGlyphKind::check;
    QString lead;
    QString text;
    bool money = false;

    bool operator==(const NVToast&) const = default;

    // What assistive technologies hear: the lead, one space, the rest.
    QString spoken() const { return lead + QLatin1Char(' ') + text; }
};

} // namespace nv
