/*
 * Builds a dialog that shows a sample of the widget in four sizes, each with a button that places
 * that size. The constructor makes all of it: title and subtitle first, then one grid cell per
 * family. A click calls the callback with the family of its cell and then accepts the dialog. The
 * language passed in governs the title, subtitle and sample; the button texts come from trEn,
 * which is not given it.
 */
#include "widgetext/WidgetChooser.h"

#include "core/base/Clock.h"
#include "core/l10n/NVText.h"
#include "core/widgets/NVWidgetFallbackText.h"
#include "core/widgets/NVWidgetTimeline.h"
#include "gui/design/NVTypography.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/widgets/NVWidgetFrame.h"
#include "widgetext/WidgetScript.h"

#include <QGridLayout>
#include <QLabel>

namespace nv {

WidgetChooser::WidgetChooser(const QString& language, std::function<void(NVWidgetFamily)> add, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("nv.widgetChooser"));
    // The sample and its titles are in the widget language; so is their script.
    WidgetScript::use(language);
    const QString name = NVWidgetFallbackText::text(QStringLiteral("widget2.galleryName"), QStringLiteral("How you're doing"), language);
    const QString text = NVWidgetFallbackText::text(QStringLiteral("widget2.galleryText"),
                                                    QStringLiteral("Days on track, time won back and your best day."), language);
    setWindowTitle(name);
    setAccessibleName(name);
    nvFill(this, NVRoleKey::canvas);
    auto* column = nvVStack(12, {24, 24, 24, 24}, this);
    auto* title = new QLabel(this);
    // Plain text keeps a translated string with markup characters in it from being shown as rich
    // text.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    nvType(title, NV::Typography::displayM);
    title->setObjectName(QStringLiteral("title"));
    title->setText(name);
    column->addWidget(title);
    auto* sub = new QLabel(this);
    sub->setTextFormat(Qt::PlainText);
    sub->setWordWrap(true);
    nvType(sub, NV::Typography::body);
    sub->setText(text);
    column->addWidget(sub);
    auto* grid = new QGridLayout;
    grid->setSpacing(16);
    NVWidgetView::Input input;
    // One clock reading serves both the date and the sample, and the loop below changes only the
    // family, so the four previews show the same data at the same moment.
    input.date = Clock::now();
    input.snapshot = NVWidgetTimeline::gallerySample(input.date, language);
    input.environment = NVWidgetView::Environment::current();
    struct Place {
        NVWidgetFamily family;
        // x is the grid row and y the column: {0, 1} puts the medium widget in the first row,
        // second column.
        QPoint at;
        QString spoken;
    };
    const QList<Place> places{{NVWidgetFamily::small, {0, 0}, QStringLiteral("Add the small widget")},
                              {NVWidgetFamily::medium, {0, 1}, QStringLiteral("Add the medium widget")},
                              {NVWidgetFamily::large, {2, 0}, QStringLiteral("Add the large widget")},
                              {NVWidgetFamily::extraLarge, {2, 1}, QStringLiteral("Add the extra large widget")}};
    for (const auto& [family, at, spoken] : places) {
        input.family = family;
        auto* cell = nvVStack(8);
        cell->addWidget(new NVWidgetFrame(input, {}, this), 0, Qt::AlignLeft);
        auto* button = new NVButton(trEn(QStringLiteral("widgets.chooser.add"), QStringLiteral("Add")),
                                    {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, false}, this);
        button->setObjectName(QStringLiteral("add-") + NVWidgetFamilies::rawValue(family));
        // Four buttons read "Add"; a screen reader names the size each one places.
        button->setAccessibleName(trEn(QStringLiteral("widgets.chooser.add.") + NVWidgetFamilies::rawValue(family), spoken));
        // A structured binding cannot be captured by every compiler we build with.
        connect(button, &QAbstractButton::clicked, this, [this, add, f = family] {
            // The callback may be empty; the dialog is accepted either way, and only after the
            // callback has returned.
            if (add)
                add(f);
            accept();
        });
        cell->addWidget(button, 0, Qt::AlignLeft);
        grid->addLayout(cell, at.x(), at.y(), Qt::AlignTop | Qt::AlignLeft);
    }
    column->addLayout(grid);
}

} // namespace nv
