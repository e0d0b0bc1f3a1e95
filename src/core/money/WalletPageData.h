// The wallet page's whole content in finished, localised words: balance and
// its notes, spending against the limits, top-up cards, use rows, price
// rises, refund offers, the statement and the month summary. Built in one
// pure pass from the wallet records; the views only lay it out. A few of its
// words are shared with other screens (item names, the tax sentence).
#pragma once

#include "core/money/MonthSummaryData.h"
#include "core/money/MoneyCurrency.h"
#include "core/money/MoneyRow.h"
#include "core/money/PricingInfo.h"
#include "core/money/StatementRowData.h"
#include "core/money/WalletInfo.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct MoneyError;

struct TopupCardData {
    QString item;
    qint64 minor = 0;
    QString amount;
    QString add;
    std::optional<QString> taxShort;
    bool enabled = true; // false when buying it would pass the balance cap
    QString accessibleName;
    bool operator==(const TopupCardData&) const = default;
};

struct UseRowData {
    QString target;
    QString name;
    QString chip;
    bool open = false;
    QString accessibleName;
    qint64 freeMinutes = 0;
    bool operator==(const UseRowData&) const = default;
};

struct RefundOfferData {
    QString purchaseID;
    QString text;
    QString keepLabel;
    QString refundLabel;
    bool operator==(const RefundOfferData&) const = default;
};

struct WalletPageData {
    // One protected area that money can open, as the wallet tab sees it now.
    struct UseSector {
        QString key;
        QString name;
        qint64 freeLeftMinutes = 0;
        bool operator==(const UseSector&) const = default;
    };

    std::optional<MonthSummaryData> monthSummary;
    bool ready = false;
    QString message;
    QString balance;
    std::optional<QString> keptReady;
    std::optional<QString> aboutMinutes;
    QString weekLine;
    QString monthLine;
    QString limitsLine;
    std::optional<QString> androidOnly;
    std::optional<QString> spendableOn;
    std::optional<QString> priceChip;
    bool canTopUp = false;
    std::optional<QString> noCheckout;
    std::optional<QString> firstBonus;
    QString capLine;
    std::optional<QString> capNow;
    QString taxLine;
    QString payVia;
    QStringList priceRises;
    QList<RefundOfferData> refundOffers;
    QList<TopupCardData> topups;
    QList<UseRowData> use;
    QList<StatementRowData> rows;
    QString closing;
    QString noRows;
    qint64 balanceMinor = 0;
    std::optional<qint64> jarLowBelow;
    std::optional<qint64> jarPlentyFrom;
    bool plusTax = false;
    std::optional<QString> newestCreditID;
    std::optional<QString> newestCreditAmount;
    // The top-up that newest credit came from, when the statement names it.
    std::optional<QString> newestCreditPurchase;

    // The refusal codes that mean the server could not be reached.
    static const QSet<QString>& offlineCodes();

    static WalletPageData make(const std::optional<WalletInfo>& wallet, const std::optional<PricingInfo>& pricing,
                               const QList<MoneyRow>& rows, const QSet<QString>& kept,
                               const QList<UseSector>& sectors, const std::optional<MoneyError>& error,
                               const QString& language, const QDateTime& now, bool rowsComplete,
                               const QSet<QString>& summarySeen);

    // How taxes relate to the prices (the page's `taxLine`).
    static QString taxLineOf(const std::optional<QString>& taxWords, const QString& language);
    // The name of a priced item: a break, a pass or minutes by their
    // minutes; any other id as it stands.
    static QString itemName(const QString& id, const std::optional<QString>& language = std::nullopt);
    // What a statement row was, and its picture.
    static QString rowLabel(const MoneyRow& row, const QString& language);
    static QString rowIcon(const MoneyRow& row);
    static StatementRowData statementRow(const MoneyRow& row, const MoneyCurrency& currency,
                                         const QString& language);

    bool operator==(const WalletPageData&) const = default;
};

} // namespace nv
