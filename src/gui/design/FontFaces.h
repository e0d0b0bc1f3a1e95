// The faces this process registered from its own font files, by PostScript
// name. Qt picks fonts by family, weight, style and width, never by
// PostScript name, so text styles name a face and ask here for the QFont that
// reaches exactly that face. Both registrars (the product's and the mascot's)
// share this one index and its registration step.
#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nv {

// One registered face: what its file holds and how Qt knows it.
struct RegisteredFace {
    QString postscript; // the PostScript name the file holds
    QString family;     // the family Qt registered it under
    int weight = 400;   // 100 to 900
    bool italic = false;
    int stretch = 100;  // QFont::Stretch percentage
    QString file;

    bool operator==(const RegisteredFace&) const = default;
};

// One file to register and the face name the code asks for when the file
// holds another PostScript name (empty when they are the same). The font
// list written at set-up also says what the file holds, so it is registered
// without being opened first; a list without that, or one whose size no
// longer matches the file, leaves the file to be read.
struct FontFile {
    QString name;
    QString face;
    QString postscript;   // empty: the list says nothing of the face
    int weightClass = 0;  // OS/2 usWeightClass
    int widthClass = 0;   // OS/2 usWidthClass
    bool italic = false;
    qint64 bytes = -1;    // the file's size when the list was written

    bool describesFace() const { return !postscript.isEmpty() && weightClass > 0 && bytes >= 0; }
};

class FontFaces {
public:
    static FontFaces& shared();

    // What one registrar calls itself in the log and where it tells people
    // the fonts come from.
    struct Registrar {
        QString logPrefix; // "Norvale fonts" or "Norvale fonts v3"
        QString fallbackNote; // end of the "is not available" line
    };

    // Registers the files of one folder in order. Problems are logged one
    // line each; nothing here ever stops the caller. Registering costs little
    // when the list describes the faces.
    void addFolder(const Registrar& who, const QString& folder, const QList<FontFile>& files);
    // Tests the faces; the result maps every face in `faces` to whether text
    // can be drawn in it. Testing opens every face, so start-up does it after
    // its first frame. A face that fails and was taken from the list is read
    // from its file and tested again, so an outdated list never leaves text
    // in the wrong face.
    QMap<QString, bool> test(const Registrar& who, const QStringList& faces);

    // Runs `registerNow` the first time one of `names` is asked for through
    // face() or font(), before answering; faces that start-up does not draw
    // wait for their first text that way.
    void registerWhenAsked(const QStringList& names, std::function<void()> registerNow);

    // The face by PostScript name, or by the name the code asks for.
    std::optional<RegisteredFace> face(const QString& name);

    // True when Qt, asked for the face's family, weight, style and width,
    // draws with exactly the file's face (read back from its name table).
    static bool resolves(const RegisteredFace& face);

    // The font for a face name at a pixel size. A face that was never
    // registered is taken as a family name (the other scripts' families are
    // looked up among the installed fonts); a name nobody knows falls back to
    // the default font, keeping the weight.
    QFont font(const QString& name, int weight, double pixelSize);

    // Reads a face's names from font data; none when the data is no font.
    static std::optional<RegisteredFace> describe(const QByteArray& fontData);
    // The same from what the font list says (the family and file left empty).
    static RegisteredFace listed(const FontFile& file);

    // Forgets the index (tests); the fonts stay registered with Qt.
    void resetForTests();

private:
    enum class Added { ok, already, failed };
    Added add(const QString& path, const FontFile& file, QString* why);
    std::optional<RegisteredFace> find(const QString& name) const;
    // resolves() for each face (false where there is none), on a thread that ends before this returns.
    static QList<bool> resolveAll(const QList<std::optional<RegisteredFace>>& faces);
    void index(const RegisteredFace& face, const QString& askedFace);
    // Reads a listed face's file again; true when it held another face.
    bool reread(const Registrar& who, const QString& name);

    struct Pending {
        QSet<QString> names;
        std::function<void()> registerNow;
    };

    QHash<QString, RegisteredFace> m_faces;   // by held PostScript name
    QHash<QString, QString> m_aliases;        // asked face -> held PostScript name
    QSet<QString> m_files;                    // canonical paths already registered
    QSet<QString> m_fromList;                 // PostScript names taken from a list, not yet tested
    QList<Pending> m_pending;
};

// The QFont point size that draws a design size (device-independent pixels).
double fontPoints(double designPoints);

// Record `nameId` of an OpenType 'name' table (6 is the PostScript name);
// empty when the table has no readable record of that id.
QString openTypeName(const QByteArray& nameTable, int nameId);

} // namespace nv
