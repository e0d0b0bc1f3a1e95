// One category's row of the setup answers: its chip, its name, the name of
// the chosen level, the rail and the rule of that level. It stores nothing:
// it shows the level it is given and hands every change to `set`. Only the
// rail speaks; with very large text the rail moves under the chip row.
#pragma once

#include "core/setup/NVSetupTable.h"
#include "gui/design/NVCategoryStyle.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace nv {

class NVCategoryChip;
class NVSetupRail;

class NVSetupSliderRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kChip = 36, kChipRadius = 10, kIcon = 20, kGap = 12, kPadV = 12, kRuleIndent = 48;

    NVSetupSliderRow(NVSetupTable table, NVSetupTable::Category category, NVCategoryStyle style, int level,
                     std::function<void(int)> set, QWidget* parent = nullptr);
    ~NVSetupSliderRow() override;

    void setLevel(int level);
    int level() const { return m_level; }

    // The category's name: the catalog's word for it while the table is worded as the catalog is.
    static QString categoryName(const NVSetupTable::Category& category);

    NVSetupRail* rail() const { return m_rail; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* levelLabel() const { return m_levelName; }
    QLabel* ruleLabel() const { return m_rule; }
    bool largeText() const { return m_large; }

protected:
    bool event(QEvent* event) override;

private:
    void arrange();
    void refreshTexts();

    NVSetupTable m_table;
    NVSetupTable::Category m_category;
    NVCategoryStyle m_style;
    int m_level;
    bool m_large = false;
    QVBoxLayout* m_column;
    QHBoxLayout* m_top;
    QVBoxLayout* m_words;
    QHBoxLayout* m_nameLine;
    QWidget* m_ruleLine;
    NVCategoryChip* m_chip;
    QLabel* m_name;
    QLabel* m_levelName;
    NVSetupRail* m_rail;
    QLabel* m_rule;
};

} // namespace nv
