/*
 * Gives each sheet its identity text and keeps the table of functions that build the dialogs, by
 * kind. SettingsScreen::open() compares identities to leave an already open sheet alone, then
 * calls make() for a new one. A null from make() ends the request there, with the current sheet
 * still open.
 */
#include "gui/settings/SettingsSheet.h"

#include <QMap>

namespace nv {

QString SettingsSheet::caseName(Kind kind)
{
    switch (kind) {
    case Kind::rename: return QStringLiteral("rename");
    case Kind::complaint: return QStringLiteral("complaint");
    case Kind::signIn: return QStringLiteral("signIn");
    case Kind::delete_: return QStringLiteral("delete");
    case Kind::focusLock: return QStringLiteral("focusLock");
    case Kind::update: return QStringLiteral("update");
    case Kind::suggest: return QStringLiteral("suggest");
    case Kind::openSource: return QStringLiteral("openSource");
    case Kind::language: return QStringLiteral("language");
    case Kind::widgets: return QStringLiteral("widgets");
    case Kind::help: return QStringLiteral("help");
    }
    return {};
}

QString SettingsSheet::id() const
{
    // Only these two kinds can differ by payload: renaming device A1 gives "rename-A1", another
    // device another identity. The desk pointer never counts.
    if (kind == Kind::rename || kind == Kind::complaint)
        return caseName(kind) + QLatin1Char('-') + payload;
    return caseName(kind);
}

namespace SettingsSheets {

namespace {
QMap<SettingsSheet::Kind, Maker>& makers()
{
    static QMap<SettingsSheet::Kind, Maker> table;
    return table;
}
} // namespace

void set(SettingsSheet::Kind kind, Maker maker)
{
    makers().insert(kind, std::move(maker));
}

bool has(SettingsSheet::Kind kind)
{
    return makers().contains(kind);
}

QDialog* make(const SettingsSheet& sheet, GuardState& state, QWidget* window)
{
    // A copy of the maker, empty when the kind has none.
    const Maker maker = makers().value(sheet.kind);
    return maker ? maker(sheet, state, window) : nullptr;
}

void resetForTests()
{
    makers().clear();
}

} // namespace SettingsSheets
} // namespace nv
