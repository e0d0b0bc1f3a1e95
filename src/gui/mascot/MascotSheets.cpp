/*
 * Runs one sheet at a time over the host's window. setSheet() is the one place that opens or
 * replaces a dialog, and moveTo() goes through it twice, first with nothing and then with the next
 * sheet. m_sheet and m_window are set and cleared together, so a listener to sheetChanged() sees
 * both agree.
 */
#include "gui/mascot/MascotSheets.h"

#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "gui/mascot/MascotPages.h"
#include "gui/mascot/StoryMomentView.h"
#include "gui/mascot/StoryPageView.h"
#include "gui/mascot/StreakPageView.h"

#include <QDialog>
#include <QWidget>

#include <utility>

namespace nv {

MascotSheets::MascotSheets(GuardState& state, QWidget* host, Options options)
    : QObject(host), m_state(state), m_host(host), m_options(std::move(options)),
      m_memory(m_options.memory ? *m_options.memory : QuobiMemory::shared())
{
    m_options.timing = SceneStage::withDefaults(m_options.timing);
}

QDialog* MascotSheets::window() const
{
    return m_window;
}

MascotSheets::FriendsPage MascotSheets::friendsPage() const
{
    if (m_options.friends)
        return m_options.friends;
    // Growth registers its page; looked up when asked, so one wired after the sheets were made still counts.
    if (!MascotPages::has(HeroSheet::Kind::friends))
        return {};
    return [this](QWidget* over) { return MascotPages::make(HeroSheet::Kind::friends, m_state, over); };
}

void MascotSheets::moveTo(HeroSheet next)
{
    setSheet(std::nullopt);
    // The timer is tied to this object, and the sheet is copied into the step because the caller's
    // value is gone by then.
    m_options.timing.later(kNextSheet, this, [this, next] { setSheet(next); });
}

QDialog* MascotSheets::make(const HeroSheet& sheet, QWidget* over)
{
    switch (sheet.kind) {
    case HeroSheet::Kind::streak: {
        StreakPageView::Moves moves;
        moves.openStory = [this] { moveTo(HeroSheet::of(HeroSheet::Kind::story)); };
        moves.openPreview = [this] { moveTo(HeroSheet::momentOf(StoryMoment::celebrate(30))); };
        // Decided when the streak page is made: a friends page registered while it is open gets
        // its button the next time.
        if (friendsPage())
            moves.openFriends = [this] { moveTo(HeroSheet::of(HeroSheet::Kind::friends)); };
        return new StreakPageView(m_state, moves, over, {m_options.timing, &m_memory, m_options.sound});
    }
    case HeroSheet::Kind::story:
        return new StoryPageView(m_state, {}, over, {m_options.timing, &m_memory, m_options.sound});
    case HeroSheet::Kind::friends:
        if (const FriendsPage page = friendsPage())
            return page(over);
        return nullptr;
    case HeroSheet::Kind::moment:
        if (sheet.moment) {
            return new StoryMomentView(*sheet.moment, m_state.walletRuns(), [] {}, over, m_options.timing,
                                       m_options.sound);
        }
        // A moment sheet without its moment makes no dialog, and setSheet() then reports that no
        // sheet is open.
        return nullptr;
    }
    return nullptr;
}

void MascotSheets::setSheet(std::optional<HeroSheet> sheet)
{
    if (m_window) {
        QDialog* old = m_window;
        // Cleared and disconnected before close(), so the old dialog's finished signal cannot
        // reset the state or announce a change in the middle of a replacement.
        m_window = nullptr;
        old->disconnect(this);
        old->close();
        // The streak page's own callbacks lead here through moveTo(), so the dialog must outlive
        // the present call and is deleted later.
        old->deleteLater();
    }
    m_sheet = sheet;
    QDialog* dialog = sheet ? make(*sheet, m_host->window()) : nullptr;
    if (!dialog) {
        m_sheet.reset();
        Q_EMIT sheetChanged();
        return;
    }
    m_window = dialog;
    // Reached when the page closes by itself or by the person; setSheet() cuts this connection
    // before it closes a dialog.
    connect(dialog, &QDialog::finished, this, [this] {
        m_window = nullptr;
        m_sheet.reset();
        Q_EMIT sheetChanged();
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Q_EMIT sheetChanged();
    dialog->open();
}

} // namespace nv
