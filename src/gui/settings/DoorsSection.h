// The doors section of the limits page: the two ways into a blocked site
// (three free minutes at once, two after a short wait) and how many of each
// are left. Nothing to press; it follows the protection state.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QWidget>

#include <optional>

class QLabel;

namespace nv {

class GuardState;

class DoorsSection : public QWidget {
    Q_OBJECT
public:
    explicit DoorsSection(GuardState& state, QWidget* parent = nullptr);

    // The places among yt, ig and vert whose now door is still there today.
    static int nowDoors(const QMap<QString, bool>& available);
    static QString nowText(const QMap<QString, bool>& available);
    static QString passText(int passesLeft, const std::optional<QDateTime>& nextFreeAt);

    QLabel* nowLabel() const { return m_now; }
    QLabel* passLabel() const { return m_pass; }

private:
    void follow();
    GuardState& m_state;
    QLabel* m_now;
    QLabel* m_pass;
};

} // namespace nv
