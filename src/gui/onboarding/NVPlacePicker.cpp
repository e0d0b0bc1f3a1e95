/*
 * Builds a card with a search field and a list, filled once in the constructor with countries or
 * with one country's regions, as the route says. Typing runs filter, which hides rows but never
 * removes them; Return or an activated row leads to chooseCurrent, which reports through the
 * Actions callbacks. Key presses in the field and in the list pass through eventFilter first, so
 * both answer alike. The picker does not close itself: whoever supplies the callbacks has to take
 * it away.
 */
#include "gui/onboarding/NVPlacePicker.h"

#include "core/onboarding/AboutYouDesk.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupCountries.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

namespace nv {

namespace {
// What a row stands for travels in these two roles. filter matches on the name role, and
// chooseCurrent takes an empty code to mean that no place was given.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
} // namespace

NVPlacePicker::NVPlacePicker(const NVPlacePickerRoute& route, const NVSetupPlace& current, Actions actions,
                             QWidget* parent)
    : QWidget(parent), m_route(route), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("nv.setup.placePicker"));
    setAttribute(Qt::WA_StyledBackground, false);
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::plain, kPadding, kRadius, false, this);
    m_panel = card;
    card->setFixedWidth(int(kWidth));
    outer->addStretch(1);
    nvAdd(outer, card, Qt::AlignHCenter);
    outer->addStretch(1);

    const bool regions = route.kind == NVPlacePickerRoute::Kind::region;
    auto* title = NVDisplayText::productLabel(NV::Typography::headline, NVRoleKey::text, true, card);
    title->setText(regions ? NVSetupCopy::regionPicker() : NVSetupCopy::countryPicker());
    title->setAccessibleDescription(QStringLiteral("heading"));
    card->content()->setSpacing(int(kSpacing));
    card->content()->addWidget(title);

    m_search = new QLineEdit(card);
    m_search->setObjectName(QStringLiteral("nv.setup.placeSearch"));
    m_search->setPlaceholderText(NVSetupCopy::search());
    m_search->setAccessibleName(NVSetupCopy::search());
    m_search->setClearButtonEnabled(true);
    nvType(m_search, NV::Typography::bodyDesktop);
    card->content()->addWidget(m_search);

    m_list = new QListWidget(card);
    m_list->setObjectName(QStringLiteral("nv.setup.placeList"));
    m_list->setAccessibleName(title->text());
    m_list->setFixedHeight(int(kListHeight));
    nvType(m_list, NV::Typography::bodyDesktop);
    // Added first so that it is row 0, the fallback selection below. It gets no kCodeRole, which
    // reads back as an empty string.
    auto* none = new QListWidgetItem(NVSetupCopy::ratherNotSay(), m_list);
    none->setData(kNameRole, none->text());
    if (regions) {
        for (const NVSetupPlace::Region& r : AboutYouDesk::shared().regions(route.country)) {
            auto* item = new QListWidgetItem(r.name, m_list);
            item->setData(kCodeRole, r.code);
            item->setData(kNameRole, r.name);
        }
    } else {
        for (const NVSetupCountries::Country& c : NVSetupCountries::all()) {
            auto* item = new QListWidgetItem(c.name, m_list);
            item->setData(kCodeRole, c.code);
            item->setData(kNameRole, c.name);
            // Only a current country held as a code can match a row here. The region branch makes
            // no such comparison, so a region list opens on row 0.
            if (current.country.kind == NVSetupPlace::Country::Kind::code && current.country.code == c.code)
                m_list->setCurrentItem(item);
        }
    }
    if (!m_list->currentItem())
        m_list->setCurrentRow(0);
    card->content()->addWidget(m_list);

    auto* buttons = nvHStack(kSpacing);
    // Back appears only in a region list whose route has fromCountry set; a country list has
    // Cancel alone.
    if (regions && route.fromCountry) {
        auto* back = new NVButton(NVSetupCopy::back(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, card);
        // The callbacks may be left empty, so they are tested before each call; calling an empty
        // std::function would throw.
        connect(back, &QAbstractButton::clicked, this, [this] {
            if (m_actions.back)
                m_actions.back();
        });
        buttons->addWidget(back);
    }
    auto* cancel = new NVButton(NVSetupCopy::cancel(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, card);
    cancel->setObjectName(QStringLiteral("nv.setup.placeCancel"));
    connect(cancel, &QAbstractButton::clicked, this, [this] {
        if (m_actions.cancel)
            m_actions.cancel();
    });
    buttons->addWidget(cancel);
    card->content()->addLayout(buttons);

    // The field's clear button also changes the text, so it brings the hidden rows back through
    // the same path.
    connect(m_search, &QLineEdit::textChanged, this, &NVPlacePicker::filter);
    // Return and Enter are consumed by eventFilter before the list sees them, so one press does
    // not choose twice.
    connect(m_list, &QListWidget::itemActivated, this, [this] { chooseCurrent(); });
    // Keys go to whichever of the two has the focus, hence a filter on both.
    m_search->installEventFilter(this);
    m_list->installEventFilter(this);
    m_search->setFocus(Qt::OtherFocusReason);
}

void NVPlacePicker::filter(const QString& text)
{
    const QString needle = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        // The match may fall anywhere in the name: " LAND " is trimmed and finds both "Iceland"
        // and "Finland". The first row is tested by its own words like the others, so it can be
        // hidden too.
        const bool shown = needle.isEmpty() || item->data(kNameRole).toString().contains(needle, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // A selection that still shows is kept; a hidden one moves to the first visible row, so Return
    // picks something on show. With no match the current row stays selected but hidden, and
    // chooseCurrent refuses it.
    if (first && (!m_list->currentItem() || m_list->currentItem()->isHidden()))
        m_list->setCurrentItem(first);
}

void NVPlacePicker::chooseCurrent()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item || item->isHidden())
        return;
    const QString code = item->data(kCodeRole).toString();
    if (m_route.kind == NVPlacePickerRoute::Kind::region) {
        // The route's country goes along with the region, even when the region is empty, so the
        // receiver knows which country the answer belongs to.
        if (m_actions.chooseRegion)
            m_actions.chooseRegion(code.isEmpty() ? std::nullopt
                                                  : std::optional(NVSetupPlace::Region::of(code, item->text())),
                                   m_route.country);
        return;
    }
    if (m_actions.chooseCountry)
        m_actions.chooseCountry(code.isEmpty() ? std::nullopt : std::optional(code));
}

// Returning true ends the key press here, before the field, the list or a parent can act on it.
// Escape is consumed even when there is no cancel callback.
bool NVPlacePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            if (m_actions.cancel)
                m_actions.cancel();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseCurrent();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Arrows typed in the search field are handed to the list, so the selection moves
            // while the focus stays in the field. The sent event passes through this filter again
            // with the list as watched, takes the break below and reaches the list's own handling.
            if (watched == m_search) {
                QApplication::sendEvent(m_list, event);
                return true;
            }
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NVPlacePicker::paintEvent(QPaintEvent*)
{
    // The scrim covers the whole widget, with the card on top as a child. Its colour is resolved
    // at each paint, not stored.
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter(this).fillRect(rect(), env.resolve(env.palette.scrim));
}

} // namespace nv
