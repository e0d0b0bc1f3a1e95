/*
 * Shows the title of the chosen value in a labelled box and opens a menu to change it. What is
 * stored is the value; the title is looked up in the options whenever it is needed. A left click
 * in the box, an opening key or an accessible press leads to openMenu, whose items call choose,
 * which goes through setSelection and then emits picked. Painting, clicks and the menu's position
 * share boxRect, which is worked out afresh from the label and the text size.
 */
#include "gui/kit/NVMenuField.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVMenuPlace.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {
TypeSetting labelSetting(const NVViewEnv& env)
{
    return NVTypeModifier{NV::Typography::label}.setting(env.textSize, env.interfaceScript);
}

// Body text at a base size of 16. The size hint, the box height, the painted title and the menu's
// font use this same setting, so a change here moves them together.
TypeSetting valueSetting(const NVViewEnv& env)
{
    NVTextStyle style = NV::Typography::body;
    style.size = 16;
    return NVTypeModifier{style}.setting(env.textSize, env.interfaceScript);
}

bool opensMenu(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_F4: return true;
    default: return false;
    }
}
} // namespace

NVMenuField::NVMenuField(const QString& label, const QList<NVChoice>& options, QWidget* parent)
    : QWidget(parent), m_label(label), m_options(options)
{
    NVAccessible::install();
    setAccessibleName(label);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The ring is given a function, not a rectangle, because the box changes with the field's
    // width and the text size.
    m_ring = new NVFocusRing(this, {NV::Role::focus, 2, QuobiTokens::Radius::field}, [this] { return boxRect(); });
}

// The selection stays even when no new option holds it: the title is then empty, and comes back if
// later options hold the value again.
void NVMenuField::setOptions(const QList<NVChoice>& options)
{
    if (options == m_options)
        return;
    // Read before the list is replaced, since current() searches m_options. The new value is
    // announced only when the shown title differs.
    const QString before = current();
    m_options = options;
    updateGeometry();
    update();
    if (current() != before)
        NVAccessible::valueChanged(this, current());
}

void NVMenuField::setSelection(const QVariant& value)
{
    if (value == m_selection)
        return;
    // Stored before anything is announced, so a listener that reads selection() or current() gets
    // the new value, and one that sets the same value again ends at the check above.
    m_selection = value;
    update();
    NVAccessible::valueChanged(this, current());
    Q_EMIT selectionChanged(value);
}

QString NVMenuField::current() const
{
    const qsizetype i = nvChoiceIndex(m_options, m_selection);
    return i < 0 ? QString() : m_options.at(i).title;
}

qreal NVMenuField::labelHeight(const NVViewEnv& env) const
{
    return m_label.isEmpty() ? 0 : TypeLayout(m_label, labelSetting(env)).size().height();
}

// Measured on fixed letters, so the height stays the same whichever title is shown, even none.
qreal NVMenuField::boxHeight(const NVViewEnv& env) const
{
    // The box grows with large text, never below its own height.
    const qreal text = TypeLayout(QStringLiteral("Ag"), valueSetting(env)).size().height();
    return std::max(kBoxHeight, std::ceil(text + 2 * QuobiTokens::Space::sm));
}

// With a label 18 high the box starts at 18 + 6 = 24; without one it starts at 0, as the spacing
// is dropped too.
QRectF NVMenuField::boxRect() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    const qreal top = m_label.isEmpty() ? 0 : labelHeight(env) + kSpacing;
    return QRectF(0, top, width(), boxHeight(env));
}

// Wide enough for the widest title of all the options, not just the chosen one, so picking another
// does not change the hint.
QSize NVMenuField::sizeHint() const
{
    const NVViewEnv env = NVViewEnv::of(this);
    const TypeSetting value = valueSetting(env);
    qreal widest = 0;
    for (const NVChoice& choice : m_options)
        widest = std::max(widest, TypeLayout(choice.title, value).size().width());
    const qreal chevron = NVIcon::side(kChevron, env.textFactor, true);
    const qreal box = kPadH + widest + QuobiTokens::Space::sm + chevron + kChevronInset;
    const qreal label = m_label.isEmpty() ? 0 : TypeLayout(m_label, labelSetting(env)).size().width();
    const qreal top = m_label.isEmpty() ? 0 : labelHeight(env) + kSpacing;
    return QSizeF(std::ceil(std::max(box, label)), std::ceil(top + boxHeight(env))).toSize();
}

// The width may shrink to 3 * 48 = 144, and paintEvent elides a title that no longer fits: a hint
// of 220 gives 144, one of 120 stays 120. The height does not shrink.
QSize NVMenuField::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    return {std::min(hint.width(), int(kBoxHeight * 3)), hint.height()};
}

