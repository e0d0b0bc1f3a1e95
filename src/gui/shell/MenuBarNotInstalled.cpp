/*
 * Builds a fixed, centred column whose button hands control back to the callback given by the
 * panel. Nothing is updated later: the texts are looked up once in the constructor, so a new
 * language reaches them through the new view that MenuBarPanel::event() brings about.
 */
#include "gui/shell/MenuBarNotInstalled.h"

#include "core/install/DemoTestBuild.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVMedallion.h"
#include "gui/kit/NVStack.h"

#include <QLabel>

namespace nv {

MenuBarNotInstalled::MenuBarNotInstalled(std::function<void()> onSetUp, QWidget* parent) : QWidget(parent)
{
    const qreal pad = NV::Space::xl2;
    auto* column = nvVStack(NV::Space::l, {pad, pad, pad, pad}, this);
    // Fetched once and put into both the title and the button, so the two name the same thing.
    const QString name = DemoTestBuild::shownName();
    column->addWidget(new NVMedallion(52, NVMedallion::Bezel::automatic, std::nullopt, this), 0, Qt::AlignHCenter);
    QLabel* title = NVDisplayText::productLabel(NV::Typography::title, NVRoleKey::text, true, this);
    title->setObjectName(QStringLiteral("title"));
    // The label itself spans the column so that it can wrap; centring therefore has to be set on
    // its text.
    title->setAlignment(Qt::AlignHCenter);
    title->setText(nv::tr(QStringLiteral("mac.panel.notSetUp"), name));
    column->addWidget(title);
    QLabel* hint = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setAlignment(Qt::AlignHCenter);
    hint->setText(nv::tr(QStringLiteral("mac.panel.setupPassword")));
    column->addWidget(hint);
    auto* setUp = new NVButton(nv::tr(QStringLiteral("mac.panel.setUp"), name),
                               {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true}, this);
    setUp->setObjectName(QStringLiteral("setUp"));
    // The callback is moved into the connection and lives as long as that does. An empty one makes
    // the click do nothing, where calling it would throw std::bad_function_call.
    connect(setUp, &NVButton::clicked, this, [onSetUp = std::move(onSetUp)] {
        if (onSetUp)
            onSetUp();
    });
    column->addWidget(setUp);
}

} // namespace nv
