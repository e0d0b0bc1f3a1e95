#include "gui/design/FontFaces.h"

#include "core/base/FileRead.h"
#include "platform/FontConfig.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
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

// OS/2 weight classes 1 to 1000 to the nearest hundred Qt knows.
std::optional<int> weightOfClass(int weightClass)
{
    if (weightClass < 1 || weightClass > 1000)
        return std::nullopt;
    return std::clamp((weightClass + 50) / 100 * 100, 100, 900);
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
    face.weight = weightOfClass(u16(os2, 4)).value_or(raw.weight());
    face.italic = raw.style() != QFont::StyleNormal;
    face.stretch = stretchOfWidthClass(u16(os2, 6));
    if (face.postscript.isEmpty())
        return std::nullopt;
    return face;
}

RegisteredFace FontFaces::listed(const FontFile& file)
{
    RegisteredFace face;
    face.postscript = file.postscript;
    face.weight = weightOfClass(file.weightClass).value_or(400);
    face.italic = file.italic;
    face.stretch = stretchOfWidthClass(file.widthClass);
    return face;
}

FontFaces::Added FontFaces::add(const QString& path, const FontFile& file, QString* why)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (m_files.contains(canonical))
        return Added::already; // a second registration of one file changes nothing

    if (info.size() > kMaxFontBytes) {
        *why = QStringLiteral("larger than any font");
        return Added::failed;
    }
    std::optional<RegisteredFace> face;
    // Only a plain file is taken at the list's word; anything else is read, which says what it is.
    const bool fromList = info.isFile() && file.describesFace() && info.size() == file.bytes;
    if (fromList) {
        face = listed(file);
    } else {
        auto read = FileRead::read(path, kMaxFontBytes);
        if (!read) {
            *why = read.error().reason();
            return Added::failed;
        }
        face = describe(read.value());
        if (!face) {
            *why = QStringLiteral("not a font file");
            return Added::failed;
        }
    }
    // Qt's font database asks fontconfig for its configuration first.
    platform::FontConfig::awaitLoad();
    // By path, so Qt maps the file when it draws instead of keeping a copy.
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        *why = QStringLiteral("the font database refused it");
        // The list vouched for the face unread: the file says why it failed.
        if (fromList) {
            const auto read = FileRead::read(path, kMaxFontBytes);
            if (!read)
                *why = read.error().reason();
            else if (!describe(read.value()))
                *why = QStringLiteral("not a font file");
        }
        return Added::failed;
    }
    // Qt knows the face by the family it registered, which may differ from
    // the typographic family the file reports (a legacy "Hind SemiBold").
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        face->family = families.first();
    face->file = path;
    m_files.insert(canonical);
    index(*face, file.face);
    if (fromList)
        m_fromList.insert(face->postscript);
    return Added::ok;
}

void FontFaces::index(const RegisteredFace& face, const QString& askedFace)
{
    m_faces.insert(face.postscript, face);
    if (!askedFace.isEmpty() && askedFace != face.postscript)
        m_aliases.insert(askedFace, face.postscript);
}

void FontFaces::addFolder(const Registrar& who, const QString& folder, const QList<FontFile>& files)
{
    for (const FontFile& f : files) {
        const QString path = folder + u'/' + f.name;
        // What stands in a file's place (a folder, a FIFO, a link to nothing) is no missing file.
        if (const QFileInfo info(path); !info.exists() && !info.isSymLink()) {
            qCWarning(lcFonts).noquote()
                << QStringLiteral("%1: %2 is missing from the app bundle (scripts/setup.sh fetches "
                                  "the fonts and the build copies them beside the program)")
                       .arg(who.logPrefix, f.name);
            continue;
        }
        QString why;
        if (add(path, f, &why) == Added::failed)
            qCWarning(lcFonts).noquote()
                << QStringLiteral("%1: could not register %2 (%3)").arg(who.logPrefix, f.name, why);
    }
}

bool FontFaces::reread(const Registrar& who, const QString& name)
{
    const std::optional<RegisteredFace> was = find(name);
    if (!was || !m_fromList.remove(was->postscript))
        return false;
    auto read = FileRead::read(was->file, kMaxFontBytes);
    std::optional<RegisteredFace> held = read ? describe(read.value()) : std::nullopt;
    if (!held)
        return false;
    held->family = was->family;
    held->file = was->file;
    if (*held == *was)
        return false;
    qCWarning(lcFonts).noquote() << QStringLiteral("%1: the font list is out of date for %2; using what the file holds")
                                        .arg(who.logPrefix, QFileInfo(was->file).fileName());
    m_faces.remove(was->postscript);
    for (auto it = m_aliases.begin(); it != m_aliases.end(); ++it)
        if (it.value() == was->postscript)
            it.value() = held->postscript;
    index(*held, name);
    return true;
}

QMap<QString, bool> FontFaces::test(const Registrar& who, const QStringList& faces)
{
    // Looking a face up may register the folder it waits in: all of that
    // happens here, before any face is opened.
    QList<std::optional<RegisteredFace>> registered;
    for (const QString& name : faces)
        registered << face(name);
    const QList<bool> drawn = resolveAll(registered);

    QMap<QString, bool> status;
    for (qsizetype i = 0; i < faces.size(); ++i) {
        const QString& name = faces.at(i);
        std::optional<RegisteredFace> tested = registered.at(i);
        bool ok = drawn.at(i);
        if (!ok && tested && reread(who, name)) {
            tested = face(name);
            ok = resolveAll({tested}).constFirst();
        }
        if (tested)
            m_fromList.remove(tested->postscript);
        status.insert(name, ok);
    }
    for (auto it = status.cbegin(); it != status.cend(); ++it)
        if (!it.value())
            qCWarning(lcFonts).noquote() << QStringLiteral("%1: face %2 is not available; %3")
                                                .arg(who.logPrefix, it.key(), who.fallbackNote);
    return status;
}

QList<bool> FontFaces::resolveAll(const QList<std::optional<RegisteredFace>>& faces)
{
    // Qt keeps every face a thread opened, with its file mapped, in that
    // thread's font cache. Most faces tested are not on screen, so the test
    // opens them on a thread of its own, and all of it goes when that ends.
    QList<bool> drawn(faces.size(), false);
    std::unique_ptr<QThread> opener(QThread::create([&faces, &drawn] {
        for (qsizetype i = 0; i < faces.size(); ++i)
            drawn[i] = faces.at(i) && resolves(*faces.at(i));
    }));
    opener->start();
    opener->wait();
    return drawn;
}

void FontFaces::registerWhenAsked(const QStringList& names, std::function<void()> registerNow)
{
    m_pending.append({QSet<QString>(names.cbegin(), names.cend()), std::move(registerNow)});
}

std::optional<RegisteredFace> FontFaces::find(const QString& name) const
{
    auto it = m_faces.constFind(name);
    if (it == m_faces.cend())
        it = m_faces.constFind(m_aliases.value(name));
    if (it == m_faces.cend())
        return std::nullopt;
    return *it;
}

std::optional<RegisteredFace> FontFaces::face(const QString& name)
{
    if (std::optional<RegisteredFace> known = find(name))
        return known;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (!m_pending[i].names.contains(name))
            continue;
        // Taken off the list first: registering asks for faces itself.
        const std::function<void()> registerNow = m_pending.takeAt(i).registerNow;
        registerNow();
        return find(name);
    }
    return std::nullopt;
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

QFont FontFaces::font(const QString& name, int weight, double pixelSize)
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
    m_fromList.clear();
    m_pending.clear();
}

} // namespace nv
