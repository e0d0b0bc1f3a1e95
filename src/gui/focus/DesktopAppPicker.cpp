/*
 * Lists installed applications in a modal dialog and gives back the id of the current row. Both
 * constructors run build() first and then hand entries to setApps(), one of them from a background
 * read, so the dialog can be on screen with an empty list for a while. setApps() keeps the sorted
 * entries in m_apps, and filter() redraws the list from them after each change of the search text.
 * The button, a row's activation and Return in the search field all accept only if chosen() has a
 * value.
 */
#include "gui/focus/DesktopAppPicker.h"

#include "core/base/Async.h"
#include "core/kit/V3Words.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVRootModifier.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/V3Button.h"
#include "gui/kit/V3Theme.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

namespace {

// The entry's id travels with its list item under this role, so chosen() needs no look-up in
// m_apps, whose indexes differ from the rows once a search hides some entries.
constexpr int kIdRole = Qt::UserRole + 1;
constexpr qreal kListRingRadius = 6;

// An empty value gives the theme's generic program icon, and so does a theme name the theme lacks.
// An absolute path is loaded as a file; if no file is there the icon stays empty.
QIcon entryIcon(const QString& icon)
{
    if (icon.isEmpty())
        return QIcon::fromTheme(QStringLiteral("application-x-executable"));
    if (QFileInfo(icon).isAbsolute())
        return QFileInfo(icon).isFile() ? QIcon(icon) : QIcon();
    return QIcon::fromTheme(icon, QIcon::fromTheme(QStringLiteral("application-x-executable")));
}

// Takes the list by value and so filters and sorts its own copy. Entries marked as not shown and
// entries without a name are dropped, and the rest are ordered by the rules of the user's locale
// rather than by character codes.
QList<platform::DesktopApps::Entry> listed(QList<platform::DesktopApps::Entry> apps)
{
    apps.removeIf([](const platform::DesktopApps::Entry& e) { return !e.shown || e.name.isEmpty(); });
    std::sort(apps.begin(), apps.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return apps;
}

} // namespace

DesktopAppPicker::DesktopAppPicker(QWidget* parent) : QDialog(parent)
{
    build();
    inBackground(this, [] { return platform::DesktopApps::installed(); },
                 [this](const QList<platform::DesktopApps::Entry>& apps) { setApps(apps); });
}

DesktopAppPicker::DesktopAppPicker(const QList<platform::DesktopApps::Entry>& apps, QWidget* parent) : QDialog(parent)
{
    build();
    setApps(apps);
}

// Has to run before setApps(), because filter() uses the search field, the list and the button
// made here.
void DesktopAppPicker::build()
{
    setObjectName(QStringLiteral("nv.deep.appPicker"));
    nvRoot(this);
    // The language is taken from the parent because this runs inside the constructor, before
    // choose() puts a theme on the picker itself.
    const V3Words w{v3Lang(parentWidget())};
    setWindowTitle(w.t(QStringLiteral("deep.pickApp.title")));
    setAccessibleName(windowTitle());
    resize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* searchBox = new NVField(QString(), w.t(QStringLiteral("deep.pickApp.search")), std::nullopt, false, this);
    m_search = searchBox->input();
    m_search->setAccessibleName(w.t(QStringLiteral("deep.pickApp.search")));
    // The filter lets the dialog see Up, Down and Return before the line edit does, so the list
    // can be used without leaving the field.
    m_search->installEventFilter(this);
    column->addWidget(searchBox);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(w.t(QStringLiteral("deep.pickApp.title")));
    m_list->setIconSize(QSize(kIcon, kIcon));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is a Tab stop of its own, so it shows the kit's ring like every other.
    new NVFocusRing(m_list, {std::nullopt, 2, kListRingRadius});
    column->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    auto* cancel = new V3Button(w.t(QStringLiteral("common.notNow")), V3ButtonKind::ghost, true, true, this);
    m_choose = new V3Button(w.t(QStringLiteral("deep.addApp")), V3ButtonKind::violet, true, true, this);
    // Stays off until a row is current; from then on filter() and the list's currentItemChanged
    // keep it in step with chosen().
    m_choose->setEnabled(false);
    buttons->addWidget(cancel, 1);
    buttons->addWidget(m_choose, 1);
    column->addLayout(buttons);
    connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(m_choose, &QAbstractButton::clicked, this, [this] {
        if (chosen())
            accept();
    });
    connect(m_search, &QLineEdit::textChanged, this, &DesktopAppPicker::filter);
    connect(m_list, &QListWidget::currentItemChanged, this, [this] { m_choose->setEnabled(chosen().has_value()); });
    connect(m_list, &QListWidget::itemActivated, this, [this] {
        if (chosen())
            accept();
    });
    m_search->setFocus();
}

void DesktopAppPicker::setApps(const QList<platform::DesktopApps::Entry>& apps)
{
    m_apps = listed(apps);
    filter();
}

// Rebuilds all rows from m_apps. The trimmed text is looked for in the name or the id, ignoring
// case: " edit " keeps "Text Editor", and blanks alone keep everything.
void DesktopAppPicker::filter()
{
    const QString needle = m_search->text().trimmed();
    m_list->clear();
    for (const platform::DesktopApps::Entry& e : m_apps) {
        if (!needle.isEmpty() && !e.name.contains(needle, Qt::CaseInsensitive) && !e.id.contains(needle, Qt::CaseInsensitive))
            continue;
        auto* item = new QListWidgetItem(entryIcon(e.icon), e.name, m_list);
        item->setData(kIdRole, e.id);
        item->setToolTip(e.id);
    }
    // The first match becomes current, so Return takes it at once; the row that was current before
    // the rebuild is not restored. With no match there is no current item, and the line below
    // turns the button off.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_choose->setEnabled(chosen().has_value());
}

bool DesktopAppPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            // Stops at both ends: with three rows, Down on row 2 gives 3 and is held at 2. For an
            // empty list the upper bound would be -1, below the lower one, which std::clamp does
            // not allow, hence the std::max.
            const int row = std::clamp(m_list->currentRow() + (key->key() == Qt::Key_Down ? 1 : -1), 0,
                                       std::max(0, m_list->count() - 1));
            m_list->setCurrentRow(row);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return is consumed even when nothing can be picked, so it does not go on to the
            // dialog's own handling of default buttons.
            if (chosen())
                accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reads the current item, which is empty while the list is empty or still loading.
std::optional<QString> DesktopAppPicker::chosen() const
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return std::nullopt;
    return item->data(kIdRole).toString();
}

QStringList DesktopAppPicker::shownNames() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

// Blocks in a nested event loop until the dialog ends. The choice is read while the picker still
// exists, and any ending other than accept gives no value.
std::optional<QString> DesktopAppPicker::choose(QWidget* parent)
{
    DesktopAppPicker picker(parent);
    v3Theme(&picker, QuobiWorld::free);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.chosen();
}

} // namespace nv
