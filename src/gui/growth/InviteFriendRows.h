// The invitation section of the settings' account page: under its heading,
// the row with its line from the server, the link as selectable text, and
// Share (a prefilled mail, since desktops have no share menu) and Copy.
// Before an invitation is at hand, one row says why: not signed in, asking,
// or the failure.
#pragma once

#include "core/growth/NVInviteInfo.h"
#include "gui/growth/GrowthRebuild.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace nv {

class InviteDesk;
class NVButton;

class InviteFriendRows : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kLinkSize = 14, kButtonsGap = 12, kButtonsMax = 420, kButtonsPad = 12;

    InviteFriendRows(bool signedIn, InviteDesk& desk, QWidget* parent = nullptr);

    void setSignedIn(bool signedIn);
    NVButton* shareButton() const;
    NVButton* copyButton() const;
    QLabel* linkLabel() const;
    // The one row's line while no invitation is at hand.
    QString waitingLine() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the rows show: the invitation, else the one row's line.
    struct Shown {
        std::optional<NVInviteInfo> info;
        QString waiting;
        bool operator==(const Shown&) const = default;
    };
    Shown shownNow() const;
    void follow(bool force = false);
    void build(const Shown& shown);

    bool m_signedIn;
    InviteDesk& m_desk;
    QVBoxLayout* m_rows;
    GrowthRebuild<Shown> m_rebuild;
};

} // namespace nv
