/*
 * Sets medallion, title and protection tag on one line, or on two when the panel stacks its tags
 * for large text. The constructor fixes the arrangement and makes the labels; update() then only
 * swaps the texts and the tag's state, so another arrangement needs a new header.
 */
#include "gui/shell/MenuBarHeader.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVText.h"
#include "gui/design/NVMetrics.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVMedallion.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"

#include <QLabel>

namespace nv {

namespace {
constexpr qreal kMark = 30;

NVTagState tagOf(bool protectedNow)
{
    return NVTagState::of(protectedNow ? NVTagState::Kind::protected_ : NVTagState::Kind::protectionOff);
}
} // namespace

MenuBarHeader::MenuBarHeader(bool stacked, QWidget* parent) : QWidget(parent)
{
    auto* mark = new NVMedallion(kMark, NVMedallion::Bezel::automatic, std::nullopt, this);
    m_title = NVDisplayText::productLabel(NV::TypeExtra::strong, NVRoleKey::text, stacked, this);
    m_title->setObjectName(QStringLiteral("title"));
    // Only a starting value: the panel calls update() in the same redraw() that builds the header,
    // and that sets the real state.
    m_tag = new NVStateTag(tagOf(true), std::nullopt, false, this);
    m_tag->setObjectName(QStringLiteral("protection"));
    const qreal pad = NV::Space::l;
    if (!stacked) {
        auto* row = nvHStack(NV::Space::m, {pad, pad, pad, pad}, this);
        row->addWidget(mark, 0, Qt::AlignVCenter);
        row->addWidget(m_title, 0, Qt::AlignVCenter);
        row->addStretch(1);
        // The stretch can shrink to nothing beside a long title; this fixed gap cannot.
        row->addSpacing(int(NV::Space::s));
        row->addWidget(m_tag, 0, Qt::AlignVCenter);
    } else {
        auto* column = nvVStack(NV::Space::s, {pad, pad, pad, pad}, this);
        auto* top = nvHStack(NV::Space::m);
        top->addWidget(mark, 0, Qt::AlignTop);
        top->addWidget(m_title, 1, Qt::AlignTop);
        column->addLayout(top);
        column->addWidget(m_tag, 0, Qt::AlignLeading);
    }
}

// Hides QWidget::update(), so a plain repaint through this type has to be spelled
// QWidget::update().
void MenuBarHeader::update(const QDateTime& now, bool protectedNow)
{
    const QString title = nv::tr(QStringLiteral("today.title")) + QStringLiteral(" · ") + NVFormat::hhmm(now);
    m_title->setText(title);
    // Set along with the text, so that a screen reader speaks the same time that is drawn.
    m_title->setAccessibleName(title);
    m_tag->setState(tagOf(protectedNow));
}

} // namespace nv
