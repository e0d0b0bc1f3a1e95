/*
 * Builds a small question panel: a heading, an explanation and one or two buttons that report back
 * through the caller's functions. It sends no request and changes no filter itself; the caller
 * decides what each answer does and when the panel goes. The constructor fixes the content for one
 * filter, one direction and one busy state, so a change in any of them needs a new panel.
 */
#include "gui/settings/FilterQuestionPanel.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVSettingsRow.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace nv {

// The turn-on text is the same for each filter. The turn-off text comes from NVFilters and depends
// on canSchedule, the value that also decides whether a turn-off gets a go button, so both must
// come from the same flag.
QString FilterQuestionPanel::explanation(NVFilter filter, bool turningOn, bool canSchedule)
{
    if (turningOn)
        return trEn(QStringLiteral("mac.set.filterOnExplain"),
                    QStringLiteral("It applies at once on this computer. It asks for your password to change the protection."));
    return NVFilters::offQuestion(filter, canSchedule);
}

FilterQuestionPanel::FilterQuestionPanel(NVFilter filter, bool turningOn, bool canSchedule, bool busy, bool divider,
                                         std::function<void()> onKeep, std::function<void()> onGo, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.set.filterQuestion.") + NVFilters::rawValue(filter));
    const QString title = NVFilters::questionTitle(filter, turningOn, canSchedule);
    setAccessibleName(title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* block = new QVBoxLayout;
    block->setContentsMargins(0, int(kPadV), 0, int(kPadV));
    block->setSpacing(int(kSpacing));
    outer->addLayout(block);

    NVRunsText* head = NVSettingsRow::titleText(title, this);
    head->setHeading(true);
    block->addWidget(head);
    auto* text = new NVRunsText(explanation(filter, turningOn, canSchedule), this);
    nvType(text, NV::Typography::callout);
    text->setColor(NVInk(NV::Role::text2));
    block->addWidget(text);

    auto* buttons = new QWidget(this);
    auto* columns = new NVEqualColumns(2, kColumnsMin, kSpacing, 1, buttons);
    const NVButtonStyle style{NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true};
    m_keep = new NVButton(turningOn ? trEn(QStringLiteral("mac.set.keepItOff"), QStringLiteral("Keep it off"))
                                    : trEn(QStringLiteral("mac.set.keepItOn"), QStringLiteral("Keep it on")),
                          style, buttons);
    m_keep->setObjectName(QStringLiteral("nv.set.filterQuestion.keep"));
    // The function is copied into the handler and may be empty. It runs inside the button's own
    // click, so a caller that removes the panel in answer must delete it later, not at once.
    connect(m_keep, &QAbstractButton::clicked, this, [onKeep] {
        if (onKeep)
            onKeep();
    });
    columns->addWidget(m_keep);
    // Turning on has a go button in any case, turning off only with canSchedule. For turningOn
    // false and canSchedule false m_go stays null, so users of goButton() must check it.
    if (turningOn || canSchedule) {
        // Busy wins over the direction: a turn-on under way reads "Asking…", not "Turn on", and
        // the button is disabled below so the request can't go out twice.
        const QString label = busy ? trEn(QStringLiteral("mac.set.asking"), QStringLiteral("Asking…"))
            : turningOn            ? trEn(QStringLiteral("mac.set.turnOnFilter"), QStringLiteral("Turn on"))
                                   : trEn(QStringLiteral("mac.set.startWait"), QStringLiteral("Start the wait"));
        m_go = new NVButton(label, style, buttons);
        m_go->setObjectName(QStringLiteral("nv.set.filterQuestion.go"));
        m_go->setEnabled(!busy);
        connect(m_go, &QAbstractButton::clicked, this, [onGo] {
            if (onGo)
                onGo();
        });
        columns->addWidget(m_go);
    }
    block->addWidget(buttons);
    if (divider)
        outer->addWidget(new NVHairline(Qt::Horizontal, this));
}

// Escape goes through the keep button's click, so key and mouse share one path. Keep is not
// disabled while busy, so Escape works then too. Other keys go on to QWidget.
void FilterQuestionPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        m_keep->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace nv
