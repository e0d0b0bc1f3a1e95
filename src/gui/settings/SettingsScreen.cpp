#include "gui/settings/SettingsScreen.h"

#include "core/l10n/QuobiLocale.h"
#include "core/l10n/QuobiLocaleStore.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/FilterDesk.h"
#include "core/settingsdesks/SettingsActions.h"
#include "core/shell/AppRouter.h"
#include "core/l10n/NVText.h"
#include "gui/design/Animation.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVPageHeader.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVScreen.h"
#include "gui/kit/NVStack.h"
#include "core/account/AccountStore.h"
#include "core/accountdesks/DiagnosticsDesk.h"
#include "core/accountdesks/SupportDesk.h"
#include "core/install/DemoTestBuild.h"
#include "core/kit/NVToastCenter.h"
#include "core/settingscontent/SettingsContent.h"
#include "gui/settings/SettingsConfirmations.h"
#include "gui/settings/SettingsFirstPage.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsPageHeader.h"
#include "gui/settings/SettingsSections.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QUuid>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

namespace {
QString title(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::current());
}

SettingsScreen::Refresh& refresher()
{
    static SettingsScreen::Refresh refresh;
    return refresh;
}

} // namespace

SettingsScreen::SettingsScreen(GuardState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_actions(new SettingsActions(this)),
      m_confirmations(new SettingsConfirmations(state, *m_actions, AccountStore::shared(), NVToastCenter::shared(), this)),
      m_linked(state.account().linked)
{
    setObjectName(QStringLiteral("nv.settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_screen = new NVScreen(title(QStringLiteral("nav.settings")), std::nullopt, this);
    // Tab goes from control to control; the scroll area follows the focus.
    m_screen->setFocusPolicy(Qt::NoFocus);
    m_screen->alignLeading();
    m_screen->capContent(kColumnWidth);
    layout->addWidget(m_screen);
    AppRouter& router = AppRouter::shared();
    connect(&router, &AppRouter::changed, this, &SettingsScreen::follow);
    // A new language: the same page again, every text in the new words.
    // Later, so the control that made the choice has finished with its click.
    connect(&QuobiLocaleStore::shared(), &QuobiLocaleStore::changed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            m_screen->setAccessibleName(title(QStringLiteral("nav.settings")));
            build(m_shown, focusInside());
        });
    });
    // While a certificate or removal step runs as root, the page waits for it.
    connect(m_actions, &SettingsActions::changed, this, [this] {
        if (m_page)
            m_page->setEnabled(!m_actions->running());
        // A self-check just ended: it is the last self-check every page tells.
        if (const auto& at = m_actions->checkedAt(); at && at != m_notedCheck) {
            m_notedCheck = at;
            DiagnosticsDesk::shared().noteChecks(m_actions->checks(), *at);
        }
    });
    // Signing in or out: the desks behind the sections ask again.
    connect(&state, &GuardState::changed, this, [this] {
        if (m_state.account().linked == m_linked)
            return;
        m_linked = m_state.account().linked;
        if (refresher())
            refresher()(m_state, true);
    });
    // Another screen can ask for the complaint form through the support desk.
    connect(&SupportDesk::shared(), &SupportDesk::complaintRequestChanged, this, &SettingsScreen::takeComplaintRequest);
    follow();
    takeComplaintRequest();
}

void SettingsScreen::setRefresh(Refresh refresh)
{
    refresher() = std::move(refresh);
}

void SettingsScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // An area that brought its section after the page was drawn is drawn in now.
    if (m_built && m_sectionsSeen != SettingsSections::generation())
        build(m_shown, focusInside());
    takeRequests();
    m_actions->selfCheck(m_state);
    SettingsActions::registerLoginItem(false);
    FilterDesk::shared().refresh();
    if (refresher())
        refresher()(m_state, false);
}

