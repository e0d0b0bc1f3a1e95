#include "gui/settings/SettingsScreen.h"

#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/shell/AppRouter.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVStack.h"
#include "gui/settings/SettingsFirstPage.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsPageHeader.h"
#include "gui/settings/SettingsSections.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

namespace {
QString title(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::current());
}
} // namespace

SettingsScreen::SettingsScreen(GuardState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("nv.settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_screen = new NVScreen(title(QStringLiteral("nav.settings")), std::nullopt, this);
    layout->addWidget(m_screen);
    AppRouter& router = AppRouter::shared();
    connect(&router, &AppRouter::changed, this, &SettingsScreen::follow);
    // A new language: the same page again, every text in the new words.
    // Later, so the control that made the choice has finished with its click.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_screen->setAccessibleName(title(QStringLiteral("nav.settings")));
            const QWidget* focus = QApplication::focusWidget();
            build(m_shown, focus && isAncestorOf(focus));
        });
    });
    takeSectionRequest();
    follow();
}

void SettingsScreen::follow()
{
    takeSectionRequest();
    const NVSettingsPage wanted = AppRouter::shared().settingsPage();
    if (m_built && wanted == m_shown)
        return;
    const QWidget* focus = QApplication::focusWidget();
    build(wanted, focus && isAncestorOf(focus));
}

void SettingsScreen::takeSectionRequest()
{
    AppRouter& router = AppRouter::shared();
    const auto id = router.settingsSection();
    if (!id)
        return;
    router.setSettingsSection(std::nullopt);
    const auto page = NVSettingsPages::page(*id);
    if (!page)
        return;
    router.setSettingsPage(*page);
    if (!m_built || m_shown != *page)
        build(*page, false);
    // Once laid out, the section comes into view.
    QTimer::singleShot(0, this, [this, id = *id] {
        if (QWidget* s = m_sections.value(id))
            m_screen->ensureWidgetVisible(s, 0, 0);
    });
}

void SettingsScreen::build(NVSettingsPage page, bool keyboard)
{
    const NVSettingsPage from = m_shown;
    delete m_page;
    m_sections.clear();
    m_shown = page;
    m_built = true;

    auto* content = new QWidget(m_screen->column());
    content->setObjectName(QStringLiteral("nv.settings.page.") + NVSettingsPages::rawValue(page));
    auto* column = nvVStack(kSectionSpacing, {}, content);
    QWidget* focusTarget = nullptr;
    AppRouter& router = AppRouter::shared();
    if (page == NVSettingsPage::root) {
        column->addWidget(new NVPageHeader(QString(), title(QStringLiteral("nav.settings")), std::nullopt,
                                           std::nullopt, nullptr, content));
        auto* first = new SettingsFirstPage(m_state, [&router](NVSettingsPage p) { router.setSettingsPage(p); },
                                            content);
        column->addWidget(first);
        focusTarget = first->row(NVSettingsPages::firstPageRows().first());
    } else {
        auto* header = new SettingsPageHeader(
            page, [&router, page] { router.setSettingsPage(NVSettingsPages::above(page).value_or(NVSettingsPage::root)); },
            content);
        header->setObjectName(QStringLiteral("nv.settings.header"));
        column->addWidget(header);
        focusTarget = header->backButton();
        for (const QString& id : NVSettingsPages::homes().value(page)) {
            QWidget* section = SettingsSections::make(id, m_state);
            if (!section)
                continue;
            section->setParent(content);
            if (section->objectName().isEmpty())
                section->setObjectName(QStringLiteral("nv.settings.section.") + id);
            m_sections.insert(id, section);
            column->addWidget(section);
        }
    }
    column->addStretch(1);
    m_page = content;
    m_screen->content()->addWidget(content);
    m_screen->verticalScrollBar()->setValue(0);
    // Back up from a page: the row that leads to it keeps the focus.
    for (auto* row : content->findChildren<SettingsNavRow*>())
        if (row->leadsTo() == from && from != page)
            focusTarget = row;
    if (keyboard && focusTarget)
        focusTarget->setFocus(Qt::TabFocusReason);
}

} // namespace nv
