#include "gui/shell/NVPages.h"

#include "core/l10n/NVText.h"
#include "gui/shell/NVPlaceholderPage.h"

#include <QMap>

namespace nv::NVPages {

namespace {
QMap<NVDestination, Maker>& pages()
{
    static QMap<NVDestination, Maker> makers;
    return makers;
}

QMap<DashboardScreen, Maker>& screens()
{
    static QMap<DashboardScreen, Maker> makers;
    return makers;
}

std::function<QString()> screenTitle(DashboardScreen screen)
{
    switch (screen) {
    case DashboardScreen::onboarding: return [] { return tr(QStringLiteral("setup2.welcome.title")); };
    case DashboardScreen::requiredUpdate: return [] { return tr(QStringLiteral("update.required")); };
    case DashboardScreen::testerAgreement:
    case DashboardScreen::testerDeclined:
    case DashboardScreen::working: break;
    }
    return [] { return QStringLiteral("Norvale Test"); };
}
} // namespace

void setPage(NVDestination destination, Maker maker)
{
    pages().insert(destination, std::move(maker));
}

void setScreen(DashboardScreen screen, Maker maker)
{
    screens().insert(screen, std::move(maker));
}

QWidget* makePage(NVDestination destination, GuardState& state)
{
    if (const Maker maker = pages().value(destination))
        if (QWidget* page = maker(state))
            return page;
    return new NVPlaceholderPage([destination] { return title(destination); });
}

QWidget* makeScreen(DashboardScreen screen, GuardState& state)
{
    if (const Maker maker = screens().value(screen))
        if (QWidget* widget = maker(state))
            return widget;
    return new NVPlaceholderPage(screenTitle(screen));
}

void resetForTests()
{
    pages().clear();
    screens().clear();
}

} // namespace nv::NVPages
