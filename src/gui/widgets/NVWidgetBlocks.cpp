/*
 * Builds the single pieces that the widgets are put together from, such as the number, the streak,
 * the foot line and the link buttons. Words, colours and figures come from the NVWidgetContext,
 * and nothing is kept between calls. The pieces are returned without a parent, so the caller has
 * to put them into a layout or otherwise own them. Some return null when they have nothing to
 * show, and the caller must check for that.
 */
#include "gui/widgets/NVWidgetBlocks.h"

#include "core/widgets/NVWidgetStore.h"
#include "gui/design/QuobiImages.h"
#include "gui/design/QuobiScript.h"
#include "gui/design/TypeSetting.h"
#include "gui/kit/MedallionGlyphView.h"
#include "gui/kit/NVIcon.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiPicture.h"
#include "gui/widgets/NVWidgetLabel.h"
#include "gui/widgets/NVWidgetType.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace nv::NVWidgetBlocks {

namespace {

constexpr qreal kFeatherHeight = 16;
constexpr qreal kMaxGlyph = 26;
constexpr qreal kAlertIcon = 12;
constexpr qreal kPresetHeight = 32;
constexpr qreal kOpenHeight = 36;
// The big number gives more of its size than other texts before it loses a digit.
constexpr qreal kNumeralLeastScale = 0.6;

void setForeground(QWidget* w, const QColor& color)
{
    // Works on a copy of the widget's palette so its other roles stay as they were. Both roles are
    // set because labels draw with WindowText and buttons with ButtonText.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

// A picture of the manifest or a mood, `height` high; nothing when it is missing.
QWidget* picture(const QString& name, qreal height)
{
    // The header gives the proportions; the picture itself is drawn from a copy at its size.
    const std::optional<QSize> natural = QuobiImages::size(name);
    if (!natural)
        return nullptr;
    // A picture of 200 by 100 at height 16 becomes 32 wide. The lower bound of 1 keeps a height of
    // zero from being divided by.
    const qreal width = height * qreal(natural->width()) / std::max(1, natural->height());
    auto* art = new QuobiPicture(name, width);
    art->setFixedSize(int(std::round(width)), int(std::round(height)));
    return art;
}

// A plain rule or box painted in one colour.
class Fill : public QWidget {
public:
    explicit Fill(const QColor& color) : m_color(color) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color); }

private:
    QColor m_color;
};

} // namespace

QUrl presetURL(qint64 minutes)
{
    return QUrl(QStringLiteral("norvale://deep-focus?minutes=") + QString::number(minutes));
}

qreal glyphHeight(qreal height)
{
    // Seven tenths of the space up to the cap: 30 gives 21, while 40 would give 28 and is held at
    // 26.
    return std::min(height * 0.7, kMaxGlyph);
}

double numeralFactor(DynamicTypeSize dts)
{
    // The text size's own factor, held at 1.3 from the largest sizes on.
    return std::min(nvTextSizeFactor(dts), 1.3);
}

QWidget* glyph(qreal height, const QColor& color)
{
    auto* g = new MedallionGlyphView(height);
    setForeground(g, color);
    return g;
}

QWidget* quobi(const QString& name, qreal height, bool accented, const QColor& color)
{
    // An accented palette goes straight to the glyph, and so does a picture that cannot be found,
    // so the result is never null. The picture fills the full height and keeps its own colours;
    // the glyph is smaller and takes the given colour.
    if (!accented)
        if (QWidget* art = picture(name, height))
            return art;
    return glyph(glyphHeight(height), color);
}

QWidget* eyebrow(const NVWidgetContext& c)
{
    auto* l = new NVWidgetLabel(c.words().eyebrow, NVWidgetType::head(), c.palette.text2, 1);
    l->setObjectName(QStringLiteral("eyebrow"));
    return l;
}

QWidget* main(const NVWidgetContext& c, qreal numeralSize, int startLines)
{
    // Start words take the place of both number and unit. startLines matters only here, and
    // numeralSize only in the part below.
    if (c.words().start) {
        auto* l = new NVWidgetLabel(*c.words().start, NVWidgetType::start(), c.palette.text, startLines);
        l->setObjectName(QStringLiteral("start"));
        l->setLeastScale(0.75);
        return l;
    }
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("main"));
    auto* column = nvVStack(0, {}, box);
    TypeSetting setting;
    setting.face = QuobiTokens::fontFace(QuobiFontRole::display, 700, QuobiScript::latn);
    setting.weight = 700;
    // The cap on the factor limits the growth: a size of 40 at a text factor of 1.5 becomes 52,
    // not 60.
    setting.size = numeralSize * numeralFactor(c.dts);
    setting.tabular = true;
    auto* numeral = new NVWidgetLabel(QString::number(c.improvement.daysOnTrack7), setting.font(),
                                      c.palette.accented ? c.palette.text : c.palette.accentInk, 1, box);
    numeral->setObjectName(QStringLiteral("numeral"));
    numeral->setLeastScale(kNumeralLeastScale);
    column->addWidget(numeral);
    auto* unit = new NVWidgetLabel(c.words().unit, NVWidgetType::head(), c.palette.text, 2, box);
    unit->setObjectName(QStringLiteral("unit"));
    column->addWidget(unit);
    return box;
}

