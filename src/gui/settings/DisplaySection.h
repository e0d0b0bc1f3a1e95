// The display rows of the look page: day or night, the text size, and how
// the tray item draws itself (only where the desktop shows a tray). Each choice goes to the appearance store,
// which keeps it and makes every window (and the tray item) follow.
#pragma once

#include <QWidget>

namespace nv {

class NVAppearance;
class NVMenuField;
class QuobiSegmentedBar;
class ThemeCards;
class ThemeToggleButton;

class DisplaySection : public QWidget {
    Q_OBJECT
public:
    explicit DisplaySection(NVAppearance& appearance, QWidget* parent = nullptr);

    NVMenuField* textSize() const { return m_textSize; }
    // None where the desktop shows no tray.
    QuobiSegmentedBar* menuBar() const { return m_menuBar; }
    ThemeToggleButton* toggle() const { return m_toggle; }
    ThemeCards* themeCards() const { return m_cards; }

private:
    void follow();
    QWidget* trayRow();
    NVAppearance& m_appearance;
    NVMenuField* m_textSize;
    QuobiSegmentedBar* m_menuBar = nullptr;
    ThemeToggleButton* m_toggle;
    ThemeCards* m_cards;
};

} // namespace nv
