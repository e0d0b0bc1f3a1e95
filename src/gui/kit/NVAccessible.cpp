/*
 * Connects custom-drawn widgets to Qt's accessibility system. Once install has registered the
 * factory, Qt asks it for an interface: a widget that is an NVAccessibleSource gets one that
 * forwards to the source, a widget marked as a heading gets a heading, and others are left to Qt.
 * A source can also describe drawn parts, which appear as children although no widget stands
 * behind them. The functions at the end mark headings and announce changed values and check
 * states.
 */
#include "gui/kit/NVAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

namespace nv {
namespace {

// One drawn part of a source; it lives as long as the source's interface.
class PartInterface : public QAccessibleInterface {
public:
    // The pointers are borrowed. The owner deletes its part interfaces in its destructor, so they
    // do not outlive it.
    PartInterface(QAccessibleInterface* owner, QWidget* widget, NVAccessibleSource* source, int index)
        : m_owner(owner), m_widget(widget), m_source(source), m_index(index)
    {
    }

    // The owner is asked first, so the source is not touched once its widget is gone. The index is
    // checked against the current list: if the source shrinks to 3 parts, the interface with index
    // 3 turns invalid.
    bool isValid() const override { return m_owner->isValid() && m_index < m_source->accessibleParts().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_owner->window(); }
    QAccessibleInterface* parent() const override { return m_owner; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? part().name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // Part rectangles are in the widget's coordinates, while accessibility wants screen
        // coordinates; only the corner needs mapping.
        const QRect r = part().rect;
        return {m_widget->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return m_source->accessiblePartRole(); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_widget->isVisible();
        return s;
    }

private:
    NVAccessibleSource::DrawnPart part() const { return m_source->accessibleParts().at(m_index); }

    QAccessibleInterface* m_owner;
    QWidget* m_widget;
    NVAccessibleSource* m_source;
    int m_index;
};

// Answers for the widget by asking the source at each call, so most answers follow its present
// state. For children the order is fixed: a leaf has none, drawn parts replace child widgets, and
// without parts the child widgets count as usual.
class SourceInterface : public QAccessibleWidget {
public:
    SourceInterface(QWidget* widget, NVAccessibleSource* source)
        : QAccessibleWidget(widget, source->accessibleRole()), m_source(source)
    {
    }

    ~SourceInterface() override
    {
        // Registered interfaces belong to Qt's cache, so they are removed by id rather than
        // deleted directly.
        for (const QAccessible::Id id : std::as_const(m_partIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override { return m_source->accessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return m_source->accessibleValue();
        const QString own = QAccessibleWidget::text(t);
        // A name set on the widget wins; the source's shown name only fills the gap.
        if (t == QAccessible::Name && own.isEmpty())
            return m_source->accessibleShownName();
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Runs after Qt's own state has been filled in, so the source can add to it or override
        // it.
        m_source->addAccessibleState(s);
        return s;
    }

    int childCount() const override
    {
        if (m_source->accessibleLeaf())
            return 0;
        const qsizetype parts = m_source->accessibleParts().size();
        return parts > 0 ? int(parts) : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        if (m_source->accessibleLeaf())
            return nullptr;
        const qsizetype parts = m_source->accessibleParts().size();
        if (parts == 0)
            return QAccessibleWidget::child(index);
        if (index < 0 || index >= parts)
            return nullptr;
        // Fills the list up to the requested index, so that a position in it equals the part's
        // index. Asking for child 2 first creates 0, 1 and 2; later calls return the same
        // interfaces.
        while (m_partIds.size() <= index)
            m_partIds.append(QAccessible::registerAccessibleInterface(new PartInterface(
                const_cast<SourceInterface*>(this), widget(), m_source, int(m_partIds.size()))));
        return QAccessible::accessibleInterface(m_partIds.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (m_source->accessibleLeaf())
            return -1;
        if (m_source->accessibleParts().isEmpty())
            return QAccessibleWidget::indexOfChild(child);
        // Searching the parts made so far is enough, because child is the only place that makes
        // them.
        for (int i = 0; i < m_partIds.size(); ++i)
            if (QAccessible::accessibleInterface(m_partIds.at(i)) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (m_source->accessibleParts().isEmpty() || m_source->accessibleLeaf())
            return QAccessibleWidget::childAt(x, y);
        // Where parts overlap, the first in the source's order wins.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y))
                return part;
        return nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (!widget()->isEnabled())
            return names;
        // The source's actions come before Qt's, and press goes in front of both. A disabled
        // widget has already returned with only Qt's list.
        names = m_source->accessibleActions() + names;
        if (m_source->accessiblePressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // The conditions from actionNames are tested again, since the widget may have changed
        // after its actions were listed. Anything not handled here goes to Qt.
        if (widget()->isEnabled()) {
            if (name == pressAction() && m_source->accessiblePressable()) {
                m_source->accessiblePress();
                return;
            }
            if (m_source->accessibleActions().contains(name)) {
                m_source->accessibleAct(name);
                return;
            }
        }
        QAccessibleWidget::doAction(name);
    }

private:
    NVAccessibleSource* m_source;
    // The drawn parts' interfaces, made when first asked for.
    mutable QList<QAccessible::Id> m_partIds;
};

constexpr char kHeading[] = "nvHeading";

class HeadingInterface : public QAccessibleWidget {
public:
    explicit HeadingInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Heading) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !own.isEmpty())
            return own;
        const auto* label = qobject_cast<const QLabel*>(widget());
        if (!label)
            return own;
        // Markup must not be read aloud: a rich label of <b>Setup</b> gives the name Setup. With
        // automatic format, Qt's own guess decides whether the text counts as rich.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    // Asked for the most derived class first, so a source answers before Qt's own guess.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* source = dynamic_cast<NVAccessibleSource*>(object))
        return new SourceInterface(widget, source);
    // Null lets Qt go on to its other factories. The source test comes first, so a source marked
    // as a heading still answers as a source.
    return widget->property(kHeading).toBool() ? new HeadingInterface(widget) : nullptr;
}

} // namespace

namespace NVAccessible {

void install()
{
    // The static initializer runs once, so widgets can call install from their constructors
    // without registering the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void markHeading(QWidget* widget)
{
    install();
    // Set before the query below, because a query with nothing cached makes the interface through
    // the factory, which has to find the mark already there.
    widget->setProperty(kHeading, true);
    // A screen reader may have asked about it already (setting a text tells it): that answer goes.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget); known && known->role() != QAccessible::Heading)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

void valueChanged(QWidget* widget, const QVariant& value)
{
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

void checkedChanged(QWidget* widget)
{
    QAccessible::State changed;
    // In this event the bit says that the checked state changed, not that it is now on.
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace NVAccessible
} // namespace nv
