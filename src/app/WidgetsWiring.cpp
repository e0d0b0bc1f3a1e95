#include "app/WidgetsWiring.h"

#include "app/AppParts.h"
#include "core/todaydesks/NVWidgetPublisher.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/shell/AppDelegate.h"
#include "gui/widgets/NVWidgetView.h"
#include "gui/widgetspage/WidgetsPage.h"

namespace nv::WidgetsWiring {

namespace {

constexpr int kFirstSnapshotDelayMs = 250;

} // namespace

void registerSheets(NVWidgetOpen open)
{
    SettingsSheets::set(SettingsSheet::Kind::widgets, [open](const SettingsSheet&, GuardState& state, QWidget* window) {
        return new WidgetsPage(state, open, window);
    });
}

void wire(AppParts& parts)
{
    AppDelegate& delegate = parts.delegate;
    registerSheets([&delegate](const QUrl& url) { delegate.handleURL(url.toString()); });
    // The snapshot file and the widget program's reloads follow the state from start-up on.
    NVWidgetPublisher::Options options;
    options.appearance = &NVWidgetView::chosenAppearance;
    // The widgets can wait a moment for their first snapshot; the window's first frame comes first.
    options.firstDelayMs = kFirstSnapshotDelayMs;
    NVWidgetPublisher::shared().setOptions(std::move(options));
    NVWidgetPublisher::shared().start(parts.guard, StatsDesk::shared());
}

} // namespace nv::WidgetsWiring
