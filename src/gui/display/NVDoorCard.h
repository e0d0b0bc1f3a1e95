// One door of a closed area as a card: its badge (3 for the now door, 2 for
// the later one), its name and rule, and a footer pill that says what state
// the door is in. Only an available door can be pressed (click or Space);
// every other one redraws each second so its countdown moves.
#pragma once

#include "core/display/NVDoorStatus.h"
#include "core/kit/NVStateGlyphKind.h"
#include "gui/design/TypeSetting.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QTimer>

#include <functional>
#include <optional>

namespace nv {

class NVFocusRing;

class NVDoorCard : public QAbstractButton {
    Q_OBJECT
public:
    NVDoorCard(NVDoorKind kind, NVDoorStatus status, QString verb = QStringLiteral("Click"),
               std::function<void()> onOpen = {}, std::optional<qint64> left = {}, bool compact = false,
               QWidget* parent = nullptr);

    void setStatus(NVDoorStatus status);
    const NVDoorStatus& status() const { return m_status; }
    bool pressable() const { return m_status.kind == NVDoorStatus::Kind::available; }

    // What the card shows, at a moment.
    QString name() const;
    QString rule() const;
    QString footerText(const QDateTime& now) const;
    bool dashed() const;
    double opacity() const;
    NVStateGlyphKind footerGlyph() const;
    QString hint() const;
    // The badge's numeral and the footer pill's text are the skin's type, set
    // in the chosen language's letters.
    TypeSetting badgeSetting() const;
    TypeSetting pillSetting() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    struct Layout;
    Layout layoutFor(qreal width, const QDateTime& now) const;
    void refresh();

    NVDoorKind m_kind;
    NVDoorStatus m_status;
    QString m_verb;
    std::function<void()> m_onOpen;
    std::optional<qint64> m_left;
    bool m_compact;
    QTimer m_tick;
    NVFocusRing* m_ring = nullptr;
};

} // namespace nv
