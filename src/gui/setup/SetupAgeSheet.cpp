#include "gui/setup/SetupAgeSheet.h"

#include "core/setup/NVSetupCopy.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/kit/NVFlowLayout.h"
#include "gui/setup/NVAnswerChip.h"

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
    return NVSetupAges::fromRawValue(*answers->ageGroup).value_or(NVSetupAge::notSaid);
}

SetupAgeSheet::SetupAgeSheet(SetupDesk& desk, QWidget* parent)
    : SetupAboutSheet(makeParts(), QStringLiteral("quobi_17_waving_hello"), NVSetupCopy::rowAge(),
                      NVSetupCopy::ageLine(), {}, parent),
      m_desk(desk), m_age(stored(desk))
{
    setObjectName(QStringLiteral("nv.setup.ageSheet"));
    auto* row = new QWidget;
    row->setAccessibleName(NVSetupCopy::rowAge());
    auto* flow = new NVFlowLayout(8, 8, row);
    for (const Band& band : bands()) {
        auto* chip = new NVAnswerChip(band.title);
        chip->setAccessibleName(band.spoken);
        chip->setObjectName(QStringLiteral("nv.setup.age.") + NVSetupAges::rawValue(band.age));
        chip->setChosen(band.age == m_age);
        connect(chip, &QAbstractButton::clicked, this, [this, age = band.age] { choose(age); });
        flow->addWidget(chip);
        m_chips << chip;
    }
    content()->addWidget(row);
}

void SetupAgeSheet::choose(NVSetupAge age)
{
    m_age = age;
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setChosen(bands()[i].age == age);
}

void SetupAgeSheet::store()
{
    const auto answers = m_desk.answers();
    if (answers && answers->aboutYou == true && stored(m_desk) == m_age)
        return;
    m_desk.change(m_age, QDateTime::currentDateTime());
}

} // namespace nv
