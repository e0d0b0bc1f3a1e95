/*
 * Shows the rules behind a disclosure: a checkable header button opens and closes a details widget
 * whose rows are built from the model. A click changes the button's checked state, the toggled
 * signal leads to setOpen(), and that brings m_open, the details and the accessibility state into
 * line. setModel() rebuilds the rows only when the model differs and leaves the card open or
 * closed as it was.
 */
#include "gui/focus/DeepRulesCard.h"

#include "gui/design/NVColors.h"
#include "gui/design/QuobiTokens.h"
#include "gui/focus/FocusText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVFocusRing.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSymbols.h"
#include "gui/kit/V3Card.h"
#include "gui/kit/V3Chip.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace nv {

namespace {

constexpr qreal kRulesChevron = 14;

// The disclosure's label: the title and a chevron that turns down while open.
class RulesDisclosure : public QAbstractButton, public NVAccessibleSource {
public:
    RulesDisclosure(const QString& title, QWidget* parent) : QAbstractButton(parent)
    {
        NVAccessible::install();
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(this);
        // The right margin of 14 + 8 = 22 pixels keeps the label clear of the chevron, which is
        // painted and so unknown to the layout.
        row->setContentsMargins(0, 0, int(kRulesChevron) + 8, 0);
        m_label = new FocusText(QString(), QuobiTokens::Typography::row, std::nullopt, true, this);
        // The label lies over the button and would otherwise take the clicks meant for it.
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(m_label);
        new NVFocusRing(this, {NV::Role::focus, 2, 8});
        setTitle(title);
    }
    // The label is what people see; the button's own text is never painted, since paintEvent()
    // draws only the chevron.
    void setTitle(const QString& title)
    {
        setText(title);
        setAccessibleName(title);
        m_label->setText(title);
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    // Reported as a button that expands, with the checked state standing for open.
    void addAccessibleState(QAccessible::State& state) const override
    {
        state.expandable = true;
        state.expanded = isChecked();
    }
    bool accessiblePressable() const override { return true; }
    // Goes through click(), so assistive technologies and the mouse follow the same path.
    void accessiblePress() override { click(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const NVViewEnv env = NVViewEnv::of(this);
        // Right-aligned and centred in height: a button 300 wide and 24 high gives a box at x 286,
        // y 5.
        const QRectF box(width() - kRulesChevron, (height() - kRulesChevron) / 2, kRulesChevron, kRulesChevron);
        // The origin moves to the middle of the box so that the chevron turns in place; a quarter
        // turn clockwise makes it point down.
        p.translate(box.center());
        p.rotate(isChecked() ? 90 : 0);
        NVSymbols::paint(p, QStringLiteral("chevron.right"), box.translated(-box.center()), env.resolve(env.quobiColors.ink2),
                         NVSymbols::Weight::semibold);
    }

private:
    FocusText* m_label;
};

} // namespace

DeepRulesCard::DeepRulesCard(const DeepRulesModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("nv.deep.rules"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new V3Card(std::nullopt, this);
    outer->addWidget(card);

    auto* toggle = new RulesDisclosure(model.title, card);
    toggle->setObjectName(QStringLiteral("nv.deep.rulesToggle"));
    m_toggle = toggle;
    card->content()->addWidget(toggle);

    m_details = new QWidget(card);
    m_details->setObjectName(QStringLiteral("nv.deep.rulesDetails"));
    m_list = new QVBoxLayout(m_details);
    m_list->setContentsMargins(0, 8, 0, 0);
    m_list->setSpacing(12);
    fill();
    card->content()->addWidget(m_details);
    // Starts closed, matching the button, which starts unchecked.
    m_details->setVisible(false);
    connect(toggle, &QAbstractButton::toggled, this, &DeepRulesCard::setOpen);
}

void DeepRulesCard::setModel(const DeepRulesModel& model)
{
    // An equal model keeps the existing widgets instead of rebuilding them.
    if (model == m_model)
        return;
    m_model = model;
    // The constructor stores a RulesDisclosure in m_toggle, which is what makes this cast valid.
    static_cast<RulesDisclosure*>(m_toggle)->setTitle(model.title);
    // fill() only appends, so the old rows have to go first.
    nvEmpty(m_list);
    fill();
}

// Adds one entry for each device, then the closing line once: two devices give three items in the
// list. The texts get m_details as parent directly because the entry layouts are not yet attached
// to a widget when they are filled.
void DeepRulesCard::fill()
{
    for (const DeepRulesModel::Device& device : m_model.devices) {
        auto* entry = new QVBoxLayout;
        entry->setSpacing(4);
        auto* nameRow = new QHBoxLayout;
        nameRow->setSpacing(6);
        nameRow->addWidget(new FocusText(device.name, QuobiTokens::Typography::doorTitle, std::nullopt, false, m_details));
        if (device.isMe)
            nameRow->addWidget(new V3Chip(m_model.thisDeviceChip, std::nullopt, std::nullopt, m_details));
        nameRow->addStretch(1);
        entry->addLayout(nameRow);
        for (const QString& row : device.rows)
            entry->addWidget(new FocusText(QStringLiteral("• ") + row, QuobiTokens::Typography::small, &QuobiColors::ink2, true, m_details));
        m_list->addLayout(entry);
    }
    m_list->addWidget(new FocusText(m_model.never, QuobiTokens::Typography::small, &QuobiColors::ink2, true, m_details));
}

// Serves the toggled signal and direct calls alike. setChecked() emits only on a real change, so a
// call from the signal stops there; a direct call on a closed card triggers one nested call, whose
// own setChecked() changes nothing.
void DeepRulesCard::setOpen(bool open)
{
    m_open = open;
    m_toggle->setChecked(open);
    m_details->setVisible(open);
    NVAccessible::checkedChanged(m_toggle);
}

} // namespace nv
