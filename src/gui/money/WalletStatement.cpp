/*
 * Lays the statement out as separate rows, not as a grid, and keeps their columns in line by
 * giving matching cells one width. While the constructor builds the heads, the movements and the
 * closing line, it collects each day cell in m_dates and each amount cell in m_amounts. fitColumns
 * then measures both lists and sets the common widths, once at the end of construction and again
 * on every layout request. The rows themselves are built once from the data passed in.
 */
#include "gui/money/WalletStatement.h"

#include "core/l10n/NVText.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVOneElement.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/QuobiArt.h"
#include "gui/kit/QuobiText.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPainter>

#include <algorithm>

namespace nv {

namespace {

namespace T = QuobiTokens::Typography;

// Takes the style by value, so the shared typography token is not changed.
QuobiTextStyle heavy(QuobiTextStyle style)
{
    style.weight = 900;
    return style;
}

// The movement's picture on a round disc.
class IconDisc : public QWidget {
public:
    IconDisc(const QString& icon, QWidget* parent) : QWidget(parent)
    {
        setFixedSize(int(WalletStatement::kDisc), int(WalletStatement::kDisc));
        auto* art = new QuobiArt(icon, WalletStatement::kIcon, WalletStatement::kIcon, false, this);
        // Centres the picture by hand, as the disc has a fixed size and no layout: (34 - 26) / 2
        // puts it 4 pixels in from the left and the top.
        const int inset = int((WalletStatement::kDisc - WalletStatement::kIcon) / 2);
        art->setGeometry(inset, inset, int(WalletStatement::kIcon), int(WalletStatement::kIcon));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        // Half the width as radius turns the square of 34 into a circle with radius 17.
        NVSurface::fill(p, QRectF(rect()), width() / 2.0, env.resolve(env.quobiColors.surface2));
    }
};

// Makes a one-line text for the day or amount column. The width given is only a start, which
// fitColumns may raise. Of the alignment only the right flag counts: with it the text is set
// trailing, without it leading.
QuobiText* cell(const QString& text, const QuobiTextStyle& style, QuobiColors::Field ink, qreal width,
                Qt::Alignment align, QWidget* parent)
{
    auto* t = new QuobiText(text, style, ink, parent);
    t->setWraps(false);
    t->setFixedWidth(int(width));
    t->setTrailing(align & Qt::AlignRight);
    return t;
}

} // namespace

WalletStatement::WalletStatement(const QList<StatementRowData>& rows, const QString& noRows, const QString& closing,
                                 QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.wallet.statement"));
    auto* column = nvVStack(0, {}, this);

    auto* heads = new QWidget(this);
    auto* headLine = nvHStack(6, {0, 0, 0, 6}, heads);
    // The column head joins the same list as the days below it, so a long translated heading
    // widens the whole column too.
    m_dates << cell(nv::tr(QStringLiteral("wallet.col.date")), T::label, &QuobiColors::ink2, kDateWidth, Qt::AlignLeft,
                    heads);
    headLine->addWidget(m_dates.last());
    // The middle column takes whatever width the two fixed ones leave. As those are equal in every
    // row, the entries line up as well.
    headLine->addWidget(new QuobiText(nv::tr(QStringLiteral("wallet.col.entry")), T::label, &QuobiColors::ink2, heads), 1);
    m_amounts << cell(nv::tr(QStringLiteral("wallet.col.amount")), T::label, &QuobiColors::ink2, kAmountWidth,
                      Qt::AlignRight, heads);
    headLine->addWidget(m_amounts.last());
    column->addWidget(heads);
    column->addWidget(new NVHairline(Qt::Horizontal, this));

    if (rows.isEmpty()) {
        auto* empty = new QWidget(this);
        empty->setObjectName(QStringLiteral("nv.wallet.noRows"));
        auto* line = nvHStack(8, {0, 12, 0, 12}, empty);
        auto* coin = new QuobiArt(QStringLiteral("prop_10_gold_coin"), 34, 34, false, empty);
        // The effect fades only the coin; the text beside it keeps its full colour.
        auto* faded = new QGraphicsOpacityEffect(coin);
        faded->setOpacity(0.4);
        coin->setGraphicsEffect(faded);
        line->addWidget(coin, 0, Qt::AlignVCenter);
        line->addWidget(new QuobiText(noRows, T::small, &QuobiColors::ink2, empty), 1);
        column->addWidget(empty);
    }
    for (const StatementRowData& row : rows) {
        auto* movement = new NVOneElement(QAccessible::StaticText, this);
        movement->setObjectName(QStringLiteral("nv.wallet.row.") + row.id);
        auto* line = nvHStack(6, {0, 8, 0, 8}, movement);
        m_dates << cell(row.date, T::row, &QuobiColors::ink2, kDateWidth, Qt::AlignLeft, movement);
        // Day, disc and amount are held at the top, so they stay level with the entry's first line
        // when a reference or a wrapped text makes the row taller.
        line->addWidget(m_dates.last(), 0, Qt::AlignTop);
        line->addWidget(new IconDisc(row.icon, movement), 0, Qt::AlignTop);
        auto* words = new QWidget(movement);
        auto* stack = nvVStack(1, {}, words);
        stack->addWidget(new QuobiText(row.entry, T::row, &QuobiColors::ink, words));
        if (row.ref)
            stack->addWidget(new QuobiText(*row.ref, T::small, &QuobiColors::ink2, words));
        line->addWidget(words, 1);
        // Only the colour depends on row.credit; the sign is expected within the amount text,
        // which is shown as it comes.
        auto* amount = cell(row.amount, heavy(T::row), row.credit ? &QuobiColors::okInk : &QuobiColors::ink, kAmountWidth,
                            Qt::AlignRight, movement);
        amount->setObjectName(QStringLiteral("nv.wallet.amount"));
        m_amounts << amount;
        line->addWidget(amount, 0, Qt::AlignTop);
        // One element for a screen reader: the day, the entry, the reference and the amount.
        QStringList spoken{row.date, row.entry};
        if (row.ref)
            spoken << *row.ref;
        spoken << row.amount;
        // Drops empty parts so that no stray comma is read: "3 May", "Top-up", an empty reference
        // and "+5" become "3 May, Top-up, +5". A null QString equals an empty one, so both kinds
        // go.
        spoken.removeAll(QString());
        movement->setAccessibleName(spoken.join(QStringLiteral(", ")));
        column->addWidget(movement);
        column->addWidget(new NVHairline(Qt::Horizontal, this));
    }

    auto* end = new QWidget(this);
    auto* endLine = nvHStack(6, {0, 8, 0, 0}, end);
    // An empty widget that stands in for the day cell. At the least width of 74 plus the spacing
    // of 6, the closing words start at 80, just like the entry heading.
    m_closingGap = new QWidget(end);
    endLine->addWidget(m_closingGap);
    endLine->addWidget(new QuobiText(nv::tr(QStringLiteral("wallet.closing")), heavy(T::row), &QuobiColors::ink, end), 1);
    auto* total = cell(closing, heavy(T::row), &QuobiColors::ink, kAmountWidth, Qt::AlignRight, end);
    total->setObjectName(QStringLiteral("nv.wallet.closing"));
    // The closing balance is measured with the other amounts, so a long total widens the column
    // for every row.
    m_amounts << total;
    endLine->addWidget(total);
    column->addWidget(end);
    // Must come last: it needs all cells in the lists and dereferences m_closingGap.
    fitColumns();
}

bool WalletStatement::event(QEvent* event)
{
    // A text grown by the text size asks for a new layout; the columns follow it first.
    if (event->type() == QEvent::LayoutRequest)
        fitColumns();
    return QWidget::event(event);
}

void WalletStatement::fitColumns()
{
    // Starts from the least width and takes the largest size hint: with 74 as least, hints of 60
    // and 81 give 81, while 60 and 70 give 74. Starting afresh each time also lets a column narrow
    // again when its texts do.
    const auto fit = [](const QList<QuobiText*>& cells, qreal least) {
        int width = int(least);
        for (const QuobiText* c : cells)
            width = std::max(width, c->sizeHint().width());
        for (QuobiText* c : cells)
            if (c->minimumWidth() != width || c->maximumWidth() != width)
                c->setFixedWidth(width);
        return width;
    };
    const int dateWidth = fit(m_dates, kDateWidth);
    fit(m_amounts, kAmountWidth);
    if (m_closingGap->minimumWidth() != dateWidth || m_closingGap->maximumWidth() != dateWidth)
        m_closingGap->setFixedWidth(dateWidth);
}

} // namespace nv
