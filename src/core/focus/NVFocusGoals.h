// The goals a person sets for one Deep Focus session: up to three short
// lines, each done or not, kept until the session's end. Saved in the
// preferences so they outlive a restart. GUI thread only.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVFocusGoal {
    QString text;
    bool done = false;
    bool operator==(const NVFocusGoal&) const = default;
};

class NVFocusGoals : public QObject {
    Q_OBJECT
public:
    struct Celebration {
        QString lead;
        QString text;
        bool operator==(const Celebration&) const = default;
    };

    static const QString kKey;
    static constexpr int kMaxGoals = 3;
    static constexpr int kMaxLength = 120;

    static NVFocusGoals& shared();
    // Reads what was saved.
    explicit NVFocusGoals(QObject* parent = nullptr);

    const QList<NVFocusGoal>& goals() const { return m_goals; }
    const std::optional<QDateTime>& until() const { return m_until; }

    // The typed lines, trimmed, without empty ones, at most three; `until`
    // only while a goal remains.
    void start(const QStringList& lines, const std::optional<QDateTime>& until);
    void setDone(int index, bool done);
    // Clears the goals; a celebration when any was done.
    std::optional<Celebration> finish();

Q_SIGNALS:
    void changed();

private:
    void save();

    QList<NVFocusGoal> m_goals;
    std::optional<QDateTime> m_until;
};

} // namespace nv
