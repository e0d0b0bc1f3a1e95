/*
 * Builds the to-do card in one go from the rows it is given. The row function is called during
 * construction and not kept, so it need not outlive the constructor.
 */
#include "gui/today/TodoCard.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVStack.h"
#include "gui/today/TodayText.h"

#include <QLabel>

namespace nv {

TodoCard::TodoCard(const QList<NVTodoRow>& rows, const RowView& row, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.today.todo"));
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::plain, 16, 14, false, this);
    outer->addWidget(card);
    card->content()->setSpacing(12);
    QLabel* title = TodayText::label(NV::Typography::label, NVRoleKey::text2, false, card);
    title->setText(nv::tr(QStringLiteral("mac.today.todo")));
    TodayText::markHeader(title);
    card->content()->addWidget(title);
    // Five rows draw indexes 0 and 1; an empty list leaves only the title.
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 2); ++i) {
        if (i > 0)
            card->content()->addWidget(new NVHairline(Qt::Horizontal, card));
        // The row function may return null, and then no view is added.
        if (QWidget* view = row(rows.at(i), card))
            card->content()->addWidget(view);
    }
    setAccessibleName(title->text());
}

} // namespace nv
