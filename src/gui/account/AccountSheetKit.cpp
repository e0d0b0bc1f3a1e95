/*
 * Supplies the account sheets with their common texts and error line. The text makers return empty
 * NVRunsText widgets already styled, which the caller fills, and AccountErrorLine shows or hides
 * itself according to the text it is given.
 */
#include "gui/account/AccountSheetKit.h"

#include "core/install/DemoTestBuild.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVPalette.h"
#include "gui/kit/NVRunsText.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVStateGlyph.h"



namespace nv {

namespace {
constexpr qreal kKitGlyph = 12, kKitGap = 8;
}

QString AccountSheetKit::shownName()
{
    return DemoTestBuild::shownName();
}

// Works on its own copy of the text. The inserted name is not searched again, but running a result
// through here twice would extend a shown name that contains the searched word twice.
QString AccountSheetKit::named(QString text)
{
    return text.replace(QStringLiteral("Norvale"), shownName());
}

NVRunsText* AccountSheetKit::title(QWidget* parent)
{
    auto* text = new NVRunsText(QString(), parent);
    nvType(text, NV::Typography::title);
    text->setHeading(true);
    return text;
}

NVRunsText* AccountSheetKit::bodyText(QWidget* parent)
{
    auto* text = new NVRunsText(QString(), parent);
    nvType(text, NV::Typography::bodyDesktop);
    text->setColor(&NVPalette::text2);
    return text;
}

AccountErrorLine::AccountErrorLine(QWidget* parent) : QWidget(parent)
{
    auto* row = nvHStack(kKitGap, {}, this);
    nvAdd(row, new NVStateGlyph(NVStateGlyphKind::warning, kKitGlyph, this), Qt::AlignTop);
    m_text = new NVRunsText(QString(), this);
    nvType(m_text, NV::Typography::callout);
    row->addWidget(m_text, 1);
    hide();
}

void AccountErrorLine::setError(const QString& text)
{
    m_error = text;
    m_text->setText(text);
    setAccessibleName(text);
    // An empty text is how callers clear the error: it hides the glyph along with the words.
    setVisible(!text.isEmpty());
}

} // namespace nv
