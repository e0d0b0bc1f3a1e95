#include "app/WidgetsWiring.h"

#include "app/AppParts.h"
#include "core/l10n/QuobiLocale.h"
#include "core/todaydesks/NVWidgetPublisher.h"
#include "core/todaydesks/StatsDesk.h"
#include "gui/settings/SettingsNavRow.h"
#include "gui/settings/SettingsSections.h"
#include "gui/settings/SettingsSheet.h"
#include "gui/shell/AppDelegate.h"
#include "gui/widgets/NVWidgetView.h"
#include "gui/widgetspage/WidgetsPage.h"

namespace nv::WidgetsWiring {

void registerSheets(NVWidgetOpen open)
{
    SettingsSheets::set(SettingsSheet::Kind::widgets, [open](const SettingsSheet&, GuardState& state, QWidget* window) {
        return new WidgetsPage(state, open, window);
    });
    if (SettingsSections::has(QStringLiteral("widgets")))
        return;
    SettingsSections::setWithPage(QStringLiteral("widgets"), [](SettingsPageParts& page) {
        auto* row = new SettingsNavRow(QuobiLocale::trEn(QStringLiteral("settings.widgets"), QStringLiteral("Widgets")),
                                       std::nullopt, QStringLiteral("square.grid.2x2"),
                                       [open = page.open] { open(SettingsSheet::of(SettingsSheet::Kind::widgets)); });
        row->setObjectName(QStringLiteral("nv.settings.widgets"));
        return row;
    });
}

void wire(AppParts& parts)
{
    AppDelegate& delegate = parts.delegate;
    registerSheets([&delegate](const QUrl& url) { delegate.handleURL(url.toString()); });
    // The snapshot file and the widget program's reloads follow the state from start-up on.
    NVWidgetPublisher::Options options;
    options.appearance = &NVWidgetView::chosenAppearance;
    NVWidgetPublisher::shared().setOptions(std::move(options));
    NVWidgetPublisher::shared().start(parts.guard, StatsDesk::shared());
}

} // namespace nv::WidgetsWiring
