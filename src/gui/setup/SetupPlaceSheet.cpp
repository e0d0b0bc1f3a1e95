#include "gui/setup/SetupPlaceSheet.h"

#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupCountries.h"
#include "core/setup/NVSetupPlaceText.h"
#include "core/setupdesks/SetupDesk.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVSurfaceBox.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

namespace {
constexpr int kCodeRole = Qt::UserRole;
}

NVSetupPlace SetupPlaceSheet::startPlace(const SetupDesk& desk, const QLocale& locale)
{
    const auto answers = desk.answers();
    const std::optional<NVSetupPlace> stored = answers ? answers->place() : std::nullopt;
    if (stored && stored->country.kind == NVSetupPlace::Country::Kind::code)
        return *stored;
    return NVSetupPlace::device(locale.territory() == QLocale::AnyTerritory ? QString()
                                                                          : QLocale::territoryToCode(locale.territory()));
}

SetupPlaceSheet::SetupPlaceSheet(SetupDesk& desk, const QLocale& locale, QWidget* parent)
    : SetupAboutSheet(makeParts(), QStringLiteral("quobi_22_back_view_horizon"), NVSetupCopy::rowPlace(),
                      std::nullopt, [this] { return !pickerOpen(); }, parent),
      m_desk(desk), m_place(startPlace(desk, locale))
{
    setObjectName(QStringLiteral("nv.setup.placeSheet"));
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    m_placeText = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, true, row);
    line->addWidget(m_placeText, 1);
    m_change = new NVButton(NVSetupCopy::changePlace(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact});
    m_change->setAccessibleName(NVSetupCopy::changePlaceRowSpoken());
    m_change->setObjectName(QStringLiteral("nv.setup.place.change"));
    line->addWidget(m_change, 0, Qt::AlignVCenter);
    content()->addWidget(row);
    connect(m_change, &QAbstractButton::clicked, this, &SetupPlaceSheet::openPicker);

    // The country list, shown in place of nothing until Change is pressed.
    m_picker = new NVSurfaceBox(14);
    auto* column = new QVBoxLayout(m_picker);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(new NVEyebrow(NVSetupCopy::countryPicker()), 0, Qt::AlignLeft);
    m_search = new QLineEdit;
    m_search->setPlaceholderText(NVSetupCopy::search());
    m_search->setAccessibleName(NVSetupCopy::search());
    m_search->setClearButtonEnabled(true);
    column->addWidget(m_search);
    m_list = new QListWidget;
    m_list->setAccessibleName(NVSetupCopy::countryPicker());
    m_list->setFixedHeight(int(kListHeight));
    auto* notSay = new QListWidgetItem(NVSetupCopy::ratherNotSay(), m_list);
    notSay->setData(kCodeRole, QString());
    for (const NVSetupCountries::Country& country : NVSetupCountries::all()) {
        auto* item = new QListWidgetItem(country.name, m_list);
        item->setData(kCodeRole, country.code);
    }
    nvType(m_search, NV::Typography::bodyDesktop);
    nvType(m_list, NV::Typography::bodyDesktop);
    column->addWidget(m_list);
    auto* cancel = new NVButton(NVSetupCopy::cancel(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact});
    column->addWidget(cancel, 0, Qt::AlignRight);
    m_picker->hide();
    content()->addWidget(m_picker);

    connect(m_search, &QLineEdit::textChanged, this, &SetupPlaceSheet::filter);
    connect(m_list, &QListWidget::itemActivated, this, &SetupPlaceSheet::pick);
    connect(m_list, &QListWidget::itemClicked, this, &SetupPlaceSheet::pick);
    connect(cancel, &QAbstractButton::clicked, this, &SetupPlaceSheet::closePicker);
    m_search->installEventFilter(this);
    m_list->installEventFilter(this);
    showPlace();
}

void SetupPlaceSheet::setCountry(const std::optional<QString>& code)
{
    if (code && m_place.country.kind == NVSetupPlace::Country::Kind::code && m_place.country.code == *code)
        return;
    m_place.country = code ? NVSetupPlace::Country::of(*code) : NVSetupPlace::Country::ratherNotSay();
    m_place.region = NVSetupPlace::Region::none();
    showPlace();
}

void SetupPlaceSheet::showPlace()
{
    m_placeText->setText(NVSetupPlaceText::shown(m_place));
    m_placeText->setAccessibleName(NVSetupPlaceText::spoken(m_place));
}

bool SetupPlaceSheet::pickerOpen() const { return !m_picker->isHidden(); }

void SetupPlaceSheet::openPicker()
{
    m_search->clear();
    m_picker->show();
    setMinimumHeight(int(kPickerMinHeight));
    // Start at the chosen country.
    const QString current = m_place.country.kind == NVSetupPlace::Country::Kind::code ? m_place.country.code : QString();
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(kCodeRole).toString() == current) {
            m_list->setCurrentRow(i);
            break;
        }
    m_search->setFocus();
    refit();
}

void SetupPlaceSheet::closePicker()
{
    m_picker->hide();
    setMinimumHeight(0);
    refit();
    // Focus goes back to Change a moment later, once the list is gone.
    QTimer::singleShot(100, m_change, [change = m_change] { change->setFocus(Qt::OtherFocusReason); });
}

void SetupPlaceSheet::filter(const QString& text)
{
    const QString wanted = text.trimmed();
    int first = -1;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        const bool shown = wanted.isEmpty() || item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first < 0)
            first = i;
    }
    if (first >= 0)
        m_list->setCurrentRow(first);
}

void SetupPlaceSheet::pick()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item || item->isHidden())
        return;
    const QString code = item->data(kCodeRole).toString();
    setCountry(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    closePicker();
}

// Return picks and Escape closes the list; the arrows move through it from the search field.
bool SetupPlaceSheet::eventFilter(QObject* watched, QEvent* event)
{
    // The sheet's Return and Escape must not fire while the list is open.
    if (event->type() == QEvent::ShortcutOverride && pickerOpen()) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && pickerOpen()) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pick();
            return true;
        case Qt::Key_Escape:
            closePicker();
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            if (watched == m_search) {
                QCoreApplication::sendEvent(m_list, event);
                return true;
            }
            break;
        default: break;
        }
    }
    return SetupAboutSheet::eventFilter(watched, event);
}

void SetupPlaceSheet::store()
{
    const auto answers = m_desk.answers();
    if (answers && answers->place() == m_place)
        return;
    m_desk.change(m_place, QDateTime::currentDateTime());
}

} // namespace nv
