// The language sheet: a heading, the list of choosable languages, the
// languages still to come (shown, never choosable), a note and a Done
// button; Escape closes it too. It owns a fresh language desk.
#pragma once

#include "core/l10n/QuobiLanguages.h"
#include "gui/kit/NVFitSheet.h"

#include <QList>

namespace nv {

class GuardState;
class LanguageDesk;

class LanguageSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 520, kPadding = 32, kSpacing = 16, kHeadSpacing = 16, kSoonSpacing = 8;

    LanguageSheet(GuardState* state, bool whole = false, OnMeasure onMeasure = {}, QWidget* parent = nullptr);

    LanguageDesk& desk() const { return *m_desk; }

    // Opens a sheet of its own over the window; it goes when closed.
    static LanguageSheet* present(GuardState* state, QWidget* window);
    // The registry's languages that are neither ready nor beta, in its order.
    static QList<QuobiLanguages::Language> comingSoon();

private:
    LanguageSheet(GuardState* state, LanguageDesk* desk, bool whole, OnMeasure onMeasure, QWidget* parent);

    LanguageDesk* m_desk;
};

} // namespace nv
