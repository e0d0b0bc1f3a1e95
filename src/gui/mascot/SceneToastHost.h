// The mascot memory's toast at the bottom of a page: a dark capsule that
// rises in from the bottom edge with a fade, stays 2.6 seconds, clears the
// toast and leaves the same way (a fade alone when motion is reduced). A
// newer toast gets its own 2.6 seconds and the older timer does nothing;
// the same toast set again keeps its time. Only a shown page's host takes a
// toast: a hidden page's leaves it waiting and shows it when the page comes
// back. It lies over the page without taking clicks.
#pragma once

#include "core/l10n/QuobiWords.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

namespace nv {

class QuobiMemory;
class NVRunsText;

class SceneToastHost : public QWidget {
    Q_OBJECT
public:
    // Runs `action` after `seconds` unless `context` is gone by then.
    using Later = std::function<void(double seconds, QObject* context, std::function<void()> action)>;

    static constexpr double kSeconds = 2.6;
    static constexpr int kBelow = 12, kMoveMs = 350;

    // Lies over `page`, following its size; the shared memory and real timers by default.
    explicit SceneToastHost(QWidget* page, QuobiMemory* memory = nullptr, Later later = {});

    // The toast on show, if any.
    std::optional<QuobiWords> shown() const { return m_shown; }
    QString shownText() const;
    // Where the capsule is drawn, in the page's coordinates.
    QRect capsuleRect() const;
    // 0 out of sight to 1 in place: how far in the capsule is, and so how opaque.
    double presence() const;
    // Whether a toast that was cleared is still on its way out.
    bool leaving() const { return !m_shown && m_move.state() != QAbstractAnimation::Stopped; }
    int token() const { return m_token; }
    // The capsule's way in and out, for tests that step it.
    QVariantAnimation& motion() { return m_move; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void follow();
    void place();
    void schedule(const QuobiWords& toast);

    QPointer<QWidget> m_page;
    QuobiMemory& m_memory;
    Later m_later;
    std::optional<QuobiWords> m_shown;
    NVRunsText* m_label;
    // From 0 to 1 coming in, from 1 to 0 going out.
    QVariantAnimation m_move;
    int m_token = 0;
};

} // namespace nv
