/*
 * Builds the foot of the panel, a column of alert lines above a row with an open button and a
 * "more" menu. Clicks and menu entries go through run() to the functions held in m_actions.
 * update() rebuilds the alert lines when the list differs from m_shown, and alertTexts() reads
 * that same remembered list rather than the widgets.
 */
#include "gui/shell/MenuBarFooter.h"

#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "core/kit/NVStateGlyphKind.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVMoreButton.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"

#include <QLabel>
#include <QMenu>

namespace nv {

namespace {

// An action the owner left empty is skipped, as calling an empty std::function would throw.
void run(const std::function<void()>& action)
{
    if (action)
        action();
}

QWidget* alertLine(const MenuBarPanelFacts::Alert& alert, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = nvHStack(NV::Space::s, {}, line);
    // Both marks are aligned to the top, so they stay beside the first line when the text runs
    // over several.
    if (alert.warning) {
        auto* glyph = new NVStateGlyph(NVStateGlyphKind::warning, 11, line);
        row->addWidget(glyph, 0, Qt::AlignTop);
    } else {
        auto* icon = new NVIcon(NVIconKind::info, 12, false, true, line);
        icon->setColor(NV::Role::text2);
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    QLabel* text = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, line);
    text->setObjectName(QStringLiteral("alert"));
    text->setText(alert.text);
    row->addWidget(text, 1);
    line->setAccessibleName(alert.text);
    return line;
}

} // namespace

MenuBarFooter::MenuBarFooter(Actions actions, QWidget* parent) : QWidget(parent), m_actions(std::move(actions))
{
    auto* column = nvVStack(NV::Space::s, {NV::Space::l, NV::Space::m, NV::Space::l, NV::Space::m}, this);
    // Made without a parent; addLayout() below hands it to the column, which then owns it.
    m_alerts = nvVStack(NV::Space::s);
    column->addLayout(m_alerts);

    auto* bottom = nvHStack(NV::Space::s);
    bottom->addStretch(1);
    const QString name = DemoTestBuild::shownName();
    auto* open = new NVButton(nv::tr(QStringLiteral("mac.panel.open"), name),
                              {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact}, this);
    open->setObjectName(QStringLiteral("open"));
    connect(open, &NVButton::clicked, this, [this] { run(m_actions.open); });
    bottom->addWidget(open, 0, Qt::AlignVCenter);

    m_more = new NVMoreButton(this);
    m_more->setObjectName(QStringLiteral("more"));
    m_more->setAccessibleName(nv::tr(QStringLiteral("mac.panel.more")));
    m_more->setToolTip(nv::tr(QStringLiteral("mac.panel.quitHelp")));
    QMenu* menu = m_more->menu();
    menu->addAction(nv::tr(QStringLiteral("mac.panel.open"), name), this, [this] { run(m_actions.open); });
    menu->addAction(nv::tr(QStringLiteral("mac.panel.settings")), this, [this] { run(m_actions.settings); });
    menu->addSeparator();
    menu->addAction(nv::tr(QStringLiteral("mac.panel.quit"), name), this, [this] { run(m_actions.quit); });
    bottom->addWidget(m_more, 0, Qt::AlignVCenter);
    column->addLayout(bottom);
}

QMenu* MenuBarFooter::menu() const
{
    return m_more->menu();
}

void MenuBarFooter::update(const QList<MenuBarPanelFacts::Alert>& alerts)
{
    // m_shown is unset before the first call, so even an empty first list counts as a change and
    // is remembered. Equal lists return here and keep their widgets.
    if (m_shown == alerts)
        return;
    m_shown = alerts;
    // takeAt() gives null once the layout is empty, which ends the loop. Each old line is hidden
    // at once because deleteLater() waits for the event loop, and until then it would still be
    // drawn among the new lines.
    while (QLayoutItem* item = m_alerts->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        // takeAt() passes the item to the caller; deleting it does not delete the widget it held.
        delete item;
    }
    for (const MenuBarPanelFacts::Alert& alert : alerts)
        m_alerts->addWidget(alertLine(alert, this));
}

QStringList MenuBarFooter::alertTexts() const
{
    QStringList texts;
    // Before the first update() there is no list, and the result is empty.
    for (const MenuBarPanelFacts::Alert& alert : m_shown.value_or(QList<MenuBarPanelFacts::Alert>()))
        texts << alert.text;
    return texts;
}

} // namespace nv
