#include "gui/design/FontFaces.h"

#include "core/base/FileRead.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QLoggingCategory>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>

Q_LOGGING_CATEGORY(lcFonts, "nv.fonts")

namespace nv {

namespace {

// The largest face we ship is a few megabytes.
constexpr qint64 kMaxFontBytes = 64 * 1024 * 1024;

quint16 u16(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    return qFromBigEndian<quint16>(data.constData() + at);
}

// OS/2 width classes 1 to 9 as QFont::Stretch percentages.
int stretchOfWidthClass(int widthClass)
{
    static constexpr int kStretch[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
    return widthClass >= 1 && widthClass <= 9 ? kStretch[widthClass - 1] : 100;
}

QString postscriptOf(const QRawFont& raw)
{
    return openTypeName(raw.fontTable("name"), 6);
}

} // namespace

double fontPoints(double designPoints)
{
    // The design's points are device-independent pixels (as on the platform
    // the design was drawn for); Qt's points follow the screen's logical DPI.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
    return designPoints * 72.0 / dpi;
}

QString openTypeName(const QByteArray& table, int nameId)
{
    const int count = u16(table, 2);
    const int storage = u16(table, 4);
    // Windows Unicode records first, then Unicode, then Mac Roman: the first
    // readable record of the id wins in that order.
    for (int platform : {3, 0, 1}) {
        for (int i = 0; i < count; ++i) {
            const qsizetype rec = 6 + qsizetype(i) * 12;
            if (rec + 12 > table.size())
                break;
            if (u16(table, rec) != platform || u16(table, rec + 6) != nameId)
                continue;
            const int length = u16(table, rec + 8);
            const qsizetype start = qsizetype(storage) + u16(table, rec + 10);
            if (length == 0 || start + length > table.size())
                continue;
            const QByteArray bytes = table.mid(start, length);
            if (platform == 1)
                return QString::fromLatin1(bytes);
            QString text;
            for (qsizetype k = 0; k + 1 < bytes.size(); k += 2)
                text.append(QChar(u16(bytes, k)));
            return text;
        }
    }
    return {};
}

FontFaces& FontFaces::shared()
{
    static FontFaces index;
    return index;
}

std::optional<RegisteredFace> FontFaces::describe(const QByteArray& fontData)
{
    QRawFont raw(fontData, 12);
    if (!raw.isValid())
        return std::nullopt;
    RegisteredFace face;
    face.postscript = postscriptOf(raw);
    face.family = raw.familyName();
    // The OS/2 table says the weight; QRawFont only knows bold or not.
    const QByteArray os2 = raw.fontTable("OS/2");
    const int weightClass = u16(os2, 4);
    face.weight = weightClass >= 1 && weightClass <= 1000 ? std::clamp((weightClass + 50) / 100 * 100, 100, 900)
                                                          : raw.weight();
    face.italic = raw.style() != QFont::StyleNormal;
    face.stretch = stretchOfWidthClass(u16(os2, 6));
    if (face.postscript.isEmpty())
        return std::nullopt;
    return face;
}

FontFaces::Added FontFaces::add(const QString& path, const QString& askedFace, QString* why)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (m_files.contains(canonical))
        return Added::already; // a second registration of one file changes nothing

    auto read = FileRead::read(path, kMaxFontBytes);
    if (!read) {
        *why = read.error().reason();
        return Added::failed;
    }
    const QByteArray data = std::move(read).value();
    std::optional<RegisteredFace> face = describe(data);
    if (!face) {
        *why = QStringLiteral("not a font file");
        return Added::failed;
    }
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0) {
        *why = QStringLiteral("the font database refused it");
        return Added::failed;
    }
    // Qt knows the face by the family it registered, which may differ from
    // the typographic family the file reports (a legacy "Hind SemiBold").
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        face->family = families.first();
    face->file = path;
    m_files.insert(canonical);
    m_faces.insert(face->postscript, *face);
    if (!askedFace.isEmpty() && askedFace != face->postscript)
        m_aliases.insert(askedFace, face->postscript);
    return Added::ok;
}

QMap<QString, bool> FontFaces::registerFolder(const Registrar& who, const QString& folder,
                                              const QList<FontFile>& files, const QStringList& faces)
{
    for (const FontFile& f : files) {
        const QString path = folder + u'/' + f.name;
        if (!QFileInfo(path).isFile()) {
            qCWarning(lcFonts).noquote()
                << QStringLiteral("%1: %2 is missing from the app bundle (scripts/setup.sh fetches "
                                  "the fonts and the build copies them beside the program)")
                       .arg(who.logPrefix, f.name);
            continue;
        }
        QString why;
        if (add(path, f.face, &why) == Added::failed)
            qCWarning(lcFonts).noquote()
                << QStringLiteral("%1: could not register %2 (%3)").arg(who.logPrefix, f.name, why);
    }

    QMap<QString, bool> status;
    for (const QString& name : faces) {
        const std::optional<RegisteredFace> registered = face(name);
        status.insert(name, registered && resolves(*registered));
    }
    for (auto it = status.cbegin(); it != status.cend(); ++it)
        if (!it.value())
            qCWarning(lcFonts).noquote() << QStringLiteral("%1: face %2 is not available; %3")
                                                .arg(who.logPrefix, it.key(), who.fallbackNote);
    return status;
}

std::optional<RegisteredFace> FontFaces::face(const QString& name) const
{
    auto it = m_faces.constFind(name);
    if (it == m_faces.cend())
        it = m_faces.constFind(m_aliases.value(name));
    if (it == m_faces.cend())
        return std::nullopt;
    return *it;
}

bool FontFaces::resolves(const RegisteredFace& face)
{
    QFont f(face.family);
    f.setWeight(QFont::Weight(face.weight));
    f.setStyle(face.italic ? QFont::StyleItalic : QFont::StyleNormal);
    f.setStretch(face.stretch);
    f.setPixelSize(12);
    return postscriptOf(QRawFont::fromFont(f)) == face.postscript;
}

QFont FontFaces::font(const QString& name, int weight, double pixelSize) const
{
    QFont f;
    if (const std::optional<RegisteredFace> registered = face(name)) {
        f.setFamily(registered->family);
        f.setWeight(QFont::Weight(registered->weight));
        f.setStyle(registered->italic ? QFont::StyleItalic : QFont::StyleNormal);
        f.setStretch(registered->stretch);
    } else {
        f.setFamily(name);
        f.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    }
    f.setPointSizeF(fontPoints(pixelSize));
    return f;
}

void FontFaces::resetForTests()
{
    m_faces.clear();
    m_aliases.clear();
    m_files.clear();
}

} // namespace nv
