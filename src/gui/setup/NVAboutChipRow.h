// A labelled group of about-you answers, one chip per answer, wrapping over
// as many lines as the width needs. The row decides nothing: a click calls
// `choose` with the answer's position, and the chosen chip changes only when
// the owner passes the new answer back in.
#pragma once

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class NVAboutChip;

class NVAboutChipRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 8, kMinChipWidth = 92;

    struct Choice {
        QString title;
        std::optional<QString> spoken; // read instead of the title
    };

    NVAboutChipRow(const QString& label, const QList<Choice>& choices, std::optional<qsizetype> chosen,
                   std::function<void(qsizetype)> choose, QWidget* parent = nullptr);

    void setChosen(std::optional<qsizetype> chosen);
    QList<NVAboutChip*> chips() const { return m_chips; }

private:
    QList<NVAboutChip*> m_chips;
};

} // namespace nv
