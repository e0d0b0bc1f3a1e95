// The card at the end of the advanced limits page: a note about using the
// product on other computers, the row to the block list, and the adult
// category, which is always closed and offers no choice.
#pragma once

#include <QWidget>

#include <functional>

namespace nv {

class NVCard;
class SettingsNavRow;

class LimitsAdvancedRows : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPadH = 16, kRadius = 14, kNotePad = 12, kNoteSpacing = 4, kRowSpacing = 12,
                           kMinHeight = 52, kPlate = 34;

    // `accounts`: this build has accounts, so the note may ask to sign in on the other computers.
    LimitsAdvancedRows(std::function<void()> goBlockList, bool accounts, QWidget* parent = nullptr);

    SettingsNavRow* blockListRow() const { return m_blockList; }
    NVCard* card() const { return m_card; }

private:
    NVCard* m_card;
    SettingsNavRow* m_blockList;
};

} // namespace nv
