/*
 * Builds the whole form once, with the reveal button, the entry and the answer line, and
 * afterwards only shows, hides and refills those widgets. Clicks, typing and Return go to the
 * desk, and the desk's change signal leads back to update(), which copies the desk's state onto
 * the widgets. No handler here alters what is shown by itself, so a new kind of state belongs in
 * the desk and is then read in update(). The desk is held by plain reference and must outlive this
 * widget.
 */
#include "gui/settings/RemovalKeyField.h"

#include "core/protection/GuardState.h"
#include "core/settingsdesks/RemovalKeyDesk.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace nv {

namespace {
constexpr qreal kSpacing = 8;
constexpr qreal kBelow = 12;
constexpr qreal kEntrySpacing = 12;
constexpr qreal kEntryMinWidth = 240;
constexpr qreal kGlyphSize = 11;
} // namespace

RemovalKeyField::RemovalKeyField(GuardState& state, RemovalKeyDesk& desk, QWidget* parent)
    : QWidget(parent), m_desk(desk)
{
    setObjectName(QStringLiteral("nv.set.removalKey"));
    auto* column = nvVStack(kSpacing, {0, 0, 0, kBelow}, this);

    m_reveal = new NVButton(QStringLiteral("I have a key from support"),
                            {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, this);
    m_reveal->setObjectName(QStringLiteral("nv.set.removalKey.reveal"));
    m_reveal->setLabelLeading(true);
    column->addWidget(m_reveal, 0, Qt::AlignLeft);

    m_entry = new QWidget(this);
    auto* entryColumn = nvVStack(NVField::kSpacing, {}, m_entry);
    // The words over the entry are for the eye; the entry carries its own name.
    auto* label = new NVRunsText(QStringLiteral("A support key"), m_entry);
    NVTextStyle labelStyle = NV::Typography::bodyDesktop;
    labelStyle.face = NV::FontFace::sansMedium;
    nvType(label, labelStyle);
    label->setDecorative(true);
    entryColumn->addWidget(label);
    auto* entryRow = new QWidget(m_entry);
    entryColumn->addWidget(entryRow);
    // The button drops under the field when the field would keep less than 240 points.
    auto* entry = new NVRowLayout({kEntryMinWidth, kEntrySpacing, kSpacing}, entryRow);
    m_field = new NVField(QString(), QStringLiteral("Paste the key support sent you"), std::nullopt, false, entryRow);
    m_field->input()->setAccessibleName(QStringLiteral("Support key"));
    // Keys are read character by character: the system's fixed-width face at 13 points.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(13);
    // The input's type binding goes before the fixed-width font is set, so that the binding has no
    // further hold on the font. Deleting a null pointer does nothing.
    delete TypeBinding::of(m_field->input());
    m_field->input()->setFont(mono);
    m_send = new NVButton(QStringLiteral("Use the key"), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact, false},
                          entryRow);
    m_field->input()->setObjectName(QStringLiteral("nv.set.removalKey.input"));
    m_send->setObjectName(QStringLiteral("nv.set.removalKey.send"));
    entry->addWidget(m_field);
    entry->addWidget(m_send);
    column->addWidget(m_entry);

    m_line = new QWidget(this);
    auto* line = nvHStack(kSpacing, {}, m_line);
    m_glyph = new NVStateGlyph(NVStateGlyphKind::warning, kGlyphSize, m_line);
    m_lineText = new QLabel(m_line);
    m_lineText->setTextFormat(Qt::PlainText);
    m_lineText->setWordWrap(true);
    nvType(m_lineText, NV::Typography::callout);
    nvInk(m_lineText, NVRoleKey::text);
    line->addWidget(m_glyph, 0, Qt::AlignTop);
    line->addWidget(m_lineText, 1);
    column->addWidget(m_line);

    // The guard state is held weakly: once it is gone, a click or Return does nothing. The button
    // and the Return key share the one handler below.
    QPointer<GuardState> held(&state);
    const auto use = [this, held] {
        if (held)
            m_desk.use(*held);
    };
    connect(m_reveal, &QAbstractButton::clicked, this, [this] {
        // Opening the desk is what makes update() show the entry. The timer has the input as its
        // context, so the focus call is dropped if the input is destroyed before the next turn of
        // the event loop.
        m_desk.open();
        // The entry exists from this turn on; the focus goes there on the next.
        QTimer::singleShot(0, m_field->input(), [input = m_field->input()] { input->setFocus(); });
    });
    connect(m_field, &NVField::textChanged, &desk, &RemovalKeyDesk::setKey);
    connect(m_field->input(), &QLineEdit::returnPressed, this, use);
    connect(m_send, &QAbstractButton::clicked, this, use);
    connect(&desk, &RemovalKeyDesk::changed, this, &RemovalKeyField::update);
    // The desk may already hold a key or an answer from an earlier form, so the new widgets are
    // filled at once, without waiting for a signal.
    update();
}

// Hides QWidget::update(): inside this class a call to update() reads the desk again and does not
// ask for a repaint.
void RemovalKeyField::update()
{
    m_reveal->setVisible(!m_desk.fieldShown());
    m_entry->setVisible(m_desk.fieldShown());
    // Typing sends the text to the desk, whose change comes back here. Writing only when the two
    // differ ends that loop and spares the cursor, which a line edit moves to the end when its
    // text is set. If the desk empties its key, they differ and the field is emptied too.
    if (m_field->text() != m_desk.key())
        m_field->setText(m_desk.key());
    // A pressed Use holds the keys in the field while the key is checked, then hands them on.
    nvSetEnabledInPlace(m_send, !m_desk.busy() && !m_desk.key().trimmed().isEmpty(), this);
    // While a key is being checked the focus is left where it is; it is settled on the first
    // update after the desk stops being busy.
    if (!m_desk.busy())
        nvSettleFocus(this);
    const auto& line = m_desk.line();
    // Without an answer the whole row is hidden, and the label keeps its former text until the
    // next answer replaces it.
    m_line->setVisible(line.has_value());
    if (line) {
        m_glyph->setKind(line->ok ? NVStateGlyphKind::check : NVStateGlyphKind::warning);
        m_lineText->setText(line->text);
        m_line->setAccessibleName(line->text);
    }
}

} // namespace nv
