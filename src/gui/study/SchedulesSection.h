// The settings window's schedules page: where the study schedules stand (the
// window now in force or the next one, the exam day, a looser plan that waits,
// with Keep) and, once loaded, the editor: one card per window, add buttons
// from the presets, the sites every window blocks, the exam day and Save.
// It owns no data: everything lives in the study desk. The editor is built
// again only when its shape changes (phase, account, the list of windows);
// other changes are shown in place, so the keyboard focus stays put.
#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <QUuid>
#include <QWidget>

#include <optional>

class QDateEdit;
class QVBoxLayout;

namespace nv {

class NVDateField;

class GuardState;
class NVButton;
class NVRunsText;
class NVSwitch;
class QuobiWait;
class ScheduleCard;
class StudyDesk;

class SchedulesSection : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 20, kHeaderSpacing = 8, kMinControl = 44;
    static constexpr qint64 kExamDefault = 1'209'600; // 14 days
    static constexpr qint64 kExamReach = 31'622'400; // 366 days

    SchedulesSection(GuardState& state, StudyDesk& desk, QWidget* parent = nullptr);

    // A day text "yyyy-MM-dd" of an instant in a zone.
    static QString dayString(const QDateTime& date, const QTimeZone& tz);
    // Noon of that day in the zone; none for no text or another form.
    static std::optional<QDateTime> date(const std::optional<QString>& day, const QTimeZone& tz);

    // What the tests drive.
    NVButton* keepButton() const { return m_keep; }
    NVButton* saveButton() const { return m_save; }
    NVButton* contentButton() const { return m_contentButton; }
    QDateEdit* examDateField() const;
    NVSwitch* examSwitch() const { return m_examSwitch; }
    QList<ScheduleCard*> cards() const { return m_cards; }
    QWidget* addRow() const { return m_addRow; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Shows { signIn, loading, editor, engine, offline };
    struct Shape {
        Shows shows;
        QList<QUuid> items;
        bool operator==(const Shape&) const = default;
    };

    Shape shape() const;
    void refresh();
    void rebuild(const Shape& shape);
    void buildEditor(QVBoxLayout* column);
    void showEditorValues();
    QWidget* lineWithButton(const QString& line, const std::optional<QString>& button, std::function<void()> action);
    void signIn();
    void setExamOn(bool on);

    GuardState& m_state;
    StudyDesk& m_desk;
    std::optional<Shape> m_shape;
    bool m_showing = false; // the switches show the draft, nobody toggled them

    NVRunsText* m_now = nullptr;
    NVRunsText* m_exam = nullptr;
    NVRunsText* m_examHint = nullptr;
    QWidget* m_pendingRow = nullptr;
    NVRunsText* m_pending = nullptr;
    NVButton* m_keep = nullptr;

    QWidget* m_content = nullptr;
    NVButton* m_contentButton = nullptr;
    QList<ScheduleCard*> m_cards;
    QWidget* m_addRow = nullptr;
    NVSwitch* m_yt = nullptr;
    NVSwitch* m_ig = nullptr;
    NVSwitch* m_pack = nullptr;
    NVSwitch* m_examSwitch = nullptr;
    NVDateField* m_examDate = nullptr;
    QuobiWait* m_saving = nullptr;
    NVRunsText* m_note = nullptr;
    NVButton* m_save = nullptr;
};

} // namespace nv
