// The Look page's language section: under its heading, the choosable
// languages in place, and a link to the language sheet, which adds the
// languages still to come.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class LanguageDesk;
class NVTextLink;

class LanguageSection : public QWidget {
    Q_OBJECT
public:
    // Room above and below the languages inside the section's card.
    static constexpr qreal kPadV = 8;

    LanguageSection(GuardState& state, LanguageDesk& desk, QWidget* parent = nullptr);

    // None when no language is on the way.
    NVTextLink* sheetLink() const { return m_link; }

private:
    NVTextLink* m_link = nullptr;
};

} // namespace nv
