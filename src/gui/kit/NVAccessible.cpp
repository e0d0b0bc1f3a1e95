#include "gui/kit/NVAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

namespace nv {
namespace {

class SourceInterface : public QAccessibleWidget {
public:
    SourceInterface(QWidget* widget, NVAccessibleSource* source)
        : QAccessibleWidget(widget, source->accessibleRole()), m_source(source)
    {
    }

    QAccessible::Role role() const override { return m_source->accessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return m_source->accessibleValue();
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return m_source->accessibleShownName();
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        m_source->addAccessibleState(s);
        return s;
    }

    int childCount() const override { return m_source->accessibleLeaf() ? 0 : QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        return m_source->accessibleLeaf() ? nullptr : QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return m_source->accessibleLeaf() ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (m_source->accessiblePressable() && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && m_source->accessiblePressable() && widget()->isEnabled()) {
            m_source->accessiblePress();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    NVAccessibleSource* m_source;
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
    return widget->property(kHeading).toBool() ? new HeadingInterface(widget) : nullptr;
}

} // namespace

namespace NVAccessible {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void markHeading(QWidget* widget)
{
    install();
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
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace NVAccessible
} // namespace nv
