/*
 * Lays out one centred panel from the words a derived screen passes in: head, lines, optional
 * link, then two buttons. The constructor connects nothing; derived screens attach the actions
 * through the button accessors, which are valid as soon as this constructor has returned. Qt
 * parents own all the widgets.
 */
#include "gui/demo/TesterScreen.h"

#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRoleInk.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVTextLink.h"
#include "gui/kit/QuobiSheetHead.h"

#include <QLabel>

namespace nv {

TesterScreen::TesterScreen(const Words& words, QWidget* parent) : QWidget(parent)
{
    setObjectName(words.name);
    setAccessibleName(words.title);
    nvFill(this, NVRoleKey::canvas);
    auto* outer = nvVStack(0, {}, this);
    auto* centre = nvHStack(0);
    outer->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);
    auto* panel = new QWidget(this);
    panel->setMaximumWidth(int(kMaxWidth));
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    centre->addStretch(1);
    // The stretch of 100 against 1 on each side gives the panel nearly all of a narrow window: 510
    // wide leaves it about 500. Once it reaches its maximum of 620, the side stretches share the
    // rest, so 1020 leaves 200 on each side.
    centre->addWidget(panel, 100);
    centre->addStretch(1);
    auto* column = nvVStack(kSpacing, {kPadding, kPadding, kPadding, kPadding}, panel);
    column->addWidget(new QuobiSheetHead(words.art, words.title, std::nullopt, std::nullopt, 72, panel));
    for (const QString& line : words.lines) {
        QLabel* label = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text2, true, panel);
        label->setText(line);
        column->addWidget(label);
    }
    // Without a link the member stays null, so callers of link() must check it.
    if (words.link) {
        m_link = new NVTextLink(words.link->first, words.link->second, &NVPalette::text, NV::Typography::bodyDesktop, {},
                                QStringLiteral("Opens in your browser"), panel);
        m_link->setObjectName(QStringLiteral("read"));
        column->addWidget(m_link, 0, Qt::AlignLeft);
    }
    auto* buttons = new QWidget(panel);
    auto* pair = new NVEqualColumns(2, 420, 12, 1, buttons);
    // Named by position, not by meaning, because the derived screens give the buttons different
    // jobs.
    m_first = new NVButton(words.first, {NVButtonStyle::Kind::primary, NVButtonStyle::Size::regular, true}, buttons);
    m_first->setObjectName(QStringLiteral("first"));
    m_second = new NVButton(words.second, {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true}, buttons);
    m_second->setObjectName(QStringLiteral("second"));
    pair->addWidget(m_first);
    pair->addWidget(m_second);
    column->addWidget(buttons);
}

} // namespace nv
