/*
 * Holds one settings section and redraws it by replacing it whole. rebuild() always replaces it,
 * while rebuildFor() does so only when its key differs from the last one drawn. The constructor
 * sets up an empty column, so nothing shows until the first rebuild.
 */
#include "gui/settings/SettingsRowsSection.h"

#include "core/l10n/NVText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVSettingsSection.h"
#include "platform/UrlOpener.h"

#include <QVBoxLayout>

namespace nv {

SettingsRowsSection::SettingsRowsSection(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

void SettingsRowsSection::rebuild()
{
    // Made before the old section is hidden and kept until the new one is in the layout, so it
    // spans the whole swap.
    const NVFocusKeeper keeper(this);
    if (QPointer<NVSettingsSection> old = m_section) {
        old->hide();
        layout()->removeWidget(old);
        // Deletion waits for the event loop, as the rebuild may have been started by a button
        // inside the old section.
        old->deleteLater();
    }
    m_section = new NVSettingsSection(title(), true, this);
    fill(*m_section);
    layout()->addWidget(m_section);
}

void SettingsRowsSection::rebuildFor(const QString& key)
{
    // Without a section the key is not trusted, so the first call draws even if the key equals the
    // initial m_drawn.
    if (m_section && key == m_drawn)
        return;
    m_drawn = key;
    rebuild();
}

NVButton* SettingsRowsSection::rowButton(const QString& text, const QString& name, std::function<void()> press,
                                         const QString& hint)
{
    // The button has no parent yet; the caller must place it in a widget or layout that takes it
    // over.
    auto* button = new NVButton(text, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false});
    button->setObjectName(name);
    if (!hint.isEmpty())
        button->setAccessibleDescription(hint);
    // press must hold a callable and may run as long as the button lives, so whatever it captures
    // has to last that long.
    QObject::connect(button, &QAbstractButton::clicked, button, [press = std::move(press)] { press(); });
    return button;
}

NVButton* SettingsRowsSection::linkButton(const QString& text, const QString& name, const QUrl& url)
{
    return rowButton(text, name, [url] { platform::openOutsideLink(url); }, browserHint());
}

QString SettingsRowsSection::browserHint()
{
    return nv::tr(QStringLiteral("mac.set.opensBrowser"));
}

} // namespace nv
