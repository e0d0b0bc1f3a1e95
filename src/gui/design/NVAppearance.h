// The user's look settings, kept in the preferences: whether windows are
// dark, light or follow the system, how large text is drawn, and how the
// tray item draws itself. One shared store; every window's root listens.
#pragma once

#include "gui/design/DynamicTypeSize.h"

#include <QObject>
#include <QString>

#include <optional>

namespace nv {

class Prefs;

class NVAppearance : public QObject {
    Q_OBJECT
public:
    enum class Mode { dark, system, light };
    enum class MenuBarStyle { rule, mark };

    static NVAppearance& shared();
    // Reads the three settings from the store once; writes nothing.
    explicit NVAppearance(Prefs& prefs, QObject* parent = nullptr);

    Mode mode() const { return m_mode; }
    DynamicTypeSize textSize() const { return m_textSize; }
    MenuBarStyle menuBarStyle() const { return m_menuBarStyle; }

    // Each assignment stores the value and notifies, even when it is unchanged.
    void setMode(Mode mode);
    void setTextSize(DynamicTypeSize size);
    void setMenuBarStyle(MenuBarStyle style);

    static QString rawValue(Mode mode);
    static QString rawValue(MenuBarStyle style);
    static std::optional<Mode> modeFromRaw(const QString& raw);
    static std::optional<MenuBarStyle> menuBarStyleFromRaw(const QString& raw);
    static const QList<Mode>& allModes();
    static const QList<MenuBarStyle>& allMenuBarStyles();

    // Tests start the shared store afresh from the shared preferences.
    static void resetSharedForTests();
    // The same, after forgetting the three stored settings: one test's choice of look
    // stays in the test program's preferences file and would become the next test's.
    static void resetSharedToDefaultsForTests();

Q_SIGNALS:
    void modeChanged();
    void textSizeChanged();
    void menuBarStyleChanged();
    void changed();

private:
    Prefs& m_prefs;
    Mode m_mode = Mode::system;
    DynamicTypeSize m_textSize = DynamicTypeSize::large;
    MenuBarStyle m_menuBarStyle = MenuBarStyle::rule;
};

} // namespace nv
