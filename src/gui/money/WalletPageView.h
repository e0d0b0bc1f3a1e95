// The full wallet page: a header with the why-pay link and the refresh
// button, then the balance hero, the page notes, the top-up cards (or the
// offline or buying-off card) and the use rows on the left, and the spending
// card, the statement and its details on the right; one column below 900
// points of width. It lays out finished texts only: every action leaves
// through a callback. It also notices when money has just arrived (a higher
// balance with a newest credit it has not seen): a coin drop for the jar, a
// money-added chip and an announcement.
#pragma once

#include "core/money/RechargeRequest.h"
#include "core/money/WalletJarInputs.h"
#include "core/money/WalletPageData.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nv {

class Prefs;
class QuobiButton;

class WalletPageView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMaxWidth = 1080, kTwoColumnsFrom = 900, kLeftWidth = 420, kRightMin = 360,
                           kNarrowMax = 560, kColumnGap = 24, kSpacing = 16;
    static inline const QString kDetailsKey = QStringLiteral("nv.wallet3.details");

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
        bool operator==(const Inputs&) const = default;
    };
    // What the new-credit detection follows.
    struct CreditMark {
        bool ready = false;
        qint64 balance = 0;
        std::optional<QString> credit;
        std::optional<QString> amount;
        static CreditMark of(const WalletPageData& data);
        bool operator==(const CreditMark&) const = default;
    };

    WalletPageView(Inputs inputs, Actions actions, Prefs* prefs = nullptr, QWidget* parent = nullptr);

    void setInputs(const Inputs& inputs);
    const Inputs& inputs() const { return m_inputs; }

    // The detection, run whenever the mark changes.
    void noteCredit(const CreditMark& mark);
    // Announces a short note and shows it under the use rows.
    void say(const QString& text);

    bool twoColumns() const { return m_twoColumns; }
    QWidget* leftColumn() const { return m_left; }
    QWidget* rightColumn() const { return m_right; }
    const std::optional<QString>& useNote() const { return m_useNote; }
    const std::optional<QString>& addedChip() const { return m_addedChip; }
    const std::optional<QString>& dropToken() const { return m_dropToken; }
    bool detailsOpen() const { return m_detailsOpen; }
    QuobiButton* refreshButton() const { return m_refresh; }
    // Where the coin jar stands, above the balance; it follows jarInputsChanged.
    QVBoxLayout* jarSlot() const { return m_jarSlot; }
    WalletJarInputs jarInputs() const;
    // The helper line under the hero, when there is one.
    static std::optional<QString> helperLine(const WalletPageData& data, const QString& offline);

Q_SIGNALS:
    void jarInputsChanged(const WalletJarInputs& inputs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildHeader(QVBoxLayout* into);
    void rebuild();
    void buildLeft(QVBoxLayout* into);
    void buildRight(QVBoxLayout* into);
    QWidget* hero();
    void notes(QVBoxLayout* into);
    QWidget* spending();
    QWidget* recharge();
    QWidget* useRows();
    void use(const UseRowData& row);
    void toggleDetails();
    void followLoading();
    bool offline() const;
    void emitJar();

    Inputs m_inputs;
    Actions m_actions;
    Prefs* m_prefs;
    QWidget* m_columns = nullptr;
    QWidget* m_left = nullptr;
    QWidget* m_right = nullptr;
    QVBoxLayout* m_jarSlot = nullptr;
    QWidget* m_jar = nullptr; // the jar's place, kept across rebuilds
    QuobiButton* m_refresh = nullptr;
    bool m_twoColumns = false;
    qreal m_measuredWidth = 0;
    bool m_detailsOpen = false;
    std::optional<QString> m_useNote;
    std::optional<qint64> m_seenBalance;
    std::optional<QString> m_seenCredit;
    std::optional<QString> m_dropToken;
    std::optional<QString> m_addedChip;
    CreditMark m_mark;
    bool m_captured = false;
};

} // namespace nv
