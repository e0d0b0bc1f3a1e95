/*
 * Loads the look settings from the preferences into members, serves reads from those members and
 * writes each setting back as it is set. A preference changed behind a live store therefore shows
 * only after the shared store is dropped and built again. Each setter updates its member, then the
 * preference, then emits its own signal followed by changed(), so a listener finds the new value
 * in both places.
 */
#include "gui/design/NVAppearance.h"

#include "core/base/Prefs.h"

#include <memory>

namespace nv {

namespace {

const QString kModeKey = QStringLiteral("nv.appearance");
const QString kTextSizeKey = QStringLiteral("nv.textSize");
const QString kMenuBarStyleKey = QStringLiteral("nv.menuBarStyle");

std::unique_ptr<NVAppearance>& sharedSlot()
{
    static std::unique_ptr<NVAppearance> store;
    return store;
}

} // namespace

NVAppearance& NVAppearance::shared()
{
    auto& slot = sharedSlot();
    // Built on the first call and again on the first call after a reset; a reference taken before
    // a reset must not be used after it.
    if (!slot)
        slot = std::make_unique<NVAppearance>(Prefs::shared());
    return *slot;
}

void NVAppearance::resetSharedForTests()
{
    sharedSlot().reset();
}

void NVAppearance::resetSharedToDefaultsForTests()
{
    // The keys go first, because the next store reads them in its constructor and must find them
    // absent.
    for (const QString& key : {kModeKey, kTextSizeKey, kMenuBarStyleKey})
        Prefs::shared().remove(key);
    resetSharedForTests();
}

NVAppearance::NVAppearance(Prefs& prefs, QObject* parent) : QObject(parent), m_prefs(prefs)
{
    m_mode = modeFromRaw(prefs.text(kModeKey).value_or(QString())).value_or(Mode::system);
    const qint64 index = prefs.intValue(kTextSizeKey).value_or(kDefaultTextSizeIndex);
    // The stored number is a position in nvChoices(); one outside it, such as -1 or the list's
    // size, gives large.
    m_textSize = index >= 0 && index < nvChoices().size() ? nvChoices().at(index) : DynamicTypeSize::large;
    m_menuBarStyle = prefs.text(kMenuBarStyleKey) == QStringLiteral("mark") ? MenuBarStyle::mark : MenuBarStyle::rule;
}

void NVAppearance::setMode(Mode mode)
{
    m_mode = mode;
    m_prefs.setText(kModeKey, rawValue(mode));
    Q_EMIT modeChanged();
    Q_EMIT changed();
}

void NVAppearance::setTextSize(DynamicTypeSize size)
{
    m_textSize = size;
    const qsizetype index = nvChoices().indexOf(size);
    // A size missing from nvChoices() has index -1 and is stored as the default index.
    m_prefs.setInt(kTextSizeKey, index >= 0 ? index : kDefaultTextSizeIndex);
    Q_EMIT textSizeChanged();
    Q_EMIT changed();
}

void NVAppearance::setMenuBarStyle(MenuBarStyle style)
{
    m_menuBarStyle = style;
    m_prefs.setText(kMenuBarStyleKey, rawValue(style));
    Q_EMIT menuBarStyleChanged();
    Q_EMIT changed();
}

QString NVAppearance::rawValue(Mode mode)
{
    switch (mode) {
    case Mode::dark: return QStringLiteral("dark");
    case Mode::system: return QStringLiteral("system");
    case Mode::light: return QStringLiteral("light");
    }
    return QStringLiteral("system");
}

QString NVAppearance::rawValue(MenuBarStyle style)
{
    return style == MenuBarStyle::mark ? QStringLiteral("mark") : QStringLiteral("rule");
}

std::optional<NVAppearance::Mode> NVAppearance::modeFromRaw(const QString& raw)
{
    // Matches exactly what rawValue() writes, so a mode must also be in allModes() to be read
    // back.
    for (Mode m : allModes())
        if (raw == rawValue(m))
            return m;
    return std::nullopt;
}

std::optional<NVAppearance::MenuBarStyle> NVAppearance::menuBarStyleFromRaw(const QString& raw)
{
    for (MenuBarStyle s : allMenuBarStyles())
        if (raw == rawValue(s))
            return s;
    return std::nullopt;
}

const QList<NVAppearance::Mode>& NVAppearance::allModes()
{
    static const QList<Mode> modes = {Mode::dark, Mode::system, Mode::light};
    return modes;
}

const QList<NVAppearance::MenuBarStyle>& NVAppearance::allMenuBarStyles()
{
    static const QList<MenuBarStyle> styles = {MenuBarStyle::rule, MenuBarStyle::mark};
    return styles;
}

} // namespace nv
