// The language sheet: a heading, the list of choosable languages, the
// languages still to come (shown, never choosable), a note and a Done
// button; Escape closes it too. It owns a fresh language desk.
#pragma once

#include "gui/kit/NVFitSheet.h"

namespace nv {

class GuardState;
class LanguageDesk;

class LanguageSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520, kPadding = 32, kSpacing = 16, kHeadSpacing = 16, kSoonSpacing = 8;

    LanguageSheet(GuardState* state, bool whole = false, OnMeasure onMeasure = {}, QWidget* parent = nullptr);

    LanguageDesk& desk() const { return *m_desk; }

private:
    LanguageSheet(GuardState* state, LanguageDesk* desk, bool whole, OnMeasure onMeasure, QWidget* parent);

    LanguageDesk* m_desk;
};

} // namespace nv