void NVMenuField::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const Qt::Alignment align = rtl ? Qt::AlignRight : Qt::AlignLeft;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(env[NVRoleKey::text]);
    if (!m_label.isEmpty())
        TypeLayout(m_label, labelSetting(env), width(), align, layoutDirection()).draw(p, QPointF(0, 0));

    const QRectF box = boxRect();
    NVSurface::box(p, box, QuobiTokens::Radius::field, env[NVRoleKey::surface], env[NVRoleKey::control]);

    // The chevron points down, 16 points from the trailing edge; the title keeps clear of it.
    const qreal side = NVIcon::side(kChevron, env.textFactor, true);
    const qreal chevronX = rtl ? box.left() + kChevronInset : box.right() - kChevronInset - side;
    p.save();
    // The origin moves to the chevron's centre first, so the rotation turns it in place.
    p.translate(chevronX + side / 2, box.center().y());
    p.rotate(90);
    NVIcon::paint(p, NVIconKind::chevron, QRectF(-side / 2, -side / 2, side, side), env[NVRoleKey::text2]);
    p.restore();

    const QString title = current();
    if (title.isEmpty())
        return;
    const TypeSetting setting = valueSetting(env);
    // Takes the same parts off the real width that sizeHint adds up; a very narrow box gives 0
    // rather than a negative room.
    const qreal room = std::max<qreal>(0, box.width() - kPadH - QuobiTokens::Space::sm - side - kChevronInset);
    const QFontMetricsF metrics(setting.font());
    const QString shown = metrics.elidedText(title, Qt::ElideRight, room);
    const TypeLayout text(shown, setting, room, align, layoutDirection());
    const qreal x = rtl ? box.right() - kPadH - room : box.left() + kPadH;
    p.setPen(env[NVRoleKey::text]);
    text.draw(p, QPointF(x, box.center().y() - text.size().height() / 2));
}

void NVMenuField::openMenu()
{
    // One menu at a time. The check sits here because accessiblePress calls this method directly.
    if (m_menu || !isEnabled())
        return;
    const NVViewEnv env = NVViewEnv::of(this);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(m_label);
    // The menu takes the field's colours, so it belongs to the same screen.
    QPalette palette = menu->palette();
    palette.setColor(QPalette::Window, env[NVRoleKey::surface]);
    palette.setColor(QPalette::Base, env[NVRoleKey::surface]);
    palette.setColor(QPalette::WindowText, env[NVRoleKey::text]);
    palette.setColor(QPalette::Text, env[NVRoleKey::text]);
    palette.setColor(QPalette::ButtonText, env[NVRoleKey::text]);
    palette.setColor(QPalette::Highlight, env.resolve(env.palette.soft));
    palette.setColor(QPalette::HighlightedText, env[NVRoleKey::text]);
    menu->setPalette(palette);
    menu->setFont(valueSetting(env).font());
    menu->setMinimumWidth(int(boxRect().width()));

    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const qsizetype chosen = nvChoiceIndex(m_options, m_selection);
    for (qsizetype i = 0; i < m_options.size(); ++i) {
        QAction* action = menu->addAction(m_options.at(i).title);
        action->setCheckable(true);
        action->setChecked(i == chosen);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, i] { choose(i); });
        if (i == chosen)
            menu->setActiveAction(action);
    }
    // A closed menu is deleted later; the field may open a new one at once.
    connect(menu, &QMenu::aboutToHide, this, [this] { m_menu = nullptr; });
    m_menu = menu;
    NVMenuPlace::popup(menu, this, boxRect().toAlignedRect(), int(QuobiTokens::Space::xxs));
}

void NVMenuField::choose(qsizetype index)
{
    // setOptions may have shortened the list while the menu was open, so the index is checked
    // again.
    if (index < 0 || index >= m_options.size())
        return;
    // A copy, since a listener to selectionChanged may replace the options before picked is
    // emitted.
    const QVariant value = m_options.at(index).value;
    setSelection(value);
    Q_EMIT picked(value);
}

void NVMenuField::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && boxRect().contains(event->position())) {
        openMenu();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void NVMenuField::keyPressEvent(QKeyEvent* event)
{
    // Repeats are left out so that a held key does not open the menu again after it closes.
    if (opensMenu(event) && !event->isAutoRepeat()) {
        openMenu();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool NVMenuField::event(QEvent* event)
{
    if (NVScope::isChange(this, event))
        updateGeometry();
    return QWidget::event(event);
}

} // namespace nv
