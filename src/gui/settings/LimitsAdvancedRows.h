// The end of the advanced limits page: the sites that stay closed (the row to
// the block list, and the adult category, which is always closed and offers
// no choice) under their own heading, then a note about using the product on
// other computers in a card of its own.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class NVSettingsSection;
class SettingsNavRow;

class LimitsAdvancedRows : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 16, kRadius = 14, kNotePad = 12, kNoteSpacing = 4, kRowSpacing = 12,
                           kMinHeight = 52, kPlate = 34, kGroupSpacing = 32;

    explicit LimitsAdvancedRows(std::function<void()> goBlockList, QWidget* parent = nullptr);

    SettingsNavRow* blockListRow() const { return m_blockList; }
    NVSettingsSection* sitesSection() const { return m_sites; }

private:
    NVSettingsSection* m_sites;
    SettingsNavRow* m_blockList;
};

} // namespace nv
