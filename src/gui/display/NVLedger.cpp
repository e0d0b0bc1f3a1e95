/*
 * Builds the ledger from nested layouts: a title line above two versions of the table, between
 * which NVFirstThatFits chooses. The first version has the reference column when it is wanted and
 * the text size allows it, the second never has. All content comes from m_fields, and a change of
 * scope takes everything down and builds it again. Each row and the foot is one accessible element
 * with a composed sentence, so their spoken texts are made apart from the visible cells.
 */
#include "gui/display/NVLedger.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVDottedRule.h"
#include "gui/kit/NVDoubleRule.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVFirstThatFits.h"
#include "gui/kit/NVFocusKeeper.h"
#include "gui/kit/NVOneElement.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"

#include <QBoxLayout>
#include <QEvent>

namespace nv {

namespace {

NVRunsText* text(const QString& words, const NVTextStyle& style, const NVInk& ink, QWidget* parent)
{
    auto* t = new NVRunsText(words, parent);
    nvType(t, style);
    t->setColor(ink);
    return t;
}

// Times line up digit under digit.
NVTextStyle tabular(NVTextStyle style)
{
    style.tabular = true;
    return style;
}

bool standardSize(DynamicTypeSize size)
{
    // The limit is included: xxxLarge still allows the reference column and the sizes above it
    // don't.
    return size <= DynamicTypeSize::xxxLarge;
}

} // namespace

NVLedger::NVLedger(Fields fields, QWidget* parent) : QWidget(parent), m_fields(std::move(fields))
{
    setObjectName(QStringLiteral("nv.ledger"));
    // The layout has to exist before rebuild, which starts by emptying it.
    nvVStack(0, {}, this);
    rebuild();
}

bool NVLedger::event(QEvent* event)
{
    // A new text size may take the reference column away or give it back.
    if (NVScope::isChange(this, event))
        rebuild();
    return QWidget::event(event);
}

QString NVLedger::spokenRow(const NVLedgerLine& l)
{
    QStringList parts{l.time};
    if (l.timeSecond)
        parts << *l.timeSecond;
    parts << l.entry;
    if (l.note)
        parts << *l.note;
    parts << l.spokenAmount.value_or(QString(l.amount).replace(QChar(0x2212), QStringLiteral("minus ")));
    return parts.join(QStringLiteral(", "));
}

QString NVLedger::spokenFoot() const
{
    // The visible value is spoken when the foot has no spoken form of its own.
    return m_fields.footLabel + QStringLiteral(": ") + m_fields.footSpoken.value_or(m_fields.footValue);
}

bool NVLedger::refsShown() const
{
    // Index 0 is the first arrangement, and that one lacks the reference column at large text
    // sizes, so the index alone doesn't answer the question.
    return m_tables && m_firstHasRefs && m_tables->shownIndex() == 0;
}

void NVLedger::rebuild()
{
    // Has to be made before the old widgets are taken out, and lasts until the end of the method,
    // when the new ones are in place.
    const NVFocusKeeper keeper(this);
    // takeAt hands over the layout item, and deleting that doesn't delete its widget, so the
    // widget is dealt with separately and first.
    while (QLayoutItem* item = layout()->takeAt(0)) {
        nvDetach(item->widget());
        delete item;
    }
    const NVViewEnv env = NVViewEnv::of(this);

    auto* header = new QWidget(this);
    auto* line = nvHStack(8, {0, 0, 0, kTitleGap}, header);
    QString title = m_fields.title;
    if (m_fields.titleItalic)
        title += QStringLiteral(" \u00B7 ") + *m_fields.titleItalic;
    NVRunsText* heading = text(title, NV::Typography::title, &NVPalette::text, header);
    heading->setHeading(true);
    line->addWidget(heading, 1, Qt::AlignBottom);
    if (m_fields.caption) {
        auto* caption = new NVEyebrow(*m_fields.caption, header);
        line->addWidget(caption, 0, Qt::AlignBottom);
    }
    layout()->addWidget(header);

    // Kept as a member because refsShown needs to know what the first arrangement was built with.
    m_firstHasRefs = m_fields.showRefs && standardSize(env.textSize);
    m_tables = new NVFirstThatFits(Qt::Horizontal, this);
    QWidget* first = table(m_firstHasRefs, m_tables);
    if (m_fields.showRefs)
        first->setMinimumWidth(int(kRefsMinWidth));
    // The order counts: refsShown relies on the table that may have references being at index 0.
    m_tables->addArrangement(first);
    // When the text is too large for references, both arrangements are three-column tables and
    // differ only in the minimum width set above.
    m_tables->addArrangement(table(false, m_tables));
    layout()->addWidget(m_tables);
}

QWidget* NVLedger::table(bool refs, QWidget* parent)
{
    auto* t = new QWidget(parent);
    t->setObjectName(refs ? QStringLiteral("nv.ledger.fourColumns") : QStringLiteral("nv.ledger.threeColumns"));
    auto* column = nvVStack(0, {}, t);

    auto* heads = new QWidget(t);
    heads->setAccessibleName(QString());
    auto* headRow = nvHStack(kCellGap, {0, 0, 0, kHeadGap}, heads);
    // A head that doesn't stretch gets a fixed width, one that does takes its width as a minimum.
    // The widths have to match those of the cells in row, or the heads no longer stand over their
    // columns.
    const auto head = [&](const QString& words, qreal width, bool stretch, bool trailing) {
        NVRunsText* h = text(words, NV::Typography::eyebrow, &NVPalette::text3, heads);
        h->setDecorative(true);
        h->setTrailing(trailing);
        if (width > 0 && !stretch)
            h->setFixedWidth(int(width));
        if (stretch)
            h->setMinimumWidth(int(width));
        headRow->addWidget(h, stretch ? 1 : 0);
    };
    head(m_fields.firstColumn, kTimeWidth, false, false);
    head(nv::trEn(QStringLiteral("ledger.entry"), QStringLiteral("Entry")), 0, true, false);
    if (refs)
        head(nv::trEn(QStringLiteral("ledger.ref"), QStringLiteral("Ref")), kRefWidth, false, false);
    head(nv::trEn(QStringLiteral("ledger.minutes"), QStringLiteral("Minutes")), kAmountWidth, true, true);
    // The last head was added as stretching to get a minimum width instead of a fixed one. Its
    // stretch goes back to 0 here, so the entry column alone takes the spare width, as it does in
    // the rows.
    headRow->setStretch(headRow->count() - 1, 0);
    column->addWidget(heads);
    // The palette is read once for this table; a later change reaches the rules because rebuild
    // makes new ones.
    const NVPalette palette = NVViewEnv::of(this).palette;
    column->addWidget(new NVDoubleRule(palette.control, t));

    for (const NVLedgerLine& l : m_fields.lines) {
        column->addWidget(row(l, refs, t));
        column->addWidget(new NVDottedRule(palette.hairline, {1, 2}, 1, t));
    }

    // The label and the value are read together as one sentence.
    auto* foot = new NVOneElement(QAccessible::StaticText, t);
    foot->setObjectName(QStringLiteral("nv.ledger.foot"));
    foot->setAccessibleName(spokenFoot());
    auto* footRow = nvHStack(8, {0, kFootGap, 0, 0}, foot);
    footRow->addWidget(text(m_fields.footLabel, NV::Typography::label, &NVPalette::text2, foot), 0, Qt::AlignBottom);
    footRow->addStretch(1);
    NVRunsText* value = text(m_fields.footValue, NV::Typography::numeralS,
                             m_fields.footIsMoney ? &NVPalette::money : &NVPalette::text, foot);
    // The value stays on one line and the stretch before it pushes it to the right edge.
    value->setWraps(false);
    footRow->addWidget(value, 0, Qt::AlignBottom);
    column->addWidget(foot);
    return t;
}

QWidget* NVLedger::row(const NVLedgerLine& l, bool refs, QWidget* parent)
{
    const bool money = l.kind == NVLedgerLine::Kind::money;
    auto* r = new NVOneElement(QAccessible::StaticText, parent);
    r->setObjectName(QStringLiteral("nv.ledger.row"));
    r->setAccessibleName(spokenRow(l));
    auto* cells = nvHStack(kCellGap, {0, kRowPad, 0, kRowPad}, r);

    auto* time = new QWidget(r);
    // The same fixed width as the first head, whether the line has one time or two.
    time->setFixedWidth(int(kTimeWidth));
    auto* timeColumn = nvVStack(2, {}, time);
    timeColumn->addWidget(text(l.time, tabular(NV::Typography::callout), &NVPalette::text3, time));
    if (l.timeSecond)
        timeColumn->addWidget(text(*l.timeSecond, tabular(sized(NV::Typography::callout, kSmallSize)), &NVPalette::text3, time));
    // The stretch takes up spare height, so the times stay together at the top.
    timeColumn->addStretch(1);
    cells->addWidget(time, 0, Qt::AlignTop);

    auto* entry = new QWidget(r);
    // Its height follows its wrapped lines: added without an alignment, which would keep it to one line.
    QSizePolicy grows(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grows.setHeightForWidth(true);
    entry->setSizePolicy(grows);
    auto* entryColumn = nvVStack(2, {}, entry);
    entryColumn->addWidget(text(l.entry, NV::Typography::callout, money ? &NVPalette::money : &NVPalette::text, entry));
    if (l.note)
        entryColumn->addWidget(text(*l.note, sized(NV::Typography::callout, kSmallSize), &NVPalette::text3, entry));
    entryColumn->addStretch(1);
    cells->addWidget(entry, 1);

    if (refs) {
        // A line without a reference still gets an empty cell of full width; without it the entry
        // would widen and the columns would no longer line up.
        NVRunsText* ref = text(l.ref.value_or(QString()), NV::Typography::ref, &NVPalette::text3, r);
        ref->setWraps(false);
        ref->setFixedWidth(int(kRefWidth));
        cells->addWidget(ref, 0, Qt::AlignTop);
    }
    // Money comes first, then refused lines take the faint ink of the side texts, and the
    // remaining kinds use the normal text ink.
    const NVInk amountInk = money ? NVInk(&NVPalette::money)
                                  : l.kind == NVLedgerLine::Kind::refused ? NVInk(&NVPalette::text3) : NVInk(&NVPalette::text);
    NVRunsText* amount = text(l.amount, sized(NV::Typography::figure, kAmountSize), amountInk, r);
    amount->setObjectName(QStringLiteral("nv.ledger.amount"));
    amount->setTrailing(true);
    amount->setWraps(false);
    // A minimum and not a fixed width: the amount can't wrap, so a long one widens its cell at the
    // expense of the entry.
    amount->setMinimumWidth(int(kAmountWidth));
    cells->addWidget(amount, 0, Qt::AlignTop);
    return r;
}

} // namespace nv
