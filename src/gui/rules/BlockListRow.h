// One site of the block list: the name block with its subline, the state
// tag, and the actions (peek, pass, "Keep it closed" while a removal waits,
// and the more menu). The words and the actions share a line while they fit,
// else the actions move under the words, indented. `show` redraws it from an
// entry without making new widgets, so focus stays where it is.
#pragma once

#include "core/engine/CustomDomain.h"

#include <QWidget>

class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace nv {

class BlockListContent;
class NVButton;
class NVMoreButton;
class NVStateTag;

class BlockListRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIndent = 28;

    // `passSheet`/`walletSheet`: whether those sheets can be opened here.
    BlockListRow(BlockListContent& content, bool passSheet, bool walletSheet, QWidget* parent = nullptr);

    // `asking`: a pass request for this site is on its way.
    void show(const Engine::CustomDomain& entry, bool asking = false);
    const Engine::CustomDomain& entry() const { return m_entry; }
    bool twoLines() const { return m_twoLines; }

    QLabel* subline() const { return m_subline; }
    NVStateTag* tag() const { return m_tag; }
    NVButton* peek() const { return m_peek; }
    QLabel* noPeek() const { return m_noPeek; }
    NVButton* pass() const { return m_pass; }
    QWidget* askingMark() const { return m_askingMark; }
    NVButton* keep() const { return m_keep; }
    NVMoreButton* more() const { return m_more; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool twoLines);
    void fillMenu();

    BlockListContent& m_content;
    bool m_passSheet;
    bool m_walletSheet;
    Engine::CustomDomain m_entry;
    QGridLayout* m_grid;
    QWidget* m_name;
    QLabel* m_domain;
    QLabel* m_subline;
    NVStateTag* m_tag;
    QWidget* m_actions;
    NVButton* m_peek;
    QLabel* m_noPeek;
    QWidget* m_askingMark;
    NVButton* m_pass;
    NVButton* m_keep;
    NVMoreButton* m_more;
    bool m_twoLines = false;
};

} // namespace nv
