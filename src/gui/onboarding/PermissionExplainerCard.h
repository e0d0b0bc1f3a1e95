// The card the Today page shows once the engine is installed while the
// notification question is open or was answered in this run: what the
// notifications and the login item are for, a link to the how-it-works page,
// and either the two answers (Not now, Allow notifications) or the done
// line. It holds no state of its own: it follows the permission desk, and
// draws its texts again when the language changes. This desktop never asks
// anything, so the desk never waits for an answer and the card has no
// waiting state.
#pragma once

#include "gui/kit/NVAccessible.h"

#include <QWidget>

class QLabel;

namespace nv {

class NVButton;
class NVTextLink;
class PermissionDesk;

class PermissionExplainerCard : public QWidget, public NVAccessibleSource {
    Q_OBJECT
public:
    static constexpr qreal kPadding = 16, kRadius = 14, kSpacing = 12, kBlockSpacing = 4;
    static constexpr qreal kButtonSpacing = 8, kLinkSize = 12, kMinButtonHeight = 44;

    explicit PermissionExplainerCard(PermissionDesk& desk, QWidget* parent = nullptr);

    NVButton* notNowButton() const { return m_notNow; }
    NVButton* allowButton() const { return m_allow; }
    QLabel* doneLine() const { return m_done; }
    NVTextLink* link() const { return m_link; }
    // The explainer blocks, in the order they show.
    QList<QWidget*> blocks() const { return m_blocks; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    // Shows the buttons or the done line, as the desk says.
    void follow();
    // Keeps the card at least as tall as its wrapped lines at its width.
    void holdWrappedHeight();

    PermissionDesk& m_desk;
    QWidget* m_body = nullptr;
    QList<QWidget*> m_blocks;
    NVTextLink* m_link = nullptr;
    QWidget* m_buttons = nullptr;
    NVButton* m_notNow = nullptr;
    NVButton* m_allow = nullptr;
    QLabel* m_done = nullptr;
};

} // namespace nv
