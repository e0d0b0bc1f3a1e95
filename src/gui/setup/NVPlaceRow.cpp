/*
 * Shows the chosen place with its find and change buttons, and below them the wait, the failure
 * message and a fixed note. The constructor builds every part once and wires the clicks to the
 * caller's actions. After that show() alone sets what changes, from the values it is given; the
 * row keeps no search state, so the caller must call it at first and after every change.
 */
#include "gui/setup/NVPlaceRow.h"

#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupPlaceText.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/kit/NVStack.h"
#include "gui/setup/NVSymbolMark.h"
#include "gui/setup/NVWaitSlot.h"

#include <QLabel>

namespace nv {


NVPlaceRow::NVPlaceRow(Actions actions, QWidget* parent) : QWidget(parent), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.setup.placeRow"));
    auto* column = nvVStack(kSpacing, {}, this);

    auto* line = new QWidget(this);
    auto* flow = new NVFlowLayout(kFlowSpacing, kFlowRowSpacing, line);
    NVTextStyle placeStyle = sized(NV::Typography::body, kPlaceSize);
    placeStyle.face = NV::FontFace::sansSemibold;
    placeStyle.weight = 600;
    m_place = NVDisplayText::productLabel(placeStyle, NVRoleKey::text, false, line);
    m_place->setObjectName(QStringLiteral("nv.setup.place.text"));
    m_place->setMinimumHeight(int(kPlaceMinHeight));
    m_place->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    flow->addWidget(m_place);
    m_find = new NVButton(NVSetupCopy::findMyState(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact}, line);
    m_find->setObjectName(QStringLiteral("nv.setup.place.find"));
    m_find->setLeadingSymbol(QStringLiteral("globe"), kGlobeSize, kGlobeGap);
    // The action is looked up at the click; an empty std::function would throw when called, so an
    // unset one makes the click do nothing.
    connect(m_find, &QAbstractButton::clicked, this, [this] {
        if (m_actions.find)
            m_actions.find();
    });
    flow->addWidget(m_find);
    m_change = new NVButton(NVSetupCopy::changePlace(), {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact}, line);
    m_change->setObjectName(QStringLiteral("nv.setup.place.change"));
    // The spoken name is set apart from the label, so a screen reader does not depend on the
    // button's short text.
    m_change->setAccessibleName(NVSetupCopy::changePlaceSpoken());
    connect(m_change, &QAbstractButton::clicked, this, [this] {
        if (m_actions.change)
            m_actions.change();
    });
    flow->addWidget(m_change);
    column->addWidget(line);

    // Taken from m_actions because the actions parameter has already been moved from.
    m_waitSlot = new NVWaitSlot(NVWaitStep::place, m_actions.retryFind, {}, this);
    m_waitSlot->setObjectName(QStringLiteral("nv.setup.place.wait"));
    m_waitSlot->setMaximumWidth(int(kMaxLine));
    column->addWidget(m_waitSlot);

    m_failure = new QWidget(this);
    m_failure->setObjectName(QStringLiteral("nv.setup.place.notFound"));
    m_failure->setAccessibleName(NVSetupCopy::findFailed());
    auto* failure = nvHStack(kInfoGap, {}, m_failure);
    auto* info = new NVSymbolMark(QStringLiteral("info.circle"), kInfoSize, NVRoleKey::text, NVSymbols::Weight::regular,
                                  m_failure);
    // Held at the top, so the mark stays by the first line when the message beside it runs to
    // several.
    failure->addWidget(info, 0, Qt::AlignTop);
    auto* failed = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text, true, m_failure);
    failed->setText(NVSetupCopy::findFailed());
    failure->addWidget(failed, 1);
    column->addWidget(m_failure);

    auto* note = NVDisplayText::productLabel(sized(NV::Typography::callout, kNoteSize), NVRoleKey::text3, true, this);
    note->setObjectName(QStringLiteral("nv.setup.place.note"));
    note->setText(NVSetupCopy::noGPS());
    note->setMaximumWidth(int(kMaxLine));
    column->addWidget(note);
}

QuobiWait* NVPlaceRow::waiting() const
{
    return m_waitSlot->wait();
}

// Does not make the row itself visible. The flags are applied independently: with finding and
// showsFind true and findFailed false, the find button is visible but disabled with its finding
// label, the wait slot is on and the failure block is hidden. A caller that starts a new search
// must also clear findFailed, or the old failure stays under the wait.
void NVPlaceRow::show(const NVSetupPlace& place, bool finding, bool findFailed, bool showsFind)
{
    m_place->setText(NVSetupPlaceText::shown(place));
    m_place->setAccessibleName(NVSetupPlaceText::spoken(place));
    m_find->setVisible(showsFind);
    // Disabled while a search runs, so a second click cannot start another.
    m_find->setEnabled(!finding);
    m_find->setText(finding ? NVSetupCopy::finding() : NVSetupCopy::findMyState());
    // Read back after setText, so the spoken name follows the label just set.
    m_find->setAccessibleName(m_find->text());
    m_waitSlot->setWaiting(finding);
    m_failure->setVisible(findFailed);
}

} // namespace nv
