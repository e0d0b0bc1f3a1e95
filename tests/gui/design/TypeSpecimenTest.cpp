// Draws every text style in English and in a Devanagari sample to
// screens/type-specimen.png, for people to look at.
#include "gui/design/FontFaces.h"
#include "gui/design/FontFolders.h"
#include "gui/design/NVColors.h"
#include "gui/design/NVFonts.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiFonts.h"
#include "gui/design/QuobiTextStyle.h"
#include "support/Screens.h"

#include <QFile>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

using namespace nv;

namespace {

// One line of the sheet. Rows of one group must be adjacent, since a heading is drawn whenever the
// group differs from the row before.
struct Row {
    QString group;
    QString name;
    TypeSetting english;
    TypeSetting hindi;
};

// Tabular styles get digits, so that their alignment can be judged; the others get plain words.
// hindiSample makes the same choice.
QString englishSample(const TypeSetting& t)
{
    return t.tabular ? QStringLiteral("1:45:09 left \u00B7 $12.50") : QStringLiteral("Keep your evening free");
}

QString hindiSample(const TypeSetting& t)
{
    return t.tabular ? QStringLiteral("1:45:09 \u092C\u093E\u0915\u0940 \u00B7 \u20B9250")
                     : QStringLiteral("\u0905\u092A\u0928\u0940 \u0936\u093E\u092E \u0916\u093E\u0932\u0940 "
                                      "\u0930\u0916\u0947\u0902");
}

// The height is fixed in the constructor and the drawing happens later in paintEvent, so both must
// step down the page by the same amounts. A heading takes 40 in one and 12 + 28 in the other; a
// row takes its height plus 10 in both. Changing only one would cut off the last rows or leave a
// blank strip.
class Specimen : public QWidget {
public:
    static constexpr double kNameWidth = 320;
    static constexpr double kColumnWidth = 640;
    static constexpr double kPad = 24;

    explicit Specimen(QList<Row> rows) : m_rows(std::move(rows))
    {
        double h = kPad;
        // Starts empty, so the first row with a named group already counts as a new heading.
        QString group;
        for (const Row& r : m_rows) {
            if (r.group != group) {
                h += 40;
                group = r.group;
            }
            h += rowHeight(r) + 10;
        }
        // The width comes to 2 * 24 + 320 + 2 * 640 = 1648.
        resize(int(kPad * 2 + kNameWidth + 2 * kColumnWidth), int(h + kPad));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(rect(), NV::Role::canvas.resolve(Scheme::light));
        const TypeSetting caption = nvTextSetting(NV::Typography::ref);
        const QColor ink = NV::Role::text.resolve(Scheme::light);
        const QColor faint = NV::Role::text3.resolve(Scheme::light);
        const QColor rule = NV::Role::hairline.resolve(Scheme::light);

        double y = kPad;
        QString group;
        for (const Row& r : m_rows) {
            if (r.group != group) {
                group = r.group;
                y += 12;
                p.setPen(faint);
                TypeLayout(group.toUpper(), nvTextSetting(NV::Typography::eyebrow)).draw(p, {kPad, y});
                y += 28;
            }
            const double h = rowHeight(r);
            p.setPen(faint);
            TypeLayout(r.name, caption).draw(p, {kPad, y});
            // Four significant digits without trailing zeros: 13.5 stays "13.5" and 17 stays "17".
            const QString faces = r.english.face + u' ' + QString::number(r.english.size, 'g', 4);
            TypeLayout(faces, caption).draw(p, {kPad, y + 18});
            p.setPen(ink);
            // The 20 taken off leaves a gap before the next column. rowHeight must wrap at this
            // same width, or its heights would not fit the text drawn here.
            TypeLayout(englishSample(r.english), r.english, kColumnWidth - 20).draw(p, {kPad + kNameWidth, y});
            TypeLayout(hindiSample(r.hindi), r.hindi, kColumnWidth - 20)
                .draw(p, {kPad + kNameWidth + kColumnWidth, y});
            y += h + 10;
            p.setPen(rule);
            // Runs through the middle of the 10 left between two rows.
            p.drawLine(QPointF(kPad, y - 5), QPointF(width() - kPad, y - 5));
        }
    }

private:
    // The minimum of 36 makes room for the two captions, drawn 18 apart, which are not measured
    // themselves. Otherwise the taller sample decides.
    static double rowHeight(const Row& r)
    {
        return std::max({36.0, TypeLayout(englishSample(r.english), r.english, kColumnWidth - 20).size().height(),
                         TypeLayout(hindiSample(r.hindi), r.hindi, kColumnWidth - 20).size().height()});
    }

    QList<Row> m_rows;
};

} // namespace

TEST(TypeSpecimenTest, RendersEveryStyleInEnglishAndDevanagari)
{
    // The resets come before registration so that fonts set up by an earlier test in the same
    // process do not decide the result.
    FontFolders::setResourcesForTests({});
    FontFaces::shared().resetForTests();
    NVFonts::resetForTests();
    QuobiFonts::resetForTests();
    // Each result is kept because its values tell whether registration succeeded. The strict check
    // at the end also asks that product is not empty, since an empty map contains no false and
    // would pass as complete.
    const auto product = NVFonts::registerFonts();
    const auto mascot = QuobiFonts::registerFonts();

    QList<Row> rows;
    for (const auto& s : NV::Typography::all) {
        // The modifier is asked once per script, so the two columns can differ in face and size.
        const NVTypeModifier m{s.value};
        rows.append({QStringLiteral("Product styles, drawn through the mascot skin"), QString::fromLatin1(s.name),
                     m.setting(DynamicTypeSize::large, QuobiScript::latn),
                     m.setting(DynamicTypeSize::large, QuobiScript::deva)});
    }
    for (const auto& s : NV::TypeExtra::all) {
        const NVTypeModifier m{s.value};
        rows.append({QStringLiteral("Extra product styles"), QString::fromLatin1(s.name),
                     m.setting(DynamicTypeSize::large, QuobiScript::latn),
                     m.setting(DynamicTypeSize::large, QuobiScript::deva)});
    }
    for (const auto& s : QuobiTokens::Typography::all)
        rows.append({QStringLiteral("Mascot styles"), QString::fromLatin1(s.name),
                     s.value.setting(QuobiScript::latn), s.value.setting(QuobiScript::deva)});
    // Here the same setting fills both columns, showing how a style's own face copes with the
    // Devanagari sample.
    for (const auto& s : NV::Typography::all)
        rows.append({QStringLiteral("Product styles in their own faces"), QString::fromLatin1(s.name),
                     nvTextSetting(s.value), nvTextSetting(s.value)});

    // The widget gets its own copy, as rows is walked again below.
    Specimen specimen(rows);
    const QString path = test::saveScreen(&specimen, QStringLiteral("type-specimen"));
    // Fatal, because looking for a file means nothing without a path.
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFile::exists(path));

    // With the fonts fetched, every style is drawn in its own face.
    if (!product.isEmpty() && !product.values().contains(false) && !mascot.values().contains(false)) {
        for (const Row& r : rows) {
            for (const TypeSetting& t : {r.english, r.hindi}) {
                const auto face = FontFaces::shared().face(t.face);
                // Must stop the test here, since the next line dereferences face.
                ASSERT_TRUE(face) << t.face.toStdString();
                EXPECT_TRUE(FontFaces::resolves(*face)) << t.face.toStdString();
            }
        }
    }
}
