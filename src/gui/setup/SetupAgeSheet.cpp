/*
 * Shows the age bands as a row of chips and saves the chosen one. One list of bands gives the
 * chips, their names and the index that turns a press back into an age, so chip i stands for band
 * i. The sheet starts from the stored band, choose() changes the sheet's own copy, and store()
 * hands that copy to the desk on Save.
 */
#include "gui/setup/SetupAgeSheet.h"

#include "core/setup/NVSetupCopy.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/setup/NVAboutChip.h"
#include "gui/setup/NVAboutChipRow.h"

#include <QDateTime>
#include <QVBoxLayout>

namespace nv {

const QList<SetupAgeSheet::Band>& SetupAgeSheet::bands()
{
    static const QList<Band> all{
        {NVSetupAge::a18to24, QStringLiteral("18\u201324"), QStringLiteral("18 to 24")},
        {NVSetupAge::a25to34, QStringLiteral("25\u201334"), QStringLiteral("25 to 34")},
        {NVSetupAge::a35to44, QStringLiteral("35\u201344"), QStringLiteral("35 to 44")},
        {NVSetupAge::a45plus, QStringLiteral("45+"), QStringLiteral("45 and over")},
        {NVSetupAge::notSaid, QStringLiteral("Rather not say"), QStringLiteral("Rather not say")},
    };
    return all;
}

NVSetupAge SetupAgeSheet::stored(const SetupDesk& desk)
{
    const auto answers = desk.answers();
    if (!answers || answers->aboutYou != true || !answers->ageGroup)
        return NVSetupAge::notSaid;
    // A stored word that matches no known age also counts as not said.
    return NVSetupAges::fromRawValue(*answers->ageGroup).value_or(NVSetupAge::notSaid);
}

SetupAgeSheet::SetupAgeSheet(SetupDesk& desk, QWidget* parent)
    : SetupAboutSheet(Parts{}, QStringLiteral("quobi_17_waving_hello"), NVSetupCopy::rowAge(),
                      NVSetupCopy::ageLine(), {}, parent),
      m_desk(desk), m_age(stored(desk))
{
    setObjectName(QStringLiteral("nv.setup.ageSheet"));
    QList<NVAboutChipRow::Choice> choices;
    std::optional<qsizetype> chosen;
    for (const Band& band : bands()) {
        // Before the append, size() is the index this band is about to get: 1 for 25 to 34.
        if (band.age == m_age)
            chosen = choices.size();
        choices.append({band.title, band.spoken});
    }
    auto* row = new NVAboutChipRow(NVSetupCopy::rowAge(), choices, chosen,
                                   [this](qsizetype i) { choose(bands().at(i).age); });
    for (qsizetype i = 0; i < row->chips().size(); ++i)
        row->chips()[i]->setObjectName(QStringLiteral("nv.setup.age.") + NVSetupAges::rawValue(bands()[i].age));
    m_row = row;
    content()->addWidget(row);
}

void SetupAgeSheet::choose(NVSetupAge age)
{
    m_age = age;
    for (qsizetype i = 0; i < bands().size(); ++i) {
        if (bands()[i].age == age)
            m_row->setChosen(i);
    }
}

QList<NVAboutChip*> SetupAgeSheet::chips() const
{
    return m_row->chips();
}

void SetupAgeSheet::store()
{
    // With about-you off, stored() gives "rather not say" whatever the answers hold, so an equal
    // band alone does not prove that nothing changed. The aboutYou test lets such a Save reach the
    // desk.
    const auto answers = m_desk.answers();
    if (answers && answers->aboutYou == true && stored(m_desk) == m_age)
        return;
    m_desk.change(m_age, QDateTime::currentDateTime());
}

} // namespace nv