void SettingsScreen::open(const SettingsSheet& sheet)
{
    if (m_sheet && m_sheet->id() == sheet.id() && m_dialog)
        return;
    QDialog* dialog = SettingsSheets::make(sheet, m_state, window());
    if (!dialog)
        return;
    if (QPointer<QDialog> old = m_dialog) {
        m_dialog = nullptr;
        old->close();
    }
    m_sheet = sheet;
    m_dialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog] { sheetClosed(dialog); });
    dialog->open();
}

void SettingsScreen::sheetClosed(QDialog* dialog)
{
    if (m_dialog == dialog) {
        m_dialog = nullptr;
        m_sheet.reset();
    }
    // Whichever sheet goes, a complaint form still waiting is dropped with it.
    SupportDesk::shared().setComplaintRequest(nullptr);
}

void SettingsScreen::takeComplaintRequest()
{
    QObject* desk = SupportDesk::shared().complaintRequest();
    if (desk) {
        const QString id = desk->property("id").toUuid().toString(QUuid::WithoutBraces).toUpper();
        open(SettingsSheet{SettingsSheet::Kind::complaint, id, desk});
    } else if (m_sheet && m_sheet->kind == SettingsSheet::Kind::complaint && m_dialog) {
        m_dialog->close();
    }
}

bool SettingsScreen::onScreen() const
{
    return isVisible();
}

void SettingsScreen::takeRequests()
{
    // Requests wait while the page is away and are taken when it shows.
    if (!onScreen())
        return;
    takeFocusRequest();
    takeSectionRequest();
    takeSignIn();
}

void SettingsScreen::takeSignIn()
{
    AppRouter& router = AppRouter::shared();
    if (!router.wantsSignIn())
        return;
    router.setWantsSignIn(false);
    const auto wallet = m_state.walletAvailability().kind;
    if (wallet == WalletAvailability::Kind::NotInBuild || wallet == WalletAvailability::Kind::EngineOutdated)
        return;
    if (m_state.account().linked)
        return;
    open(SettingsSheet::of(SettingsSheet::Kind::signIn));
}

void SettingsScreen::takeFocusRequest()
{
    AppRouter& router = AppRouter::shared();
    const auto focus = router.settingsFocus();
    if (!focus || m_focusScroll)
        return;
    if (*focus == AppRouter::Destination::account && m_shown != NVSettingsPage::account) {
        router.setSettingsPage(NVSettingsPage::account);
        build(NVSettingsPage::account, false);
    }
    m_focusScroll = true;
    QTimer::singleShot(kRequestDelayMs, this, [this, anchor = AppRouter::rawValue(*focus)] {
        m_focusScroll = false;
        scrollToTop(anchor, false);
        AppRouter::shared().setSettingsFocus(std::nullopt);
    });
}

void SettingsScreen::scrollToTop(const QString& id, bool animated)
{
    QWidget* s = m_sections.value(id);
    if (!s || !m_screen->widget())
        return;
    QScrollBar* bar = m_screen->verticalScrollBar();
    // Laid out first, so the section's place is where it will be drawn.
    m_screen->widget()->layout()->activate();
    const int target = std::clamp(s->mapTo(m_screen->widget(), QPoint(0, 0)).y(), bar->minimum(), bar->maximum());
    if (m_scroll)
        m_scroll->stop();
    if (!animated || target == bar->value()) {
        bar->setValue(target);
        return;
    }
    if (!m_scroll) {
        m_scroll = new QVariantAnimation(this);
        connect(m_scroll, &QVariantAnimation::valueChanged, bar, [bar](const QVariant& v) { bar->setValue(v.toInt()); });
    }
    const bool reduced = NVViewEnv::of(this).reduceMotion;
    const Animation motion = reduced ? Animation{{0, 0, 1, 1}, 0.15} : Animation{{0.2, 0.7, 0.1, 1.0}, 0.32};
    motion.applyTo(*m_scroll);
    m_scroll->setStartValue(bar->value());
    m_scroll->setEndValue(target);
    m_scroll->start();
}