QWidget* line(const QString& text, const NVWidgetContext& c, const NVTextStyle& style, bool strong, int lines)
{
    return new NVWidgetLabel(text, style, strong ? c.palette.text : c.palette.text2, lines);
}

// The mood's line wins over the streak, an empty mood line counts as none, and with neither the
// result is null.
QWidget* streak(const NVWidgetContext& c)
{
    if (c.improvement.mood && !c.improvement.mood->line.isEmpty()) {
        auto* l = new NVWidgetLabel(c.improvement.mood->line, NVWidgetType::row(), c.palette.text, 2);
        l->setObjectName(QStringLiteral("moodLine"));
        return l;
    }
    if (!c.words().streak)
        return nullptr;
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("streak"));
    auto* h = nvHStack(6, {}, row);
    // The feather is left out in an accented palette or when its picture is missing; the words
    // then take the whole row.
    if (!c.palette.accented)
        if (QWidget* feather = picture(QStringLiteral("prop_05_golden_feather_streak"), kFeatherHeight))
            h->addWidget(feather, 0, Qt::AlignVCenter);
    h->addWidget(new NVWidgetLabel(*c.words().streak, NVWidgetType::row(), c.palette.text, 1), 1, Qt::AlignVCenter);
    return row;
}

QWidget* alert(const QString& text, const NVWidgetContext& c)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("alert"));
    setForeground(row, c.palette.text);
    auto* h = nvHStack(5, {}, row);
    // The icon paints in its own colour, not the palette's: the row's text colour, given to it.
    auto* icon = new NVIcon(NVIconKind::warning, kAlertIcon, false, true, row);
    // rgb() fills the top byte with 0xFF whatever the alpha, so the mask removes it and the alpha
    // is passed separately. A half-transparent 336699 goes in as 0x336699 and about 0.5.
    icon->setColor(Color::nvHex(c.palette.text.rgb() & 0xFFFFFF, c.palette.text.alphaF()));
    h->addWidget(icon, 0, Qt::AlignVCenter);
    auto* words = new NVWidgetLabel(text, NVWidgetType::line(), c.palette.text, 2, row);
    words->setLeastScale(0.85);
    h->addWidget(words, 1, Qt::AlignVCenter);
    return row;
}

// At most one line is shown: a stopped engine comes before the sign-in hint, and null means there
// is neither.
QWidget* footLine(const NVWidgetContext& c)
{
    if (c.engineStopped())
        return alert(c.words().notAnswering, c);
    if (c.words().signIn) {
        QWidget* l = line(*c.words().signIn, c, NVWidgetType::line(), false, 2);
        l->setObjectName(QStringLiteral("signIn"));
        return l;
    }
    return nullptr;
}

QWidget* hairline(const NVWidgetContext& c)
{
    auto* rule = new Fill(c.palette.hairline);
    rule->setObjectName(QStringLiteral("hairline"));
    rule->setFixedHeight(1);
    rule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return rule;
}

QWidget* openButton(const NVWidgetContext& c, const NVWidgetOpen& open)
{
    NVWidgetLinkButton::Look look;
    look.fill = c.palette.buttonBg;
    // In an accented palette the button is marked by an outline and the plain text colour;
    // otherwise the outline is transparent and the fill carries it.
    look.outline = c.palette.accented ? c.palette.control : QColor(Qt::transparent);
    look.text = c.palette.accented ? c.palette.text : c.palette.buttonText;
    look.minHeight = kOpenHeight;
    auto* b = new NVWidgetLinkButton(NVWidgetConfig::openURL(), c.words().open, c.words().open, look, open);
    b->setObjectName(QStringLiteral("open"));
    return b;
}

QWidget* deepPresets(const NVWidgetContext& c, const NVWidgetOpen& open)
{
    const auto& presets = c.words().deepPresets;
    // Checked before anything is made, so the title never stands there without its buttons.
    if (!presets || presets->isEmpty())
        return nullptr;
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("presets"));
    auto* h = nvHStack(4, {}, row);
    if (c.words().deepTitle) {
        auto* title = new NVWidgetLabel(*c.words().deepTitle, NVWidgetType::line(), c.palette.text2, 1, row);
        // The title keeps its own width, and the buttons, each added with stretch 1, share what
        // remains.
        title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        h->addWidget(title, 0, Qt::AlignVCenter);
    }
    NVWidgetLinkButton::Look look;
    look.fill = Qt::transparent;
    look.outline = c.palette.control;
    look.text = c.palette.text;
    look.minHeight = kPresetHeight;
    for (const auto& p : *presets) {
        auto* b = new NVWidgetLinkButton(presetURL(p.minutes), p.label, p.spoken, look, open, row);
        b->setObjectName(QStringLiteral("preset-") + QString::number(p.minutes));
        h->addWidget(b, 1);
    }
    return row;
}

} // namespace nv::NVWidgetBlocks
