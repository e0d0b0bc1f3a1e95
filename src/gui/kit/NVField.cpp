#include "gui/kit/NVField.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace nv {

namespace {

// The rounded box around the entry; it follows the entry's focus.
class FieldBox : public QWidget {
public:
    explicit FieldBox(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    QLineEdit* input = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        NVField::paintBox(p, rect(), input && input->hasFocus(), NVViewEnv::of(this));
    }
};

NVTextStyle sized(NVTextStyle style, qreal size)
{
    style.size = size;
    return style;
}

} // namespace

NVField::NVField(const QString& label, const QString& prompt, std::optional<QString> hint, bool secure,
                 QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = nvVStack(kSpacing, {}, this);

    QLabel* title = makeLabel(label, this);
    column->addWidget(title);
    // A field named by its prompt alone (a row with its own button) has no label line.
    title->setVisible(!label.isEmpty());

    auto* box = new FieldBox(this);
    m_box = box;
    box->setMinimumHeight(int(kMinHeight));
    auto* inside = nvHStack(0, {kPadH, kPadV, kPadH, kPadV}, box);
    m_input = new QLineEdit(box);
    box->input = m_input;
    m_input->setFrame(false);
    m_input->setAttribute(Qt::WA_TranslucentBackground);
    m_input->setPlaceholderText(prompt);
    m_input->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    m_input->setAccessibleName(label);
    nvType(m_input, sized(NV::Typography::body, 16));
    inside->addWidget(m_input);
    title->setBuddy(m_input);
    setFocusProxy(m_input);
    column->addWidget(box);
    m_input->installEventFilter(this);
    connect(m_input, &QLineEdit::textChanged, this, &NVField::textChanged);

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

QString NVField::text() const { return m_input->text(); }

void NVField::setText(const QString& text) { m_input->setText(text); }

bool NVField::focused() const { return m_input->hasFocus(); }

void NVField::paintBox(QPainter& p, const QRectF& rect, bool focused, const NVViewEnv& env)
{
    const QColor line = focused ? env.resolve(env.palette.accent) : env[NVRoleKey::hairline];
    NVSurface::box(p, rect, QuobiTokens::Radius::field, env[NVRoleKey::surface], line);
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
    QPalette pal = input->palette();
    pal.setColor(QPalette::Text, env[NVRoleKey::text]);
    pal.setColor(QPalette::PlaceholderText, env[NVRoleKey::text3]);
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Highlight, env.resolve(env.palette.soft));
    pal.setColor(QPalette::HighlightedText, env[NVRoleKey::text]);
    input->setPalette(pal);
}

bool NVField::event(QEvent* e)
{
    if (NVScope::isChange(this, e) || e->type() == QEvent::Show)
        colorInput(m_input, NVViewEnv::of(this));
    return QWidget::event(e);
}

bool NVField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_box->update();
    return QWidget::eventFilter(watched, event);
}

} // namespace nv