void SettingsScreen::follow()
{
    takeRequests();
    const NVSettingsPage wanted = AppRouter::shared().settingsPage();
    if (m_built && wanted == m_shown)
        return;
    build(wanted, focusInside());
}

bool SettingsScreen::focusInside() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

void SettingsScreen::takeSectionRequest()
{
    AppRouter& router = AppRouter::shared();
    const auto id = router.settingsSection();
    if (!id || m_sectionScroll == id)
        return;
    // A section no page holds keeps the page; the scroll then finds nothing.
    if (const auto page = NVSettingsPages::page(*id)) {
        if (router.settingsPage() != *page)
            router.setSettingsPage(*page);
        if (!m_built || m_shown != *page)
            build(*page, false);
    }
    m_sectionScroll = *id;
    QTimer::singleShot(kRequestDelayMs, this, [this, id = *id] {
        m_sectionScroll.reset();
        scrollToTop(id, true);
        if (AppRouter::shared().settingsSection() == id)
            AppRouter::shared().setSettingsSection(std::nullopt);
    });
}

void SettingsScreen::build(NVSettingsPage page, bool hadFocus)
{
    const NVSettingsPage from = m_shown;
    // The new page's control shows its ring when the focus came from the keyboard.
    const bool keyboard = hadFocus && NVFocusRing::keyboardFocus(QApplication::focusWidget());
    // Focus leaves the old page with it, not to whatever follows it in the chain.
    if (hadFocus)
        QApplication::focusWidget()->clearFocus();
    // The control that asked may still be handling its click: away later.
    if (m_page) {
        m_page->hide();
        m_page->deleteLater();
    }
    m_sections.clear();
    m_shown = page;
    m_built = true;
    m_sectionsSeen = SettingsSections::generation();

    // One reading column for every settings page, as wide as the page's capped
    // column, from the leading edge (added without an alignment flag, so it takes its width).
    auto* content = new QWidget(m_screen->column());
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    content->setObjectName(QStringLiteral("nv.settings.page.") + NVSettingsPages::rawValue(page));
    // Room around for the focus rings.
    auto* column = nvVStack(kSectionSpacing, {kRingRoom, kRingRoom, kRingRoom, 0}, content);
    QWidget* focusTarget = nullptr;
    AppRouter& router = AppRouter::shared();
    if (page == NVSettingsPage::root) {
        column->addWidget(new NVPageHeader(
            trEn(QStringLiteral("settings.eyebrow.mac"), QStringLiteral("Settings · account")),
            title(QStringLiteral("settings.title")), std::nullopt,
            NVTextRuns{NVTextRun{trEn(QStringLiteral("settings.subWindows"),
                                      QStringLiteral("Stricter is instant. Looser waits a random delay that is shown before you agree."))}},
            nullptr, content));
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
        SettingsAsks asks;
        asks.signOut = [this] { m_confirmations->askSignOut(); };
        asks.removeDevice = [this](const NVDevice& device) { m_confirmations->askRemoveDevice(device); };
        asks.removal = [this](Engine::UninstallAction action) { m_confirmations->askRemoval(action); };
        SettingsPageParts parts{m_state, *m_actions, [this](const SettingsSheet& sheet) { open(sheet); }, asks};
        const bool testEdition = DemoTestBuild::testEdition();
        for (const QString& id : NVSettingsPages::homes().value(page)) {
            if (!SettingsContent::sectionShown(id, testEdition))
                continue;
            QWidget* section = SettingsSections::make(id, parts);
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
    content->setEnabled(!m_actions->running());
    m_screen->content()->addWidget(content);
    // Shown now, not at the layout's next pass, so focus and shortcuts work at once.
    content->show();
    m_screen->verticalScrollBar()->setValue(0);
    // Back up from a page: the row that leads to it keeps the focus.
    for (auto* row : content->findChildren<SettingsNavRow*>())
        if (row->leadsTo() == from && from != page)
            focusTarget = row;
    if (hadFocus && focusTarget)
        focusTarget->setFocus(keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

} // namespace nv
