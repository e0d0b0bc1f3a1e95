/*
 * Shows a closed card with a heading that folds to fit its width and a footnote counting today's
 * tries. Heading has no layout of its own: place() computes the geometry of title, tag and
 * verdict, both to answer height questions and to move the children, so measuring and drawing
 * cannot disagree. The verdict's second word has its colour written into its HTML, so the strip
 * rewrites that text in recolour(), once at the end of construction and again when its scope
 * changes. The count is fixed when the strip is made.
 */
#include "gui/display/NVAlwaysClosedStrip.h"

#include "core/kit/NVIconKind.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateTag.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace nv {

namespace {

// Texts the platform's own translation tables may carry; English otherwise.
QString ui(const char* english)
{
    return QCoreApplication::translate("NVAlwaysClosedStrip", english);
}

QWidget* title(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = nvHStack(8, {}, box);
    row->addWidget(new NVIcon(NVIconKind::shorts, 16, false, true, box), 0, Qt::AlignVCenter);
    QLabel* text = NVDisplayText::productLabel(NV::TypeExtra::sectorName, NVRoleKey::text, false, box);
    text->setText(ui("Shorts, Reels and TikTok"));
    row->addWidget(text, 0, Qt::AlignVCenter);
    return box;
}

// The label starts without text; recolour() finds it by this object name and fills it, so the name
// must stay the same in both places.
QLabel* verdict(QWidget* parent)
{
    QLabel* label = NVDisplayText::productLabel(NV::Typography::title, NVRoleKey::text, false, parent);
    label->setTextFormat(Qt::RichText); // our own two fixed words, escaped
    label->setObjectName(QStringLiteral("verdict"));
    return label;
}

// The title, the tag and the verdict on one row when they fit, else the
// title and tag above the verdict, else all three one under the other.
class Heading : public QWidget {
public:
    explicit Heading(QWidget* parent) : QWidget(parent)
    {
        m_title = title(this);
        m_tag = new NVStateTag(NVTagState::of(NVTagState::Kind::always), std::nullopt, false, this);
        m_verdict = verdict(this);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // The sum is the least width for one row, gaps included. With title 200, tag 60 and verdict
    // 100, one row needs 200+14+60+14+8+100 = 396. At 395 the verdict drops below, and under
    // 200+10+60 = 270 the three are stacked.
    int arrangementAt(int width) const
    {
        const int t = m_title->sizeHint().width(), g = m_tag->sizeHint().width(), v = m_verdict->sizeHint().width();
        if (t + 14 + g + 14 + 8 + v <= width)
            return 0;
        if (t + 10 + g <= width)
            return 1;
        return 2;
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override
    {
        // The 36 is the sum of the one-row gaps, 14+14+8, so the preferred width is exactly the
        // narrowest at which arrangementAt returns 0. Change the gaps in both places together.
        const int w = m_title->sizeHint().width() + m_tag->sizeHint().width() + m_verdict->sizeHint().width() + 36;
        return {w, heightForWidth(w)};
    }
    // The width may shrink to the title alone, but the height given is that of the one-row form;
    // the taller folded forms are reported through setMinimumHeight on resize.
    QSize minimumSizeHint() const override { return {m_title->sizeHint().width(), heightForWidth(sizeHint().width())}; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The card lays its content out at the top, by each item's own height:
        // the folded heading says how tall it is through its minimum.
        const int h = place(width(), true);
        // Setting the minimum makes the parent lay out again, so it is done only when the height
        // has changed.
        if (minimumHeight() != h)
            setMinimumHeight(h);
    }
    bool event(QEvent* e) override
    {
        // Without a layout here, a child whose size hint changes makes Qt send this widget a
        // LayoutRequest. The heading then passes the news up with updateGeometry and places its
        // children anew.
        if (e->type() == QEvent::LayoutRequest) {
            updateGeometry();
            place(width(), true);
        }
        return QWidget::event(e);
    }

private:
    // Returns the height needed at this width and moves the children only if apply is set, so
    // heightForWidth can ask without side effects.
    int place(int width, bool apply) const
    {
        const QSize t = m_title->sizeHint(), g = m_tag->sizeHint(), v = m_verdict->sizeHint();
        QRect tr, gr, vr;
        switch (arrangementAt(width)) {
        case 0: {
            const int h = std::max({t.height(), g.height(), v.height()});
            tr = QRect(0, (h - t.height()) / 2, t.width(), t.height());
            // QRect::right() is the last pixel inside, one less than the edge, so +15 leaves a gap
            // of 14: a title 200 wide ends at 199 and the tag starts at 214. The +11 and +9 below
            // give gaps of 10 and 8 in the same way.
            gr = QRect(tr.right() + 15, (h - g.height()) / 2, g.width(), g.height());
            // The verdict is set against the right edge, so spare width opens up between it and
            // the tag.
            vr = QRect(width - v.width(), (h - v.height()) / 2, v.width(), v.height());
            break;
        }
        case 1: {
            const int h = std::max(t.height(), g.height());
            tr = QRect(0, (h - t.height()) / 2, t.width(), t.height());
            gr = QRect(tr.right() + 11, (h - g.height()) / 2, g.width(), g.height());
            // With a title 20 high and a tag 24 high, h is 24: the title moves down by 2 and the
            // verdict starts at 32.
            vr = QRect(0, h + 8, std::min(width, v.width()), v.height());
            break;
        }
        default:
            tr = QRect(0, 0, std::min(width, t.width()), t.height());
            gr = QRect(0, tr.bottom() + 9, g.width(), g.height());
            vr = QRect(0, gr.bottom() + 9, std::min(width, v.width()), v.height());
            break;
        }
        if (apply) {
            m_title->setGeometry(tr);
            m_tag->setGeometry(gr);
            m_verdict->setGeometry(vr);
        }
        // bottom() is also the last pixel inside, hence the +1 to get a height.
        return std::max({tr.bottom(), gr.bottom(), vr.bottom()}) + 1;
    }

    QWidget* m_title;
    NVStateTag* m_tag;
    QLabel* m_verdict;
};

} // namespace

NVAlwaysClosedStrip::NVAlwaysClosedStrip(qint64 attemptsToday, QWidget* parent) : QWidget(parent)
{
    auto* outer = nvVStack(0, {}, this);
    auto* card = new NVCard(NVCardStyle::closed, 18, 14, false, this);
    // Its height follows the width (the heading folds), so no cap at the first guess.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addWidget(card);
    auto* stack = card->content();
    stack->setSpacing(8);
    stack->addWidget(new Heading(card));

    QLabel* foot = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text3, true, card);
    foot->setObjectName(QStringLiteral("footnote"));
    foot->setText(footnote(attemptsToday));
    stack->addWidget(foot);

