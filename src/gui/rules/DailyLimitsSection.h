// The daily limits of YouTube and Instagram on the limits page: the current
// minutes of each site (or one row for both while they match), the minute
// choices, the buttons that lower at once or raise after the wait, a raise
// that waits with the button that drops it, and each row's outcome line.
// All work goes through the daily limits desk; the section redraws from the
// desk and the protection state on every change.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace nv {

class DailyLimitsDesk;
class GuardState;
class NVSettingsSection;

class DailyLimitsSection : public QWidget {
    Q_OBJECT
public:
    // `now`: the moment the day texts of waiting raises count from; none: the clock.
    DailyLimitsSection(GuardState& state, DailyLimitsDesk& desk, std::optional<QDateTime> now = std::nullopt,
                       QWidget* parent = nullptr);

    // "yt", "ig" or "both" for each row shown, top to bottom.
    QStringList rowKeys() const { return m_rowKeys; }
    NVSettingsSection* section() const { return m_section; }

private:
    void rebuild();
    QWidget* row(const QString& key, bool last);
    QWidget* choices(const QString& key, qint64 current, std::optional<qint64> chosen);
    QWidget* waitingLine(const QString& key);
    bool engineReady() const;

    QPointer<GuardState> m_state;
    DailyLimitsDesk& m_desk;
    std::optional<QDateTime> m_now;
    QVBoxLayout* m_column;
    NVSettingsSection* m_section = nullptr;
    QStringList m_rowKeys;
};

} // namespace nv
