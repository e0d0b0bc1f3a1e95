#include "gui/mascot/MascotSheets.h"

#include "core/protection/GuardState.h"
#include "core/scene/QuobiMemory.h"
#include "gui/mascot/MascotPages.h"
#include "gui/mascot/StoryMomentView.h"
#include "gui/mascot/StoryPageView.h"
#include "gui/mascot/StreakPageView.h"

#include <QDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <memory>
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
    // A page opened from the streak page closes back to it, scrolled where it was.
    std::optional<Back> back;
    if (m_sheet && m_sheet->kind == HeroSheet::Kind::streak) {
        auto* page = qobject_cast<SceneSheet*>(m_window.data());
        back = Back{*m_sheet, page ? page->scroller()->verticalScrollBar()->value() : 0};
    }
    setSheet(std::nullopt);
    m_options.timing.later(kNextSheet, this, [this, next, back] {
        setSheet(next);
        if (m_window)
            m_back = back;
    });
}

void MascotSheets::goBack(const Back& back)
{
    m_options.timing.later(kNextSheet, this, [this, back] {
        setSheet(back.sheet);
        auto* page = qobject_cast<SceneSheet*>(m_window.data());
        if (!page)
            return;
        // The page lays out its rows once it shows: scrolled once they are there.
        QScrollBar* bar = page->scroller()->verticalScrollBar();
        bar->setValue(back.scroll);
        if (bar->value() == back.scroll)
            return;
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(bar, &QScrollBar::rangeChanged, page, [bar, once, wanted = back.scroll](int, int max) {
            if (wanted > max)
                return;
            bar->setValue(wanted);
            QObject::disconnect(*once);
        });
    });
}

QDialog* MascotSheets::make(const HeroSheet& sheet, QWidget* over)
{
    switch (sheet.kind) {
    case HeroSheet::Kind::streak: {
        StreakPageView::Moves moves;
        moves.openStory = [this] { moveTo(HeroSheet::of(HeroSheet::Kind::story)); };
        moves.openPreview = [this] { moveTo(HeroSheet::previewOf(StoryMoment::celebrate(30))); };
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
            auto* view = new StoryMomentView(*sheet.moment, m_state.walletRuns(), [] {}, over, m_options.timing,
                                             m_options.sound);
            if (sheet.preview)
                view->markAsPreview();
            return view;
        }
        return nullptr;
    }
    return nullptr;
}

void MascotSheets::setSheet(std::optional<HeroSheet> sheet)
{
    if (m_window) {
        QDialog* old = m_window;
        m_window = nullptr;
        old->disconnect(this);
        old->close();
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
    m_back.reset();
    connect(dialog, &QDialog::finished, this, [this] {
        m_window = nullptr;
        m_sheet.reset();
        const std::optional<Back> back = std::exchange(m_back, std::nullopt);
        Q_EMIT sheetChanged();
        if (back)
            goBack(*back);
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    Q_EMIT sheetChanged();
    dialog->open();
}

} // namespace nv
