// The sheets the settings page shows, one at a time, and who makes each.
// A sheet's identity decides whether asking for it again is the same sheet
// (the cases without payload) or a new one (a device to rename, a complaint
// form). An area registers the maker of its sheet at start-up; a case whose
// area has not registered one cannot be opened.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

namespace nv {

class GuardState;

struct SettingsSheet {
    enum class Kind { rename, complaint, signIn, delete_, focusLock, update, suggest, openSource, language, widgets, help };

    Kind kind = Kind::signIn;
    // The device's id for rename, the form's id (an upper-case UUID text) for complaint.
    QString payload;
    // The complaint form's store, when there is one.
    QPointer<QObject> desk;

    static SettingsSheet of(Kind kind) { return {kind, {}, {}}; }
    static QString caseName(Kind kind);
    QString id() const;
};

namespace SettingsSheets {

// Builds the sheet over `window`; the page opens it and closes it when another replaces it.
using Maker = std::function<QDialog*(const SettingsSheet& sheet, GuardState& state, QWidget* window)>;

void set(SettingsSheet::Kind kind, Maker maker);
bool has(SettingsSheet::Kind kind);
QDialog* make(const SettingsSheet& sheet, GuardState& state, QWidget* window);
void resetForTests();

} // namespace SettingsSheets
} // namespace nv