    setAccessibleName(ui("Shorts, Reels and TikTok. Closed, always. %1").arg(footnote(attemptsToday)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    recolour();
}

// Zero and one have their own wording; other counts take the plural, so 3 gives "3 tries today;
// none of them played." after the fixed first sentence.
QString NVAlwaysClosedStrip::footnote(qint64 attemptsToday)
{
    QString rest;
    if (attemptsToday == 0)
        rest = QStringLiteral("No tries today.");
    else if (attemptsToday == 1)
        rest = QStringLiteral("1 try today; it did not play.");
    else
        rest = QString::number(attemptsToday) + QStringLiteral(" tries today; none of them played.");
    return QStringLiteral("Not for minutes, not for money. ") + rest;
}

void NVAlwaysClosedStrip::recolour()
{
    const NVViewEnv env = NVViewEnv::of(this);
    // The words are escaped because the label reads rich text, where a translation holding < or &
    // would be taken as markup. Passing both values to one arg() call fills them in a single pass,
    // so a % sequence in the translated word is left alone.
    const QString html = ui("Closed. ").toHtmlEscaped() + QStringLiteral("<span style=\"color:%1\">%2</span>")
                                                             .arg(env[NVRoleKey::text2].name(QColor::HexRgb),
                                                                  ui("Always.").toHtmlEscaped());
    for (QLabel* label : findChildren<QLabel*>(QStringLiteral("verdict"))) {
        label->setText(html);
    }
}

bool NVAlwaysClosedStrip::event(QEvent* event)
{
    // The event still goes on to QWidget after the recolouring, so the base class's own handling
    // is kept.
    if (NVScope::isChange(this, event))
        recolour();
    return QWidget::event(event);
}

} // namespace nv
