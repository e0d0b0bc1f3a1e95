// The section of the advanced limits page that sets, per category of
// distracting apps and sites, how much free time a day the engine allows:
// off, 15, 10 or 5 minutes, or closed. Each choice goes to the engine through
// the category desk at once. "Off" is offered only when the engine's signed
// configuration allows it, or to a category that is off already; that
// configuration is read off the GUI thread each time the section shows.
#pragma once

#include "core/setup/NVCategoryList.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class CategoryDesk;
class NVRunsText;
class NVSettingsSection;
class QuobiSegmentedBar;
class QuobiWait;

class CategoryLimitsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kNotePad = 8, kRowPad = 12, kRowSpacing = 8, kHeadSpacing = 12, kChip = 40,
                           kChipRadius = 11;

    // Reads whether the configuration allows "off"; blocks on a file.
    using OffAllowedReader = std::function<bool()>;
    static OffAllowedReader liveReader();

    CategoryLimitsSection(CategoryDesk& desk, std::optional<NVCategoryList> demoList, bool offAllowed,
                          OffAllowedReader reader = liveReader(), QWidget* parent = nullptr);

    bool offAllowed() const { return m_offAllowed; }
    QuobiSegmentedBar* bar(const QString& categoryId) const;
    NVRunsText* status(const QString& categoryId) const;
    QuobiWait* syncLine() const { return m_sync; }
    QuobiWait* savingLine() const { return m_saving; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QWidget* widget = nullptr;
        QuobiSegmentedBar* bar = nullptr;
        NVRunsText* status = nullptr;
    };
    void refresh();
    void rebuild(const NVCategoryList& list);
    void update(Row& row, const NVCategoryStatus& status);
    const NVCategoryList* shownList() const;

    CategoryDesk& m_desk;
    std::optional<NVCategoryList> m_demo;
    bool m_offAllowed;
    OffAllowedReader m_reader;
    NVSettingsSection* m_section;
    QuobiWait* m_sync;
    QuobiWait* m_saving;
    QWidget* m_rowsBox;
    QStringList m_ids;
    QMap<QString, Row> m_rows;
};

} // namespace nv
