/*
 * Keeps the makers for pages, screens and the detail top in function statics, created on first use
 * so that start-up order does not matter. A setter stores its maker and then tells the listeners,
 * who can ask for the widget again. Makers are looked up at each request, so a later registration
 * affects new widgets only. Nothing here locks: calls belong on one thread.
 */
#include "gui/shell/NVPages.h"

#include "core/l10n/NVText.h"
#include "gui/shell/NVPlaceholderPage.h"

#include <QList>
#include <QMap>
#include <QPointer>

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

std::function<QWidget*()>& detailTop()
{
    static std::function<QWidget*()> maker;
    return maker;
}

struct Listener {
    QPointer<QObject> context;
    std::function<void()> heard;
};

QList<Listener>& listeners()
{
    static QList<Listener> all;
    return all;
}

void changed()
{
    // Entries whose context was destroyed are dropped here, at the next registration, not at the
    // moment of destruction.
    listeners().removeIf([](const Listener& l) { return !l.context; });
    // A copy: a listener may register or go away while it hears.
    const QList<Listener> now = listeners();
    // The context is tested again because an earlier listener in this pass may have destroyed it.
    // One that registers during the pass first hears the next change.
    for (const Listener& l : now)
        if (l.context)
            l.heard();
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
    // A second maker for the same destination replaces the first. It is stored before the call to
    // changed, so a listener that calls makePage already gets the new one.
    pages().insert(destination, std::move(maker));
    changed();
}

void setScreen(DashboardScreen screen, Maker maker)
{
    screens().insert(screen, std::move(maker));
    changed();
}

void setDetailTop(std::function<QWidget*()> maker)
{
    detailTop() = std::move(maker);
    changed();
}

bool hasPage(NVDestination destination)
{
    // A missing entry yields an empty function, so a registered empty maker also counts as no
    // page.
    return bool(pages().value(destination));
}

bool hasScreen(DashboardScreen screen)
{
    return bool(screens().value(screen));
}

QWidget* makeDetailTop()
{
    return detailTop() ? detailTop()() : nullptr;
}

void onChange(QObject* context, std::function<void()> heard)
{
    listeners().append({context, std::move(heard)});
}

QWidget* makePage(NVDestination destination, GuardState& state)
{
    // The maker is copied out, so it may register a replacement while it runs. The placeholder
    // serves both when there is no maker and when the maker returns null.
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

// Listeners stay registered and are not told, so widgets already made remain as they are.
void resetForTests()
{
    pages().clear();
    screens().clear();
    detailTop() = nullptr;
}

} // namespace nv::NVPages
