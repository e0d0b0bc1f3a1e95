/*
 * Puts a sentence and, if a title is given, a button in a row on a card, and draws a glyph in the
 * left margin the row keeps free. The row decides whether the button stands beside or below, from
 * the threshold followSentenceWidth() hands it. Scope changes and polish refresh margin and
 * threshold; the sentence's own moves and resizes, caught by an event filter, place the glyph.
 */
#include "gui/kit/NVAlertBanner.h"

#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVRowLayout.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"

#include <QEvent>

#include <cmath>

namespace nv {

namespace {
// The joining space is added here, so callers pass both parts without one: "Careful:" and "unsent
// text" read "Careful: unsent text".
NVTextRuns sentenceRuns(const QString& lead, const QString& text)
{
    NVTextStyle leadStyle = NV::Typography::bodyDesktop;
    leadStyle.face = NV::FontFace::sansSemibold;
    return {NVTextRun{lead + QLatin1Char(' '), leadStyle}, NVTextRun{text}};
}
} // namespace

NVAlertBanner::NVAlertBanner(const QString& lead, const QString& text, const std::optional<QString>& linkTitle,
                             std::function<void()> action, QWidget* parent)
    : QWidget(parent)
{
    auto* card = new NVCard(NVCardStyle::alert, kPadding, kRadius, false, this);
    nvVStack(0, {}, this)->addWidget(card);

    m_body = new QWidget(card);
    m_glyph = new NVStateGlyph(NVStateGlyphKind::warning, kGlyph, m_body);
    m_sentence = new NVRunsText(sentenceRuns(lead, text), m_body);
    nvType(m_sentence, NV::Typography::bodyDesktop);
    // The glyph is a child of the body but is never added to this row, so only placeGlyph() moves
    // it.
    m_row = new NVRowLayout({0, 0, kStackSpacing}, m_body);
    m_row->setHug(true);
    m_row->setStackedControlShift(kStackedShift);
    m_row->addWidget(m_sentence);
    // Without a title m_button stays null, which buttonInline() allows for, and the action is
    // dropped.
    if (linkTitle) {
        m_button = new NVButton(*linkTitle, {NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact, false}, m_body);
        // Calling an empty std::function throws, so a button without an action gets no connection.
        if (action)
            connect(m_button, &QAbstractButton::clicked, this, [action] { action(); });
        m_row->addWidget(m_button);
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    m_body->setSizePolicy(policy);
    m_sentence->installEventFilter(this);
    card->content()->addWidget(m_body);
    // The sentence's height follows the width all the way up (an aligned
    // layout would give it its one-line ideal), so a wrapped warning never
    // loses its last line.
    card->content()->setAlignment(Qt::Alignment());
    card->setSizePolicy(policy);
    setSizePolicy(policy);
    followSentenceWidth();
}

bool NVAlertBanner::buttonInline() const { return m_button && m_row->sideBySide(); }

// Inline only while the whole sentence stays on one line beside the button.
void NVAlertBanner::followSentenceWidth()
{
    // The margin is rounded up to whole pixels so the gap never falls below kGap: a glyph side of
    // 14.5 plus 10 gives 25.
    const qreal glyph = NVStateGlyph::side(kGlyph, NVViewEnv::of(this).textFactor);
    m_row->setContentsMargins(int(std::ceil(glyph + kGap)), 0, 0, 0);
    m_row->setMinWords(m_sentence->idealWidth());
}

// The glyph sits on the middle of the sentence's first line, however it wraps.
void NVAlertBanner::placeGlyph()
{
    // With the sentence at y 0, a baseline at 13 and capitals 10 high, the middle is 8, and a
    // glyph of side 14 starts at 1.
    const qreal side = NVStateGlyph::side(kGlyph, NVViewEnv::of(this).textFactor);
    const QFontMetricsF fm(m_sentence->font());
    const qreal middle = m_sentence->y() + m_sentence->firstBaseline() - fm.capHeight() / 2;
    m_glyph->setGeometry(QRectF(0, middle - side / 2, side, side).toAlignedRect());
}

bool NVAlertBanner::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed; the base class's result lets it go on to the sentence.
    if (watched == m_sentence && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeGlyph();
    return QWidget::eventFilter(watched, event);
}

bool NVAlertBanner::event(QEvent* event)
{
    if (NVScope::isChange(this, event) || event->type() == QEvent::Polish)
        followSentenceWidth();
    return QWidget::event(event);
}

} // namespace nv
