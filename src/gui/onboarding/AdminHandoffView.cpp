/*
 * Fills one column from top to bottom with a picture, a heading, an explanation, a card of
 * numbered steps and a copy button with its confirmation line. Texts are looked up during
 * construction, so a later change of language does not reach the labels already built. The only
 * behaviour is the copy button: a click puts the note on the clipboard, reveals the confirmation
 * and has it announced.
 */
#include "gui/onboarding/AdminHandoffView.h"

#include "core/onboarding/NVAdminHandoff.h"
#include "gui/design/NVAnnounce.h"
#include "gui/design/NVFonts.h"
#include "gui/design/NVTypography.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/QuobiArt.h"
#include "gui/onboarding/OnboardingText.h"
#include "platform/Clipboard.h"

#include <QLabel>
#include <QPainter>

namespace nv {

namespace {
// The step's number on a pale accent circle.
class StepNumber : public QWidget {
public:
    // The number is fixed for the widget's life; drawing it by hand lets the circle and the digit
    // share one rectangle.
    StepNumber(int n, QWidget* parent) : QWidget(parent), m_n(n)
    {
        setFixedSize(int(AdminHandoffView::kNumberSide), int(AdminHandoffView::kNumberSide));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fill = env.resolve(env.palette.accent);
        // Only the fill is made pale, at 15 percent of the accent; the digit is drawn later in the
        // full text colour and stays readable on it.
        fill.setAlphaF(float(AdminHandoffView::kNumberFill));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(rect());
        // Starts from the widget's own font and replaces family, weight and size, so the digit
        // matches the size of the step text beside it.
        QFont f = font();
        f.setFamily(NVFonts::family(NV::FontFamily::sans));
        f.setWeight(QFont::DemiBold);
        f.setPointSizeF(NV::Typography::bodyDesktop.size);
        p.setFont(f);
        p.setPen(env[NVRoleKey::text]);
        NVPaintedText::draw(p, rect(), Qt::AlignCenter, QString::number(m_n), this);
    }

private:
    int m_n;
};
} // namespace

AdminHandoffView::AdminHandoffView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nv.setup.adminHandoff"));
    // Needed for the step list below, which takes the language as an argument, while the other
    // texts are looked up by key alone.
    const QString language = OnboardingText::language();
    auto* column = nvVStack(kSpacing, {}, this);

    auto* art = new QuobiArt(QStringLiteral("quobi_23_peeking_over_edge"), std::nullopt, kArt, false, this);
    nvAdd(column, art, Qt::AlignHCenter);

    auto* title = NVDisplayText::productLabel(NV::Typography::displayM, NVRoleKey::text, true, this);
    title->setObjectName(QStringLiteral("nv.setup.heading"));
    title->setText(OnboardingText::text(QStringLiteral("mc.admin.title")));
    NVAccessible::markHeading(title);
    column->addWidget(title);
    // A copy of the body style, so the size of 16 applies to this line only.
    NVTextStyle lineStyle = NV::Typography::body;
    lineStyle.size = 16;
    auto* line = NVDisplayText::productLabel(lineStyle, NVRoleKey::text2, true, this);
    line->setText(OnboardingText::text(QStringLiteral("mc.admin.line")));
    column->addWidget(line);

    auto* card = new NVCard(NVCardStyle::plain, 0, kCardRadius, false, this);
    auto* steps = new QWidget(card);
    auto* stepColumn = nvVStack(kStepSpacing, {kCardPadding, kCardPadding, kCardPadding, kCardPadding}, steps);
    const QStringList texts = NVAdminHandoff::steps(language);
    // The number of rows follows the list of texts. The index starts at 0 and the circle shows i +
    // 1, so the first step reads 1.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The row is a bare layout and cannot be a widget's parent, so its circle and text are
        // created as children of steps.
        auto* row = nvHStack(kStepSpacing);
        row->addWidget(new StepNumber(int(i + 1), steps), 0, Qt::AlignTop);
        auto* text = NVDisplayText::productLabel(NV::Typography::bodyDesktop, NVRoleKey::text, true, steps);
        text->setText(texts[i]);
        row->addWidget(text, 1);
        stepColumn->addLayout(row);
    }
    card->content()->addWidget(steps);
    column->addWidget(card);

    m_copy = new NVButton(OnboardingText::text(QStringLiteral("mc.admin.copy")),
                          {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::touch, true}, this);
    m_copy->setObjectName(QStringLiteral("nv.setup.adminCopy"));
    column->addWidget(m_copy);
    m_copied = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
    // The text is set while the line is still hidden, and the click handler announces this same
    // text, so what is read out matches what appears. A hidden widget takes no room in the layout,
    // so the column grows by this line on the first click.
    m_copied->setText(OnboardingText::text(QStringLiteral("mc.admin.copied")));
    m_copied->hide();
    column->addWidget(m_copied);
    // The note is looked up at the click, not kept. The confirmation stays visible from the first
    // click on; further clicks copy and announce again.
    connect(m_copy, &QAbstractButton::clicked, this, [this] {
        platform::Clipboard::shared().setPlainText(OnboardingText::text(QStringLiteral("mc.admin.note")));
        m_copied->show();
        NVAnnounce::polite(m_copied->text());
    });
}

} // namespace nv
