#include "gui/money/BuyingControlsSection.h"

#include "core/wallet/BuyingGuardDesk.h"
#include "core/wallet/BuyingWords.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVSettingsRow.h"
#include "gui/kit/NVSettingsSection.h"
#include "gui/kit/NVRowSwitch.h"
#include "gui/kit/NVShowInPlace.h"

#include <QVBoxLayout>

namespace nv {

namespace {

struct RowWords {
    const char* id;
    QString title;
    QString sub;
    std::function<QString(const QDateTime&)> pending;
    QString keep;
    const char* icon;
};

} // namespace

BuyingControlsSection::BuyingControlsSection(BuyingGuardDesk& desk, QWidget* parent)
    : QWidget(parent)
    , m_desk(desk)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&m_desk, &BuyingGuardDesk::changed, this, &BuyingControlsSection::follow);
    rebuild();
}

void BuyingControlsSection::follow()
{
    if (m_desk.info() != m_shown || !m_section)
        rebuild();
    if (m_section)
        m_section->setEnabled(!m_desk.busy());
}

void BuyingControlsSection::rebuild()
{
    // Rows are made afresh from each record: a pending change swaps the
    // switch for its button and the sub-line for its date.
    const bool hadFocus = m_section && m_section->isAncestorOf(focusWidget());
    QString focusedRow;
    if (hadFocus)
        for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget())
            if (w->objectName().startsWith(u"nv.settings.buying."))
                focusedRow = w->objectName();
    // The old rows may be inside their own click: they go once it is over.
    if (m_section) {
        m_section->hide();
        layout()->removeWidget(m_section);
        m_section->deleteLater();
        m_section = nullptr;
    }

    const auto& info = m_desk.info();
    m_shown = info;
    // Made before its page holds it, it shows with the page, never as a window.
    nvShowInPlace(this, info.has_value());
    if (!info)
        return;

    m_section = new NVSettingsSection(BuyingWords::title(), true, this);
    layout()->addWidget(m_section);

    // Keyboard focus stays on the row it was on.
    QWidget* refocus = nullptr;
    const auto addRow = [&](const RowWords& words, bool on, const std::optional<QDateTime>& pendingAt, bool divider,
                            std::function<void(bool)> flip, std::function<void()> keep) {
        const QString& title = words.title;
        QWidget* trailing;
        std::optional<QString> sub;
        if (pendingAt) {
            sub = words.pending(*pendingAt);
            auto* button = new NVButton(words.keep,
                                        {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false});
            connect(button, &QAbstractButton::clicked, this, keep);
            trailing = button;
        } else {
            sub = words.sub;
            auto* toggle = new NVRowSwitch(title, on);
            // The switch shows the record, not the flip: the desk's answer redraws it.
            connect(toggle, &QAbstractButton::clicked, this, [toggle, on, flip] {
                toggle->setChecked(on);
                flip(!on);
            });
            trailing = toggle;
        }
        auto* row = new NVSettingsRow(title, sub, divider, QString::fromLatin1(words.icon), trailing);
        row->setObjectName(QString::fromLatin1(words.id));
        m_section->addRow(row);
        if (row->objectName() == focusedRow)
            refocus = trailing;
    };
    BuyingGuardDesk& desk = m_desk;
    const RowWords off{"nv.settings.buying.off", BuyingWords::offTitle(), BuyingWords::offSub(), BuyingWords::backOn,
                       BuyingWords::keepOff(), "cart.badge.minus"};
    const RowWords os{"nv.settings.buying.os", BuyingWords::osTitle(), BuyingWords::osSub(), BuyingWords::osStops,
                      BuyingWords::keepAsking(), "touchid"};
    addRow(off, info->buyingOff, info->buyingOnAt, true,
           [&desk](bool off) { desk.change(off, std::nullopt); }, [&desk] { desk.change(true, std::nullopt); });
    addRow(os, info->osAuth, info->osAuthOffAt, false,
           [&desk](bool os) { desk.change(std::nullopt, os); }, [&desk] { desk.change(std::nullopt, true); });
    m_section->setEnabled(!m_desk.busy());
    if (refocus)
        refocus->setFocus(Qt::OtherFocusReason);
}

} // namespace nv
