// What the first run is about to set up, at the top of the install notice: a
// heading naming the person's country, the daily limit of the chosen card, the
// short-video surfaces that close, the adult sites that stay blocked, which of
// the two platforms pulls the person in most, and chips that add app
// categories when the setup pack offers them. It keeps nothing: it shows the
// answers it is given and hands every chip press to its owner.
#pragma once

#include "core/setup/NVAppPack.h"
#include "core/setup/NVSetupTable.h"

#include <QMap>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace nv {

class NVSetupChip;
class OnboardingModel;

class RecommendedSetupBlock : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 20, kGroupSpacing = 8, kRowGap = 12, kRowMin = 48, kCardInset = 16, kTick = 18;

    struct Facts {
        QString heading;
        NVSetupTable table;
        std::optional<NVSetupTable::Card> card;
        QStringList tickedShorts;
        QSet<QString> pulls;
        QList<NVAppChip> chips;
        QSet<QString> added;
    };
    struct Actions {
        std::function<void(const QString& id)> togglePull;
        std::function<void(const QString& category)> toggleAdded;
    };
    // The two platforms that may pull, in their fixed order: id and name.
    static const QList<std::pair<QString, QString>>& pullChoices();
    // The first ticked row's value: the card's YouTube and Instagram limits.
    static QString limitLine(const NVSetupTable& table, const std::optional<NVSetupTable::Card>& card,
                             const QString& language);

    RecommendedSetupBlock(Facts facts, Actions actions, QWidget* parent = nullptr);
    // The block over the first run's answers, redrawn whenever they change.
    static RecommendedSetupBlock* forModel(OnboardingModel& model, QWidget* parent = nullptr);
    static Facts facts(const OnboardingModel& model);
    // Redraws with the owner's answers after a change.
    void setFacts(Facts facts);

    QLabel* heading() const { return m_heading; }
    NVSetupChip* pullChip(const QString& id) const { return m_pullChips.value(id); }
    NVSetupChip* addChip(const QString& category) const { return m_addChips.value(category); }
    QLabel* pullsNote() const { return m_pullsNote; }
    // The spoken labels of the three ticked rows.
    QStringList tickedRows() const;

private:
    void rebuild();

    Facts m_facts;
    Actions m_actions;
    QLabel* m_heading = nullptr;
    QLabel* m_pullsNote = nullptr;
    QList<QWidget*> m_ticked;
    QMap<QString, NVSetupChip*> m_pullChips;
    QMap<QString, NVSetupChip*> m_addChips;
};

} // namespace nv
