/*
 * Shows the daily limits as a set of tiles, each with its minutes, a unit and a word, of which one
 * may be chosen. A tile lays out its texts in lay(), which the size hint, the height for a width
 * and the painting all call, so measured and painted text agree. The choice itself lives in the
 * NVChoiceGroup; the outer widget translates between its variants and optional minutes and passes
 * its signals on. Tile text depends on the selection, so a new choice also means new geometry.
 */
#include "gui/kit/NVLimitTiles.h"

#include "core/l10n/NVText.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVChoiceButton.h"
#include "gui/kit/NVChoiceGroup.h"
#include "gui/kit/NVEqualColumns.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVSurface.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace nv {

namespace {

constexpr qreal kPad = 16;
constexpr qreal kRowGap = 6;
constexpr qreal kUnitGap = 4;
constexpr qreal kMinHeight = 84;
constexpr qreal kRadius = QuobiTokens::Radius::row;

class LimitTile : public NVChoiceButton {
public:
    LimitTile(const NVLimitTiles::Choice& choice, QWidget* parent)
        : NVChoiceButton(kRadius, parent), m_choice(choice)
    {
        setAccessibleName(nv::tr("%lld minutes a day, %@", qint64(choice.minutes), choice.word));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // A width of -1 asks for the word on one unwrapped line. The hint is then the wider of the
        // word and the number with its unit, plus padding on both sides.
        const Laid laid = lay(NVViewEnv::of(this), -1);
        return QSizeF(std::ceil(std::max(laid.numberWidth(), laid.word->boundingRect().width()) + 2 * kPad),
                      std::ceil(laid.height()))
            .toSize();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // lay() takes the width inside the padding, here and in paintEvent() alike: a tile 200
        // wide wraps its word at 168. Using different insets would let the painted text need more
        // lines than the height allows.
        return int(std::ceil(lay(NVViewEnv::of(this), width - 2 * kPad).height()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const QColor fill = env.resolve(isSelected() ? env.palette.soft : env.palette.surface);
        const QColor line = env.resolve(isSelected() ? env.palette.accent : env.palette.hairline);
        NVSurface::box(p, rect(), kRadius, fill, line);

        const Laid laid = lay(env, width() - 2 * kPad);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The minutes and their unit share the first baseline.
        const qreal baseline = kPad + laid.numberAscent;
        // Mirrored by hand for right-to-left: the number moves to the right edge and the unit to
        // its left. The word needs no such step, because its text option aligns it within the full
        // inner width.
        const qreal numberX = rtl ? width() - kPad - laid.number.size().width() : kPad;
        p.setPen(env[NVRoleKey::text]);
        laid.number.draw(p, QPointF(numberX, kPad));
        const qreal unitX = rtl ? numberX - kUnitGap - laid.unit.size().width()
                                : numberX + laid.number.size().width() + kUnitGap;
        p.setPen(env[NVRoleKey::text2]);
        // Drawing starts at a text's top, so the unit is lowered until its own ascent ends on the
        // number's baseline.
        laid.unit.draw(p, QPointF(unitX, baseline - laid.unitAscent));
        p.setPen(env[NVRoleKey::text]);
        laid.word->draw(&p, QPointF(kPad, kPad + laid.numberHeight + kRowGap));
    }

private:
    struct Laid {
        TypeLayout number;
        TypeLayout unit;
        // QTextLayout can't be copied; holding it by shared pointer lets lay() return the whole
        // struct by value.
        std::shared_ptr<QTextLayout> word;
        qreal numberAscent = 0, unitAscent = 0, numberHeight = 0, wordHeight = 0;

        qreal numberWidth() const { return number.size().width() + kUnitGap + unit.size().width(); }
        // A number row of 34 and a word of 17 give 32 + 34 + 6 + 17 = 89, above the minimum of 84;
        // shorter content is held at 84.
        qreal height() const { return std::max(kMinHeight, 2 * kPad + numberHeight + kRowGap + wordHeight); }
    };

    Laid lay(const NVViewEnv& env, qreal width) const
    {
        const TypeSetting numberSetting = NVTypeModifier{NV::Typography::displayM}.setting(env.textSize, env.interfaceScript);
        const TypeSetting unitSetting = NVTypeModifier{NV::TypeExtra::unit}.setting(env.textSize, env.interfaceScript);
        Laid laid{TypeLayout(nv::tr("%lld", qint64(m_choice.minutes)), numberSetting),
                  TypeLayout(nv::tr("min"), unitSetting), nullptr};
        laid.numberAscent = QFontMetricsF(numberSetting.font()).ascent();
        laid.unitAscent = QFontMetricsF(unitSetting.font()).ascent();
        const qreal rowTop = std::max(laid.numberAscent, laid.unitAscent);
        // The lowered unit can reach further down than the number. With ascents 30 and 12 and a
        // unit 16 high, its box ends at 18 + 16 = 34, so a number 32 high would still need a row
        // of 34.
        laid.numberHeight = std::max(laid.number.size().height(),
                                     rowTop - laid.unitAscent + laid.unit.size().height());

        // The word keeps the label's size at the standard text size; the marker follows the user's size.
        const TypeSetting label = NVTypeModifier{NV::Typography::label}.setting(env.textSize, env.interfaceScript);
        const TypeSetting word = NVTypeModifier{NV::Typography::label}.setting(DynamicTypeSize::large, env.interfaceScript);
        const QString marker = isSelected() ? nv::tr(" · chosen") : QString();
        laid.word = std::make_shared<QTextLayout>(m_choice.word + marker, label.font());
        QTextCharFormat wordFormat;
        wordFormat.setFont(word.font());
        QTextCharFormat markerFormat;
        markerFormat.setForeground(env[NVRoleKey::text2]);
        // The two ranges meet where the word ends, counted in the string joined above. The
        // marker's format sets only a colour, so it keeps the layout's label font; without a
        // choice its range is empty.
        laid.word->setFormats({{0, int(m_choice.word.size()), wordFormat},
                               {int(m_choice.word.size()), int(marker.size()), markerFormat}});
        QTextOption option(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        option.setTextDirection(layoutDirection());
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        laid.word->setTextOption(option);
        laid.word->beginLayout();
        qreal y = 0;
        // Lines must be created between beginLayout() and endLayout(), and each needs its width
        // before its height means anything. The heights add up in `y`, which places the next line
        // and ends as the word's total height.
        for (QTextLine line = laid.word->createLine(); line.isValid(); line = laid.word->createLine()) {
            // Without a positive width, whether from the size hint or a tile no wider than its
            // padding, the line is made so long that the word doesn't wrap.
            line.setLineWidth(width > 0 ? width : 1e6);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        laid.word->endLayout();
        laid.wordHeight = y;
        return laid;
    }

    NVLimitTiles::Choice m_choice;
};

} // namespace

NVLimitTiles::NVLimitTiles(const QList<Choice>& choices, QWidget* parent)
    : QWidget(parent), m_choices(choices), m_group(new NVChoiceGroup(this))
{
    NVAccessible::install();
    setAccessibleName(nv::tr("Daily limit"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* columns = new NVEqualColumns(int(choices.size()), kMinRowWidth, kSpacing, 1, this);
    QList<NVChoiceButton*> buttons;
    QList<QVariant> values;
    for (const Choice& choice : choices) {
        auto* tile = new LimitTile(choice, this);
        columns->addWidget(tile);
        buttons << tile;
        values << choice.minutes;
    }
    // Buttons and values are matched by position, so both lists are filled in the same loop.
    m_group->setButtons(buttons, values);
    connect(m_group, &NVChoiceGroup::picked, this, [this](const QVariant& v) { Q_EMIT picked(v.toInt()); });
    connect(m_group, &NVChoiceGroup::selectionChanged, this, [this] {
        // The chosen marker changes the tiles' words, and so maybe their height.
        for (NVChoiceButton* tile : m_group->buttons())
            tile->updateGeometry();
        Q_EMIT selectionChanged();
    });
}

std::optional<int> NVLimitTiles::selection() const
{
    const QVariant v = m_group->selection();
    // An invalid variant stands for no choice, which keeps it apart from a limit of 0 minutes;
    // setSelection() maps it back the same way.
    return v.isValid() ? std::optional<int>(v.toInt()) : std::nullopt;
}

void NVLimitTiles::setSelection(std::optional<int> minutes)
{
    m_group->setSelection(minutes ? QVariant(*minutes) : QVariant());
}

QList<NVChoiceButton*> NVLimitTiles::tiles() const { return m_group->buttons(); }

} // namespace nv
