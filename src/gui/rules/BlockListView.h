// The block list page of the main window: the block list's body in a page
// that scrolls.
#pragma once

#include "gui/kit/NVScreen.h"

#include <memory>

namespace nv {

class BlockListContent;
class BlockListPane;
class GuardState;

class BlockListView : public NVScreen {
    Q_OBJECT
public:
    explicit BlockListView(GuardState& state, QWidget* parent = nullptr);
    BlockListView(GuardState& state, std::unique_ptr<BlockListContent> content, QWidget* parent = nullptr);

    BlockListPane* pane() const { return m_pane; }

private:
    BlockListPane* m_pane;
};

} // namespace nv
