// What the Deep Focus confirm sheet draws: the mascot and the title, the
// card of what the session does, the goal lines, the applications and sites
// that stay usable, the notes, the two buttons and, while a start runs, the
// wait line. It keeps no state: its host hands it the model and the fields
// with `setInput` and carries out every action. Pinned, the art with the
// title and the buttons with the wait line are separate parts for a fitted
// sheet's head and foot; otherwise all stand in one column.
#pragma once

#include "core/focus/DeepConfirmModel.h"

#include "gui/kit/QuobiWait.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace nv {

class FlowChips;
class NVField;
class FocusGoalsEditor;
class FocusText;
class V3Button;

struct DeepConfirmInput {
    DeepConfirmModel model;
    QString siteText;
    std::optional<QStringList> goals; // no goals editor without
    bool starting = false;
    std::optional<QString> failure;
};

struct DeepConfirmActions {
    std::function<void(const QString& id)> onRemoveApp;
    std::function<void()> onAddApp;
    std::function<void()> onAddSite;
    std::function<void(const QString& domain)> onRemoveSite;
    std::function<void()> onStart;
    std::function<void()> onBack;
    std::function<void()> onRetryWait;
    // The bindings: what the person typed.
    std::function<void(const QString&)> setSiteText;
    std::function<void(const QStringList&)> setGoals;
};

class DeepConfirmContent : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 540, kPadding = 24, kSpacing = 12;
    static constexpr qreal kArtPinned = 64, kArtInline = 96;

    DeepConfirmContent(bool pinned, DeepConfirmActions actions, QWidget* parent = nullptr);

    void setActions(DeepConfirmActions actions) { m_actions = std::move(actions); }
    void setInput(const DeepConfirmInput& input);
    const DeepConfirmInput& input() const { return m_input; }

    QWidget* head() const { return m_head; }
    QWidget* foot() const { return m_foot; }

    FocusText* title() const { return m_title; }
    QWidget* rowsCard() const { return m_rowsCard; }
    FlowChips* appChips() const { return m_appChips; }
    FlowChips* siteChips() const { return m_siteChips; }
    QLineEdit* siteField() const { return m_siteField; }
    V3Button* addSiteButton() const { return m_addSite; }
    V3Button* addAppButton() const { return m_addApp; }
    V3Button* startButton() const { return m_start; }
    V3Button* backButton() const { return m_back; }
    FocusGoalsEditor* goalsEditor() const;
    QuobiWait* waitLine() const { return m_wait; }
    // The notes shown now, in order.
    QStringList notes() const;
    QStringList rowTexts() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showRows();
    void showLists();
    void showNotes();
    void showFoot();

    bool m_pinned;
    DeepConfirmActions m_actions;
    DeepConfirmInput m_input;
    bool m_first = true;

    QWidget* m_head = nullptr;
    QWidget* m_foot = nullptr;
    FocusText* m_title = nullptr;
    QWidget* m_rowsCard = nullptr;
    QVBoxLayout* m_rowsColumn = nullptr;
    QList<DeepConfirmModel::Row> m_shownRows;
    QVBoxLayout* m_body = nullptr;
    QPointer<FocusGoalsEditor> m_goals;
    FocusText* m_allowTitle = nullptr;
    FocusText* m_appsLabel = nullptr;
    FocusText* m_sitesLabel = nullptr;
    FocusText* m_hint = nullptr;
    NVField* m_siteBox = nullptr;
    FocusText* m_alwaysOpen = nullptr;
    FocusText* m_siteCount = nullptr;
    FlowChips* m_appChips = nullptr;
    FlowChips* m_siteChips = nullptr;
    QLineEdit* m_siteField = nullptr;
    V3Button* m_addSite = nullptr;
    V3Button* m_addApp = nullptr;
    FocusText* m_needsOnline = nullptr;
    FocusText* m_failure = nullptr;
    V3Button* m_back = nullptr;
    V3Button* m_start = nullptr;
    QVBoxLayout* m_footColumn = nullptr;
    QPointer<QuobiWait> m_wait;
};

} // namespace nv
