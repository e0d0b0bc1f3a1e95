/*
 * Puts the sheet together from three pieces, head(), body() and foot(), which are built as
 * arguments to the base constructor, before any member of the sheet exists. The desk therefore has
 * to be made earlier still, since the list in body() keeps using it, and the private constructor
 * then takes ownership of it. Texts are looked up in the language current at that moment.
 */
#include "gui/l10n/LanguageSheet.h"

#include "core/l10n/L10nTables.h"
#include "core/l10n/QuobiLanguages.h"
#include "core/l10n/QuobiLocale.h"
#include "core/settingsdesks/LanguageDesk.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVCard.h"
#include "gui/kit/NVEyebrow.h"
#include "gui/kit/NVHairline.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/l10n/LanguageChoices.h"
#include "gui/l10n/LanguageRow.h"

namespace nv {

namespace {

QString sheetText(const QString& key)
{
    return QuobiLocale::text(key, {}, QuobiLocale::current());
}

// The box has no parent here; it is handed to the base constructor, as are those of body() and
// foot().
QWidget* head()
{
    auto* box = new QWidget;
    auto* column = nvVStack(LanguageSheet::kHeadSpacing, {}, box);
    auto* eyebrow = new NVEyebrow(sheetText(QStringLiteral("lang.title")), box);
    nvAdd(column, eyebrow, Qt::AlignLeading);
    auto* heading = new NVRunsText(sheetText(QStringLiteral("lang.sub")), box);
    nvType(heading, NV::Typography::displayM);
    heading->setHeading(true);
    column->addWidget(heading);
    return box;
}

QWidget* body(GuardState* state, LanguageDesk& desk)
{
    auto* box = new QWidget;
    auto* column = nvVStack(LanguageSheet::kSpacing, {}, box);
    column->addWidget(new LanguageChoices(state, desk, box));
    const QList<QuobiLanguages::Language> soon = LanguageSheet::comingSoon();
    // With no language to come, the header, the count and the card are all left out.
    if (!soon.isEmpty()) {
        auto* header = nvHStack(LanguageSheet::kSoonSpacing);
        auto* eyebrow = new NVEyebrow(sheetText(QStringLiteral("lang.soonTitle")), box);
        header->addWidget(eyebrow);
        auto* count = new NVRunsText(QString::number(soon.size()), box);
        NVTextStyle digits = NV::Typography::label;
        digits.tabular = true;
        nvType(count, digits);
        count->setColor(&NVPalette::text3);
        count->setWraps(false);
        header->addWidget(count);
        header->addStretch(1);
        column->addLayout(header);
        auto* card = new NVCard(NVCardStyle::plain, 0, LanguageChoices::kRadius, false, box);
        card->setObjectName(QStringLiteral("nv.lang.soon"));
        card->content()->setContentsMargins(int(LanguageChoices::kPadH), 0, int(LanguageChoices::kPadH), 0);
        card->content()->setSpacing(0);
        for (int i = 0; i < soon.size(); ++i) {
            // Lines go between rows only: three languages get two lines.
            if (i > 0)
                card->content()->addWidget(new NVHairline(Qt::Horizontal, card));
            // Neither selected nor beta, so the row shows the given word in its chip and draws its
            // title in the quieter colour.
            auto* row = new LanguageRow({soon[i].native, soon[i].name, soon[i].code, false, false,
                                         sheetText(QStringLiteral("lang.soon"))},
                                        card);
            // Disabled and connected to nothing, so it cannot change the language.
            row->setEnabled(false);
            card->content()->addWidget(row);
        }
        column->addWidget(card);
    }
    auto* note = new NVRunsText(sheetText(QStringLiteral("lang.note")), box);
    NVTextStyle small = NV::Typography::callout;
    small.size = LanguageChoices::kSmallText;
    nvType(note, small);
    note->setColor(&NVPalette::text3);
    column->addWidget(note);
    return box;
}

QWidget* foot()
{
    auto* done = new NVButton(sheetText(QStringLiteral("common.done")),
                              {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::regular, true});
    // The sheet's constructor finds the button by this name to connect it; change both together.
    done->setObjectName(QStringLiteral("nv.lang.done"));
    nvSheetMeasure(done, QStringLiteral("main"));
    return done;
}

} // namespace

QList<QuobiLanguages::Language> LanguageSheet::comingSoon()
{
    QList<QuobiLanguages::Language> out;
    for (const QuobiLanguages::Language& l : L10nTables::shared()->registryLanguages())
        if (!QuobiLanguages::isAvailable(l.code))
            out << l;
    return out;
}

LanguageSheet* LanguageSheet::present(GuardState* state, QWidget* window)
{
    auto* sheet = new LanguageSheet(state, false, {}, window);
    // The sheet deletes itself on closing, so the returned pointer is good only until then. open()
    // does not wait for the user, so the caller gets it while the sheet is still up.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

// Delegates so that the desk exists as a parameter before the base class is constructed; a member
// could not be set that early.
LanguageSheet::LanguageSheet(GuardState* state, bool whole, OnMeasure onMeasure, QWidget* parent)
    : LanguageSheet(state, new LanguageDesk(LanguageChoices::deskBackend()), whole, std::move(onMeasure), parent)
{
}

// body() takes the desk from the parameter because m_desk is initialised only after the base. C++
// leaves the order of evaluating head(), body() and foot() open, so none may rely on another
// having run.
LanguageSheet::LanguageSheet(GuardState* state, LanguageDesk* desk, bool whole, OnMeasure onMeasure, QWidget* parent)
    : NVFitSheet(kWidth, kPadding, kSpacing, whole, std::move(onMeasure), head(), body(state, *desk), foot(), parent),
      m_desk(desk)
{
    // Until this line the desk has no parent; from here it is destroyed with the sheet.
    desk->setParent(this);
    setObjectName(QStringLiteral("nv.lang.sheet"));
    setAccessibleName(sheetText(QStringLiteral("lang.title")));
    // Escape closes a dialog by itself; Done does the same.
    if (auto* done = findChild<NVButton*>(QStringLiteral("nv.lang.done")))
        connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
}

} // namespace nv
