// Changes the answers that drive the category rules after setup: the level of
// each slider category and the gender. It starts from the levels in force in
// the engine where it can, says under each slider what saving would do, shows
// a loosening that waits with its day and a keep button, and on Save sends
// the level changes to the engine first and then stores the answers, whatever
// the engine replied.
#pragma once

#include "core/setup/NVCategoryList.h"
#include "core/setup/NVSetupAnswers.h"
#include "core/setup/NVSetupTable.h"
#include "core/setupdesks/CategoryDesk.h"
#include "gui/kit/NVFitSheet.h"

#include <QMap>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace nv {

class NVButton;
class NVSetupSliderRow;
class QuobiSegmentedBar;
class SetupDesk;

class SetupAnswersSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 640, kPadding = 32, kSpacing = 20, kPairMin = 420, kPairGap = 12;

    struct Start {
        std::optional<NVSetupGender> gender;
        QMap<QString, qint64> levels;
        std::optional<NVCategoryList> inForce;
    };
    // The YouTube and Instagram daily limits, in seconds.
    using Limits = std::function<std::pair<double, double>()>;

    SetupAnswersSheet(SetupDesk& desk, CategoryDesk& categories, Limits limits,
                      std::function<qint64()> engineVersion, QWidget* parent = nullptr);

    static Start start(const SetupDesk& desk, const CategoryDesk& categories, qint64 engineVersion);
    static QMap<QString, qint64> startLevels(const NVSetupTable& table, const std::optional<NVSetupAnswers>& answers,
                                             const std::optional<NVCategoryList>& inForce);
    static QList<CategoryDesk::Change> changes(const NVSetupTable& table, const QMap<QString, qint64>& levels,
                                               const std::optional<NVCategoryList>& inForce);
    // The strictness card that the larger daily limit stands for.
    static QString strictness(double ytSeconds, double igSeconds);

    // Takes the start values again (and forgets old keep outcomes).
    void load();
    void save();

    std::optional<NVSetupGender> gender() const { return m_gender; }
    const QMap<QString, qint64>& levels() const { return m_levels; }
    bool touched() const { return m_touched; }
    NVSetupSliderRow* row(const QString& id) const { return m_rows.value(id); }
    // The note under a category's slider; none while it shows nothing.
    QWidget* note(const QString& id) const;
    QuobiSegmentedBar* genderBar() const { return m_genderBar; }
    NVButton* cancelButton() const { return m_cancel; }
    NVButton* saveButton() const { return m_save; }

private:
    SetupAnswersSheet(Parts parts, SetupDesk& desk, CategoryDesk& categories, Limits limits,
                      std::function<qint64()> engineVersion, QWidget* parent);

    void buildHead(QWidget* head);
    void buildFoot(QWidget* foot);
    void rebuildBody();
    void refreshNotes();
    void listChanged();
    void setLevel(const QString& id, int level);
    qint64 chosen(const QString& id) const;
    std::optional<NVCategoryStatus> live(const QString& id) const;
    bool hasNote(const QString& id) const;
    QWidget* makeNote(const QString& id);

    SetupDesk& m_desk;
    CategoryDesk& m_categories;
    Limits m_limits;
    std::function<qint64()> m_engineVersion;
    std::optional<NVSetupGender> m_gender;
    QMap<QString, qint64> m_levels;
    std::optional<NVCategoryList> m_inForce;
    bool m_touched = false;

    QVBoxLayout* m_body;
    QuobiSegmentedBar* m_genderBar = nullptr;
    QLabel* m_settingsLead = nullptr;
    QMap<QString, NVSetupSliderRow*> m_rows;
    QMap<QString, QVBoxLayout*> m_noteSlots;
    QMap<QString, QPointer<QWidget>> m_notes;
    NVButton* m_cancel = nullptr;
    NVButton* m_save = nullptr;
};

} // namespace nv
