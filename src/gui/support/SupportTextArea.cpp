/*
 * Combines a label, a boxed multi-line editor and an optional hint into one field. The editor
 * holds the text and the focus, and its textChanged signal is passed on as the area's own. Owners
 * can write their stored text back through setText() on each update, because equal text is
 * ignored.
 */
#include "gui/support/SupportTextArea.h"

#include "gui/design/NVColors.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFieldBox.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVUnsentText.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace nv {

SupportTextArea::SupportTextArea(const QString& label, const std::optional<QString>& hint, QWidget* parent)
    : SupportTextArea(label, hint, kMinEditorHeight, parent)
{
}

SupportTextArea::SupportTextArea(const QString& label, const std::optional<QString>& hint, int minHeight,
                                 QWidget* parent)
    : QWidget(parent)
{
    auto* column = nvVStack(NVField::kSpacing, {}, this);
    m_label = NVField::makeLabel(label, this);
    column->addWidget(m_label);

    auto* box = new NVFieldBox(this);
    m_box = box;
    auto* inside = nvVStack(0, {10, 8, 10, 8}, box);
    m_editor = new QPlainTextEdit(box);
    box->setInput(m_editor);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->viewport()->setAutoFillBackground(false);
    // Tab moves on to the next control instead of typing a tab character, so the keyboard can
    // leave the box.
    m_editor->setTabChangesFocus(true);
    m_editor->setFixedHeight(minHeight);
    m_editor->setObjectName(QStringLiteral("nv.support.text"));
    m_editor->setAccessibleName(label);
    NVTextStyle style = NV::Typography::body;
    style.size = 16;
    nvType(m_editor, style);
    inside->addWidget(m_editor);
    column->addWidget(box);

    m_hint = new QLabel(this);
    m_hint->setTextFormat(Qt::PlainText);
    m_hint->setWordWrap(true);
    NVTextStyle small = NV::Typography::callout;
    small.size = 12;
    nvType(m_hint, small);
    nvInk(m_hint, NVRoleKey::text3);
    column->addWidget(m_hint);
    setHint(hint);

    m_label->setBuddy(m_editor);
    // Focus given to the area lands in the editor, so callers can use setFocus() on the area
    // itself.
    setFocusProxy(m_editor);
    // Around the box while typing goes there, however the focus came; drawn beside this area, so nothing clips it.
    new NVFocusRing(this, {NV::Role::focus, 2, 8, true}, [this] { return QRectF(m_box->geometry()); }, m_editor);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &SupportTextArea::textChanged);
    NVField::colorInput(m_editor, NVViewEnv::of(this));
    // What the person wrote here and has not sent keeps a quit from losing it unasked.
    NVUnsentText::hold(this, [this] { return text(); });
}

void SupportTextArea::markSent(const QString& sent)
{
    NVUnsentText::markSent(this, sent);
}

void SupportTextArea::setLabel(const QString& label)
{
    m_label->setText(label);
    m_editor->setAccessibleName(label);
}

// Also used by the constructor. Without a hint the line is hidden and the editor's spoken
// description is emptied, so no old hint lingers.
void SupportTextArea::setHint(const std::optional<QString>& hint)
{
    m_hint->setVisible(hint.has_value());
    m_hint->setText(hint.value_or(QString()));
    m_editor->setAccessibleDescription(hint.value_or(QString()));
}

QString SupportTextArea::text() const
{
    return m_editor->toPlainText();
}

void SupportTextArea::setText(const QString& text)
{
    // Setting the text again would move the cursor to the start, drop the undo history and emit
    // textChanged, which can loop when the owner answers that signal by writing the text back.
    if (m_editor->toPlainText() != text)
        m_editor->setPlainText(text);
}

bool SupportTextArea::event(QEvent* e)
{
    // The constructor coloured the editor for its surroundings at that moment; this renews the
    // colours when those change and on each showing.
    if (NVScope::isChange(this, e) || e->type() == QEvent::Show)
        NVField::colorInput(m_editor, NVViewEnv::of(this));
    return QWidget::event(e);
}

} // namespace nv
