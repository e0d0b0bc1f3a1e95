/*
 * Takes a short code in a single entry laid, almost invisible, over a row of painted boxes. Typed
 * text runs from the entry through take and filtered into store, which writes the kept text back,
 * repaints the boxes and emits codeChanged; setCode enters at store. The boxes hold no text of
 * their own: at each paint they ask the field for its code, its caret box and the box positions.
 */
#include "gui/kit/NVOTPField.h"

#include "core/base/TextCut.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace nv {

namespace {

constexpr qreal kInputOpacity = 0.02;

// The entry under the boxes; a screen reader hears its digits one by one.
class CodeInput : public QLineEdit, public NVAccessibleSource {
public:
    explicit CodeInput(QWidget* parent)
        : QLineEdit(parent)
    {
        NVAccessible::install();
    }
    QAccessible::Role accessibleRole() const override { return QAccessible::EditableText; }
    QString accessibleValue() const override
    {
        // Fixed and not translated, as the platform's own entries say it.
        if (text().isEmpty())
            return QStringLiteral("empty");
        QStringList characters;
        // Split by code point, so a character that takes two UTF-16 units stays whole; 407 is read
        // as "4 0 7".
        for (const char32_t c : text().toUcs4())
            characters << QString::fromUcs4(&c, 1);
        return characters.join(u' ');
    }
};

// Paints the boxes; the entry lies over them and takes every click.
class CodeBoxes : public QWidget {
public:
    CodeBoxes(NVOTPField* field, QWidget* parent)
        : QWidget(parent), m_field(field)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QList<uint> characters = m_field->code().toUcs4();
        const TypeSetting digit = NVTypeModifier{NV::Typography::figureL}.setting(env.textSize, env.interfaceScript);
        const int caret = m_field->caretBox();
        p.setPen(env[NVRoleKey::text]);
        for (int i = 0; i < m_field->length(); ++i) {
            // boxRect is in the field's coordinates and the painter in this widget's, so this
            // widget's position is taken off.
            const QRectF box = m_field->boxRect(i).translated(-pos());
            NVField::paintBox(p, box, i == caret, env);
            if (i >= characters.size())
                continue;
            const char32_t c = characters.at(i);
            const TypeLayout shown(QString::fromUcs4(&c, 1), digit, box.width(), Qt::AlignHCenter);
            shown.draw(p, QPointF(box.left(), box.center().y() - shown.size().height() / 2));
        }
    }

private:
    NVOTPField* m_field;
};

} // namespace

NVOTPField::NVOTPField(int length, const QString& label, QWidget* parent)
    : QWidget(parent), m_length(std::max(0, length))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = nvVStack(kSpacing, {}, this);
    QLabel* title = NVField::makeLabel(label, this);
    column->addWidget(title);

    m_stack = new CodeBoxes(this, this);
    // A gap is counted after the last box as well.
    const qreal wide = (kBoxWidth + kBoxGap) * m_length;
    m_stack->setFixedSize(int(wide), int(kBoxHeight));
    m_input = new CodeInput(m_stack);
    m_input->setGeometry(0, 0, int(wide), int(kBoxHeight));
    m_input->setFrame(false);
    m_input->setAccessibleName(label);
    m_input->setContextMenuPolicy(Qt::NoContextMenu);
    // What this desktop has of a one-time-code entry: digits, nothing guessed or corrected.
    m_input->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    auto* faint = new QGraphicsOpacityEffect(m_input);
    faint->setOpacity(kInputOpacity);
    m_input->setGraphicsEffect(faint);
    m_input->installEventFilter(this);
    title->setBuddy(m_input);
    setFocusProxy(m_input);
    // textEdited comes from the user's edits and not from setText, so the write-back in store does
    // not lead here again.
    connect(m_input, &QLineEdit::textEdited, this, &NVOTPField::take);
    column->addWidget(m_stack, 0, Qt::AlignLeading);
    NVField::colorInput(m_input, NVViewEnv::of(this));
}

// For a length of 6, "12a-34 567" gives "123456": the letter, dash and space are dropped and do
// not count.
QString NVOTPField::filtered(const QString& text, int length)
{
    // Every number character, of any script, kept as typed; the server reads the code.
    QList<char32_t> kept;
    for (const char32_t c : text.toUcs4()) {
        if (kept.size() >= length)
            break;
        if (QChar::isNumber(c))
            kept.append(c);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

void NVOTPField::take(const QString& edited)
{
    store(filtered(edited, m_length));
}

void NVOTPField::setCode(const QString& code) { store(code); }

void NVOTPField::store(const QString& code)
{
    // setText moves the cursor to the end, so it runs only when the text differs. A letter typed
    // after 12 is taken out here, and as the code is still 12, no signal follows.
    if (m_input->text() != code)
        m_input->setText(code);
    if (code == m_code)
        return;
    m_code = code;
    m_stack->update();
    Q_EMIT codeChanged(code);
}

int NVOTPField::caretBox() const
{
    if (m_length == 0 || !m_input->hasFocus())
        return -1;
    // The next empty box, or the last one when the code is full: with 6 boxes, 2 characters give
    // index 2 and 6 characters give 5.
    return std::min<int>(m_length - 1, int(codePointCount(m_code)));
}

QRectF NVOTPField::boxRect(int index) const
{
    return QRectF(m_stack->x() + index * (kBoxWidth + kBoxGap), m_stack->y(), kBoxWidth, kBoxHeight);
}

bool NVOTPField::eventFilter(QObject* watched, QEvent* event)
{
    // caretBox depends on the focus, so the marked box has to be painted again.
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_stack->update();
    return QWidget::eventFilter(watched, event);
}

bool NVOTPField::event(QEvent* e)
{
    // The boxes read the environment at each paint; the entry is given it here.
    if (NVScope::isChange(this, e) || e->type() == QEvent::Show)
        NVField::colorInput(m_input, NVViewEnv::of(this));
    return QWidget::event(e);
}

} // namespace nv
