// Builds one flowing text from runs of three kinds: plain words in the style
// and colour around them, strong words in the semibold body face and the
// primary text colour, and amounts in the money colour. Runs join edge to
// edge; the result wraps as one paragraph in an NVRunsText.
#pragma once

#include "gui/kit/NVTextRun.h"

namespace nv::NVSentence {

struct Run {
    enum class Kind { plain, strong, money };
    Kind kind = Kind::plain;
    QString text;

    static Run plain(const QString& text) { return {Kind::plain, text}; }
    static Run strong(const QString& text) { return {Kind::strong, text}; }
    static Run money(const QString& text) { return {Kind::money, text}; }
};

NVTextRuns make(const QList<Run>& runs);

} // namespace nv::NVSentence
