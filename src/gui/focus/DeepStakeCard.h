// What a Deep Focus session lets through and what leaving it early costs,
// shown beside the Deep Focus choice: a calls card (the phone, a title and a
// text handed in) above the stake card (a coin when a paid break is offered,
// a padlock when not; the exit ladder with the line that applies now in
// heavy ink; the cancel window's note). It only draws the finished texts.
#pragma once

#include "core/focus/DeepStakeModel.h"

#include <QWidget>

namespace nv {

class FocusText;

class DeepStakeCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeavy = 800;

    DeepStakeCard(const DeepStakeModel& stake, const QString& callsTitle, const QString& callsText,
                  QWidget* parent = nullptr);

    const DeepStakeModel& stake() const { return m_stake; }
    // The ladder's lines as drawn, in order.
    QList<FocusText*> lines() const { return m_lines; }
    QString pictureName() const;

private:
    DeepStakeModel m_stake;
    QList<FocusText*> m_lines;
};

} // namespace nv
