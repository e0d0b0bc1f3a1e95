/*
 * Stacks a label, a boxed line edit and an optional hint into one form field. The static helpers
 * build the label, the box and the entry's colours, and the constructor joins them: the label is
 * made first because holdInput() takes the entry's accessible name from it. Focus given to the
 * field goes on to the entry, and the entry's text is the only copy kept.
 */
#include "gui/kit/NVField.h"

#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVFieldBox.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVUnsentText.h"
#include "gui/kit/NVWidthHint.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace nv {

NVField::NVField(const QString& label, const QString& prompt, std::optional<QString> hint, bool secure,
                 QWidget* parent)
    : QWidget(parent)
{
    // With a fixed vertical policy the layout gives exactly the height sizeHint() asks for, so
    // that hint has to follow the width at which the hint line wraps.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = nvVStack(kSpacing, {}, this);

    QLabel* title = makeLabel(label, this);
    column->addWidget(title);
    // A field named by its prompt alone (a row with its own button) has no label line.
    title->setVisible(!label.isEmpty());

    m_input = new QLineEdit(this);
    m_input->setFrame(false);
    m_input->setPlaceholderText(prompt);
    m_input->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    m_box = holdInput(this, m_input, title);
    column->addWidget(m_box);
    // Fires for setText() as well as for typing.
    connect(m_input, &QLineEdit::textChanged, this, &NVField::textChanged);

    // Without a hint `m_hint` stays null; an empty string still makes a label.
    if (hint) {
        m_hint = new QLabel(*hint, this);
        m_hint->setTextFormat(Qt::PlainText);
        m_hint->setWordWrap(true);
        nvType(m_hint, sized(NV::Typography::callout, 12));
        nvInk(m_hint, NVRoleKey::text3);
        column->addWidget(m_hint);
    }
    colorInput(m_input, NVViewEnv::of(this));
}

QSize NVField::sizeHint() const { return nvHintAtWidth(this, QWidget::sizeHint()); }

void NVField::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    nvRehintOnWidth(this, event);
}

QString NVField::text() const { return m_input->text(); }

void NVField::setText(const QString& text) { m_input->setText(text); }

void NVField::holdUnsent(std::function<bool()> offered)
{
    // Passes a way to read the text rather than the text itself, so later edits are seen.
    NVUnsentText::hold(this, [this] { return text(); }, std::move(offered));
}

void NVField::markSent(const QString& sent)
{
    NVUnsentText::markSent(this, sent);
}

bool NVField::focused() const { return m_input->hasFocus(); }

int NVField::promptWidth() const
{
    // The entry keeps a few pixels on either side of its text for the cursor.
    constexpr int kEntryMargins = 6;
    // A prompt 120 pixels wide in an entry without margins of its own needs 120 + 6 + 2 * 14 =
    // 154.
    const QMargins text = m_input->textMargins() + m_input->contentsMargins();
    return int(std::ceil(m_input->fontMetrics().horizontalAdvance(m_input->placeholderText()))) + kEntryMargins
           + text.left() + text.right() + int(2 * kPadH);
}

void NVField::paintBox(QPainter& p, const QRectF& rect, bool focused, const NVViewEnv& env)
{
    const QColor line = focused ? env.resolve(env.palette.accent) : env[NVRoleKey::hairline];
    NVSurface::box(p, rect, QuobiTokens::Radius::field, env[NVRoleKey::surface], line);
}

NVFieldBox* NVField::holdInput(QWidget* field, QWidget* input, QLabel* title)
{
    auto* box = new NVFieldBox(field);
    box->setMinimumHeight(int(kMinHeight));
    auto* inside = nvHStack(0, {kPadH, kPadV, kPadH, kPadV}, box);
    input->setParent(box);
    box->setInput(input);
    input->setAttribute(Qt::WA_TranslucentBackground);
    input->setAccessibleName(title->text());
    nvType(input, sized(NV::Typography::body, 16));
    inside->addWidget(input);
    title->setBuddy(input);
    // setFocus() on the whole field puts the cursor in the entry.
    field->setFocusProxy(input);
    // The box shows where typing goes, so its ring shows for focus from a click too.
    new NVFocusRing(box, {std::nullopt, 2, QuobiTokens::Radius::field, true}, {}, input);
    return box;
}

QLabel* NVField::makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    nvType(label, NV::Typography::label);
    nvInk(label, NVRoleKey::text);
    return label;
}

void NVField::colorInput(QWidget* input, const NVViewEnv& env)
{
    // Starts from the entry's present palette, so roles not set here keep their colours.
    QPalette pal = input->palette();
    pal.setColor(QPalette::Text, env[NVRoleKey::text]);
    pal.setColor(QPalette::PlaceholderText, env[NVRoleKey::text3]);
    // The box paints the ground; an opaque base would cover it with a rectangle.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Highlight, env.resolve(env.palette.soft));
    pal.setColor(QPalette::HighlightedText, env[NVRoleKey::text]);
    input->setPalette(pal);
}

bool NVField::event(QEvent* e)
{
    // The palette holds colours already resolved for one look, so they are worked out again when
    // the scope changes, and on show in case it changed before.
    if (NVScope::isChange(this, e) || e->type() == QEvent::Show)
        colorInput(m_input, NVViewEnv::of(this));
    return QWidget::event(e);
}

} // namespace nv
