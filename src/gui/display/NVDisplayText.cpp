/*
 * Builds the labels and run texts that the display cards share. Both label makers go through one
 * helper that fixes the format to plain text and binds the ink before the type style is applied.
 * The two run converters walk the same list, one giving escaped rich text and the other a bare
 * string.
 */
#include "gui/display/NVDisplayText.h"

#include "gui/design/NVFonts.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/kit/NVRoleInk.h"

#include <algorithm>

namespace nv::NVDisplayText {

namespace {
QLabel* plain(NVRoleKey ink, bool wrap, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    nvInk(label, ink);
    return label;
}
} // namespace

QLabel* mascotLabel(const QuobiTextStyle& style, NVRoleKey ink, bool wrap, QWidget* parent, TextLanguage language)
{
    QLabel* label = plain(ink, wrap, parent);
    quobi(label, style, language);
    return label;
}

QLabel* productLabel(const NVTextStyle& style, NVRoleKey ink, bool wrap, QWidget* parent)
{
    QLabel* label = plain(ink, wrap, parent);
    nvType(label, style);
    return label;
}

QString runsHtml(const QList<NVLineText::Run>& runs, const QColor& boldColor)
{
    QString html;
    for (const NVLineText::Run& run : runs) {
        // Escaping comes before the markup is added, so a run such as "a<b" shows as typed and
        // can't open a tag.
        const QString text = run.text.toHtmlEscaped();
        if (run.bold)
            html += QStringLiteral("<span style=\"font-family:'%1'; font-weight:600; color:%2\">%3</span>")
                        .arg(NVFonts::family(NV::FontFamily::sans), boldColor.name(QColor::HexRgb), text);
        else
            html += text;
    }
    return html;
}

QString runsPlain(const QList<NVLineText::Run>& runs)
{
    QString plain;
    for (const NVLineText::Run& run : runs)
        plain += run.text;
    return plain;
}

// A factor of 0.9 comes back as 1.0, while 1.5 passes through unchanged.
double layoutFactor(DynamicTypeSize size)
{
    // Smaller text never shrinks a chart.
    return std::max(1.0, nvTextSizeFactor(size));
}

} // namespace nv::NVDisplayText
