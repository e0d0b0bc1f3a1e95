/*
 * Builds two cards, one above the other, in the constructor and leaves them as they are: there is
 * no setter, so a changed stake needs a new DeepStakeCard. Both cards share one shape, a picture
 * at the top left and a column of texts beside it, made by stakeRow() and then stakeColumn(). The
 * ladder's text widgets are also kept in m_lines, which lines() hands out.
 */
#include "gui/focus/DeepStakeCard.h"

#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusGlyphPlate.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/V3Art.h"
#include "gui/kit/V3Card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nv {

namespace {


// The stretch of 1 gives the column the width the picture leaves, so long texts wrap beside it.
// The row owns the column once it is added.
QVBoxLayout* stakeColumn(QHBoxLayout* row)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    row->addLayout(column, 1);
    return column;
}

QHBoxLayout* stakeRow(V3Card* card)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    card->content()->addLayout(row);
    return row;
}

} // namespace

DeepStakeCard::DeepStakeCard(const DeepStakeModel& stake, const QString& callsTitle, const QString& callsText,
                             QWidget* parent)
    : QWidget(parent), m_stake(stake)
{
    setObjectName(QStringLiteral("nv.deep.stake"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);

    auto* calls = new V3Card(std::nullopt, this);
    calls->setObjectName(QStringLiteral("nv.deep.calls"));
    QHBoxLayout* callsRow = stakeRow(calls);
    // The phone's tile keeps the status colours of the scheme, whatever the colour set.
    callsRow->addWidget(new FocusGlyphPlate(QStringLiteral("phone.fill"), 17, 40, 12, [](const NVViewEnv& env) {
        const bool dark = env.dark;
        return FocusGlyphPlate::Look{
            env.resolve(dark ? QuobiTokens::StatusDark::okBg : QuobiTokens::StatusLight::okBg),
            env.resolve(dark ? QuobiTokens::StatusDark::okInk : QuobiTokens::StatusLight::okInk)};
    }), 0, Qt::AlignTop);
    QVBoxLayout* callsColumn = stakeColumn(callsRow);
    callsColumn->addWidget(new FocusText(callsTitle, QuobiTokens::Typography::doorTitle, std::nullopt, false, calls));
    callsColumn->addWidget(new FocusText(callsText, QuobiTokens::Typography::small, &QuobiColors::ink2, true, calls));
    outer->addWidget(calls);

    auto* card = new V3Card(&QuobiColors::softViolet, this);
    card->setObjectName(QStringLiteral("nv.deep.stakeCard"));
    QHBoxLayout* row = stakeRow(card);
    auto* art = new V3Art(pictureName(), 40, card);
    art->setObjectName(QStringLiteral("nv.deep.stakeArt"));
    row->addWidget(art, 0, Qt::AlignTop);
    QVBoxLayout* column = stakeColumn(row);
    column->addWidget(new FocusText(stake.title, QuobiTokens::Typography::doorTitle, std::nullopt, true, card));
    for (const QString& line : stake.lines) {
        // The current line is found by its text, not its position. With lines A, B, C and nowLine
        // B, only B gets the stronger ink and the weight 800; two equal lines would both be
        // marked, and without a nowLine none is.
        const bool now = stake.nowLine && line == *stake.nowLine;
        auto* text = new FocusText(line, QuobiTokens::Typography::small, now ? &QuobiColors::ink : &QuobiColors::ink2, true, card);
        if (now)
            text->setWeight(kHeavy);
        column->addWidget(text);
        m_lines << text;
    }
    // The note stands below the ladder but is not added to m_lines, so lines() holds ladder lines
    // only.
    if (stake.cancelInfo) {
        auto* note = new FocusText(*stake.cancelInfo, QuobiTokens::Typography::small, &QuobiColors::ink2, true, card);
        note->setObjectName(QStringLiteral("nv.deep.cancelInfo"));
        column->addWidget(note);
    }
    outer->addWidget(card);
}

// Reads the stored m_stake, which is set before the constructor's body asks for the picture.
QString DeepStakeCard::pictureName() const
{
    return m_stake.breakable ? QStringLiteral("prop_10_gold_coin") : QStringLiteral("prop_12_gold_padlock");
}

} // namespace nv
