// The full wallet page: a header with the why-pay link and the refresh
// button, then the balance hero, the page notes, the top-up cards (or the
// offline or buying-off card) and the use rows on the left, and the spending
// card, the statement and its details on the right; one column below 900
// points of width. It lays out finished texts only: every action leaves
// through a callback. Its sections stay and follow new inputs in place; a
// section is made afresh only when what it shows changed. It also notices
// when money has just arrived (a higher balance with a newest credit it has
// not seen): a coin drop for the jar, a money-added chip and an announcement,
// which stay until that top-up is given back.
#pragma once

#include "core/money/RechargeRequest.h"
#include "core/money/WalletJarInputs.h"
#include "core/money/WalletPageData.h"

#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace nv {

class NVFlowLayout;
class Prefs;
class QuobiButton;
class QuobiCard;
class QuobiLink;
class QuobiSectionTitle;
class QuobiText;
class WalletColumnsLayout;
class WalletDetails;
class WalletJarScene;

class WalletPageView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMaxWidth = 1080, kTwoColumnsFrom = 900, kLeftWidth = 420, kRightMin = 360,
                           kNarrowMax = 560, kColumnGap = 24, kSpacing = 16, kMinBalanceScale = 0.6,
                           kHeroRadius = 22, kHeroEdge = 2;
    static const QString kDetailsKey;

    struct Actions {
        std::function<void(const RechargeRequest&)> onTopup;
        std::function<void(const QString& target)> onUse;
        std::function<void(const QString& purchaseID)> onKeep;
        std::function<void(const QString& month)> onSummaryDone;
        std::function<void(const QString& purchaseID)> onRefund;
        std::function<void()> onLimits;
        std::function<void()> onPayments;
        std::function<void()> onRefunds;
        std::function<void()> onRefresh;
    };
    // Everything the page shows besides its own state.
    struct Inputs {
        WalletPageData data;
        QString status;
        std::optional<QString> focusLockedLine;
        std::optional<QString> buyingOffLine;
        bool loading = false;
        // The top-ups given back: the money of one of them is no longer in the jar.
        QSet<QString> refunded;
        bool operator==(const Inputs&) const = default;
    };
    // What the new-credit detection follows.
    struct CreditMark {
        bool ready = false;
        qint64 balance = 0;
        std::optional<QString> credit;
        std::optional<QString> amount;
        std::optional<QString> purchase; // the credit's top-up
        static CreditMark of(const WalletPageData& data);
        bool operator==(const CreditMark&) const = default;
    };

    WalletPageView(Inputs inputs, Actions actions, Prefs* prefs = nullptr, QWidget* parent = nullptr);
    ~WalletPageView() override;

    void setInputs(const Inputs& inputs);
    const Inputs& inputs() const { return m_inputs; }

    // The detection, run whenever the mark changes.
    void noteCredit(const CreditMark& mark);
    // The added chip and the jar's thanks go once their top-up was given back.
    void takeBackRefunded();
    // Announces a short note and shows it under the use rows.
    void say(const QString& text);

    bool twoColumns() const;
    QWidget* leftColumn() const { return m_left; }
    QWidget* rightColumn() const { return m_right; }
    const std::optional<QString>& useNote() const { return m_useNote; }
    const std::optional<QString>& addedChip() const { return m_addedChip; }
    const std::optional<QString>& dropToken() const { return m_dropToken; }
    bool detailsOpen() const { return m_detailsOpen; }
    QuobiButton* refreshButton() const { return m_refresh; }
    WalletJarScene* jar() const { return m_jar; }
    WalletJarInputs jarInputs() const;
    // The helper line under the hero, when there is one.
    static std::optional<QString> helperLine(const WalletPageData& data, const QString& offline);

Q_SIGNALS:
    void jarInputsChanged(const WalletJarInputs& inputs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Drawn;

    QWidget* buildHeader();
    QWidget* buildHero();
    void buildLeft();
    void buildRight();
    // Brings every section up to the inputs; a section whose content did not change keeps its widgets.
    void draw(bool animate);
    void drawHeader();
    void drawHero(bool animate);
    void drawNotes();
    void drawAction();
    void drawUse();
    void drawWaiting();
    void drawSpending();
    void drawStatement();
    void drawUseNote(bool animate);
    void fillUseRows(QVBoxLayout* into);
    void fillNotes(QVBoxLayout* into);
    void use(const UseRowData& row);
    // What a tap on the row says instead of opening the spend sheet; none when it opens it.
    std::optional<QString> noteFor(const UseRowData& row) const;
    void toggleDetails();
    void followLoading();
    bool offline() const;
    void emitJar();

    Inputs m_inputs;
    Actions m_actions;
    Prefs* m_prefs;
    std::unique_ptr<Drawn> m_drawn;
    WalletColumnsLayout* m_columns = nullptr;
    QWidget* m_left = nullptr;
    QWidget* m_right = nullptr;
    qreal m_measuredWidth = 0;

    // The header.
    QuobiText* m_title = nullptr;
    QuobiText* m_sub = nullptr;
    QuobiLink* m_why = nullptr;
    QuobiButton* m_refresh = nullptr;
    // The hero.
    QuobiCard* m_hero = nullptr;
    WalletJarScene* m_jar = nullptr;
    QuobiText* m_balanceLabel = nullptr;
    QuobiText* m_balance = nullptr;
    QuobiText* m_moneyNote = nullptr;
    QuobiText* m_androidOnly = nullptr;
    QWidget* m_chips = nullptr;
    NVFlowLayout* m_chipFlow = nullptr;
    // The rest of the left column.
    QuobiText* m_helper = nullptr;
    QWidget* m_notes = nullptr;
    QWidget* m_action = nullptr;
    QuobiSectionTitle* m_useTitle = nullptr;
    QuobiCard* m_useCard = nullptr;
    QWidget* m_useRows = nullptr;
    QuobiText* m_useNoteText = nullptr;
    QWidget* m_waiting = nullptr;
    // The right column.
    QuobiCard* m_spending = nullptr;
    QuobiText* m_spendingHead = nullptr;
    QuobiText* m_spent = nullptr;
    QuobiText* m_limitsLine = nullptr;
    QuobiLink* m_change = nullptr;
    QuobiSectionTitle* m_statementTitle = nullptr;
    QWidget* m_statement = nullptr;
    WalletDetails* m_details = nullptr;

    bool m_detailsOpen = false;
    std::optional<QString> m_useNote;
    // The row whose tap put up the note, so the note follows it: a note that
    // says YouTube is still open goes once YouTube has closed.
    std::optional<QString> m_useNoteTarget;
    std::optional<qint64> m_seenBalance;
    std::optional<QString> m_seenCredit;
    std::optional<QString> m_dropToken;
    std::optional<QString> m_addedChip;
    std::optional<QString> m_addedPurchase; // the top-up the chip and the dropped coin tell of
    CreditMark m_mark;
};

} // namespace nv
