/*
 * Builds a labelled multi-line entry: a caption above a painted box that holds a frameless plain
 * text editor. The editor takes the focus through a proxy and its edits go out again as
 * textChanged. The box draws the focused look, so an event filter on the editor tells it when to
 * repaint.
 */
#include "gui/support/FeedbackTextArea.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

namespace nv {

namespace {

class AreaBox : public QWidget {
public:
    using QWidget::QWidget;
    // Null until the constructor sets it, which is why paintEvent tests it first.
    QPlainTextEdit* editor = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        NVField::paintBox(p, rect(), editor && editor->hasFocus(), NVViewEnv::of(this));
    }
};

} // namespace

FeedbackTextArea::FeedbackTextArea(const QString& label, QWidget* parent)
    : QWidget(parent)
{
    auto* column = nvVStack(NVField::kSpacing, {}, this);
    m_label = NVField::makeLabel(label, this);
    column->addWidget(m_label);

    auto* box = new AreaBox(this);
    box->setAttribute(Qt::WA_TranslucentBackground);
    m_box = box;
    auto* inside = nvVStack(0, {10, 8, 10, 8}, box);
    m_editor = new QPlainTextEdit(box);
    box->editor = m_editor;
    m_editor->setFrameShape(QFrame::NoFrame);
    // An opaque viewport would cover the box painted behind the editor.
    m_editor->viewport()->setAutoFillBackground(false);
    // Tab moves on to the next field instead of typing a tab character.
    m_editor->setTabChangesFocus(true);
    m_editor->setFixedHeight(kMinEditorHeight);
    m_editor->setAccessibleName(label);
    NVTextStyle style = NV::Typography::body;
    style.size = 16;
    nvType(m_editor, style);
    inside->addWidget(m_editor);
    column->addWidget(box);
    m_label->setBuddy(m_editor);
    setFocusProxy(m_editor);
    m_editor->installEventFilter(this);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &FeedbackTextArea::textChanged);
    NVField::colorInput(m_editor, NVViewEnv::of(this));
}

void FeedbackTextArea::setLabel(const QString& label)
{
    m_label->setText(label);
    m_editor->setAccessibleName(label);
}

QString FeedbackTextArea::text() const
{
    return m_editor->toPlainText();
}

bool FeedbackTextArea::event(QEvent* e)
{
    // The input colours are set on the editor rather than looked up at each paint, so they are
    // applied again when the scope changes or the widget is shown.
    if (NVScope::isChange(this, e) || e->type() == QEvent::Show)
        NVField::colorInput(m_editor, NVViewEnv::of(this));
    return QWidget::event(e);
}

bool FeedbackTextArea::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: it still goes on to the editor, which needs it for its cursor.
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_box->update();
    return QWidget::eventFilter(watched, event);
}

} // namespace nv
