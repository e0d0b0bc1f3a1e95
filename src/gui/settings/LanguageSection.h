// The Look page's language section: the choosable languages in place, and a
// link to the language sheet, which adds the languages still to come.
#pragma once

#include <QWidget>

namespace nv {

class GuardState;
class LanguageDesk;
class NVTextLink;

class LanguageSection : public QWidget {
    Q_OBJECT
public:
    LanguageSection(GuardState& state, LanguageDesk& desk, QWidget* parent = nullptr);

    // None when no language is on the way.
    NVTextLink* sheetLink() const { return m_link; }

private:
    NVTextLink* m_link = nullptr;
};

} // namespace nv
