/*
 * Puts a block list pane into a page's column, built on the caller's content object if one is
 * given, else on the state alone.
 */
#include "gui/rules/BlockListView.h"

#include "core/l10n/NVText.h"
#include "core/rules/BlockListContent.h"
#include "gui/rules/BlockListPane.h"

#include <QVBoxLayout>

namespace nv {

BlockListView::BlockListView(GuardState& state, QWidget* parent)
    : BlockListView(state, nullptr, parent)
{
}

BlockListView::BlockListView(GuardState& state, std::unique_ptr<BlockListContent> content, QWidget* parent)
    : NVScreen(trEn(QStringLiteral("settings.blockList"), QStringLiteral("Block list")), std::nullopt, parent)
    , m_pane(content ? new BlockListPane(state, std::move(content), column()) : new BlockListPane(state, column()))
{
    // Qualified because the constructor's parameter `content` hides the method of that name.
    NVScreen::content()->addWidget(m_pane);
    NVScreen::content()->addStretch(1);
}

} // namespace nv
