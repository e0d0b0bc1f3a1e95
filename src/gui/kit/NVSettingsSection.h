// A group of settings rows: an optional section title above a rows card.
// The card is named for assistive technologies after the title, read with
// ", " where the drawn title has " · ".
#pragma once

#include <QWidget>

namespace nv {

class QuobiRowsCard;

class NVSettingsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 12;
    NVSettingsSection(const QString& eyebrow, bool showsTitle = true, QWidget* parent = nullptr);

    QuobiRowsCard* card() const { return m_card; }
    void addRow(QWidget* row);

    static QString spokenLabel(const QString& eyebrow);

private:
    QuobiRowsCard* m_card;
};

} // namespace nv
