// The block list's body: the sites the person closed with their states, the
// banners of an outdated engine and a running Focus Lock, the card that adds
// a site, the removal confirmation and the sheets of other areas (the pass,
// the wallet, a site suggestion) once those areas plug them in. Rows redraw
// every second while a countdown can show or a peek is armed, else every 30.
// The block list page and the settings' block list section both hold one.
#pragma once

#include "gui/kit/NVQuestionBox.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QGridLayout;
class QLabel;
class QTimer;
class QVBoxLayout;

namespace nv {

class BlockListContent;
class DoorDesk;
class BlockListRow;
class GuardState;
class NVButton;
class NVField;
class NVMenuField;

class BlockListPane : public QWidget {
    Q_OBJECT
public:
    // The sheets other areas own. Each shows itself over `page` and calls
    // `done` when it closes; a control whose sheet is not plugged in is not shown.
    struct Sheets {
        std::function<void(QWidget* page, GuardState& state, const QString& domain, std::function<void()> done,
                           std::function<void()> useWallet)>
            pass;
        std::function<void(QWidget* page, GuardState& state, const QString& target, std::function<void()> done)> spend;
        std::function<void(QWidget* page, const QString& domain, std::function<void()> done)> suggest;
        // The desk the pass sheet asks through: a row says so while its request runs.
        DoorDesk* doors = nullptr;
    };
    static void setSheets(Sheets sheets);

    explicit BlockListPane(GuardState& state, QWidget* parent = nullptr);
    BlockListPane(GuardState& state, std::unique_ptr<BlockListContent> content, QWidget* parent = nullptr);
    ~BlockListPane() override;

    BlockListContent& model() const { return *m_content; }
    QList<BlockListRow*> rows() const { return m_rows; }
    NVField* siteField() const { return m_site; }
    NVButton* addButton() const { return m_add; }
    QLabel* hint() const { return m_hint; }
    QWidget* emptyState() const { return m_empty; }
    QWidget* capRow() const { return m_cap; }
    NVQuestionBox* removal() const { return m_removal; }
    // The list's redraw interval in milliseconds; 0 when there is no list.
    int tickMs() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build();
    void follow();
    void rebuildList();
    void rebuildBanners();
    void followAddCard();
    // One line from 760 wide while each control keeps its words whole there;
    // else stacked, the menus side by side while both fit.
    enum class AddCardLayout { oneLine, pair, column };
    AddCardLayout addCardLayout() const;
    void arrangeAddCard();
    void arrangeAddCard(AddCardLayout layout);
    void holdMenuWidths();
    void followRemoval();
    void followSheets();
    void tick();

    QPointer<GuardState> m_state;
    std::unique_ptr<BlockListContent> m_content;
    QVBoxLayout* m_banners = nullptr;
    QWidget* m_listCard = nullptr;
    QVBoxLayout* m_listRows = nullptr;
    QWidget* m_empty = nullptr;
    QString m_emptyText;
    QList<BlockListRow*> m_rows;
    QStringList m_shownDomains;
    QWidget* m_addCard = nullptr;
    NVField* m_site = nullptr;
    NVMenuField* m_duration = nullptr;
    NVMenuField* m_allowance = nullptr;
    NVButton* m_add = nullptr;
    QLabel* m_hint = nullptr;
    QWidget* m_cap = nullptr;
    NVButton* m_suggest = nullptr;
    QPointer<NVQuestionBox> m_removal;
    QTimer* m_clock = nullptr;
    QGridLayout* m_inputs = nullptr;
    AddCardLayout m_layout = AddCardLayout::pair;
    bool m_passOpen = false;
    bool m_spendOpen = false;
    bool m_suggestOpen = false;
};

} // namespace nv
