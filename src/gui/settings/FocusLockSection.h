// The Focus Lock section of the focus page: whether a lock runs and until
// when, with one button that opens the Focus Lock sheet to start a lock or
// make it longer. Nothing here ends a lock. A past end counts as no lock.
#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class GuardState;
class NVButton;
class NVSettingsRow;

class FocusLockSection : public QWidget {
    Q_OBJECT
public:
    FocusLockSection(GuardState& state, std::function<void()> openSheet, QWidget* parent = nullptr);

    static std::optional<QDateTime> lockEnd(const std::optional<QDateTime>& focusUntil, const QDateTime& now);

    QString title() const;
    NVButton* button() const { return m_button; }

private:
    void follow();
    GuardState& m_state;
    QWidget* m_holder;
    NVButton* m_button = nullptr;
    QString m_title;
    std::optional<QDateTime> m_shownEnd;
    std::function<void()> m_open;
};

} // namespace nv
