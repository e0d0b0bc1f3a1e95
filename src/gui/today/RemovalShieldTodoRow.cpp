/*
 * Shows the offer as a plain column without a card or picture of its own, and leaves the clicks
 * and the busy state to the shared answer widget, which gets the same state and desk as on the
 * offer card.
 */
#include "gui/today/RemovalShieldTodoRow.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVStack.h"
#include "gui/today/RemovalShieldAnswer.h"
#include "gui/today/TodayText.h"

#include <QLabel>

namespace nv {

namespace {
constexpr qreal kShieldRowSpacing = 8;
} // namespace

RemovalShieldTodoRow::RemovalShieldTodoRow(GuardState& state, RemovalShieldDesk& desk, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.today.shield"));
    auto* column = nvVStack(kShieldRowSpacing, {}, this);
    NVTextStyle titleStyle = NV::Typography::bodyDesktop;
    titleStyle.face = NV::FontFace::sansMedium;
    QLabel* title = TodayText::label(titleStyle, NVRoleKey::text, true, this);
    title->setText(nv::tr(QStringLiteral("mac.shield.title")));
    column->addWidget(title);
    QLabel* line = TodayText::label(NV::Typography::callout, NVRoleKey::text2, true, this);
    line->setText(nv::tr(QStringLiteral("mac.shield.line")));
    column->addWidget(line);
    // The regular button size here, where the offer card uses the touch size.
    m_answer = new RemovalShieldAnswer(state, desk, NVButtonStyle::Size::regular, this);
    column->addWidget(m_answer);
    // Taken from the label, so the name read aloud matches the title on screen; the title's text
    // must be set before this.
    setAccessibleName(title->text());
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace nv
