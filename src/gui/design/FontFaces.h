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
// holds another PostScript name (empty when they are the same).
struct FontFile {
    QString name;
    QString face;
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

    // Registers the files of one folder in order and tests the faces; the
    // result maps every face in `faces` to whether text can be drawn in it.
    // Problems are logged one line each; nothing here ever stops the caller.
    QMap<QString, bool> registerFolder(const Registrar& who, const QString& folder,
                                       const QList<FontFile>& files, const QStringList& faces);

    // The face by PostScript name, or by the name the code asks for.
    std::optional<RegisteredFace> face(const QString& name) const;

    // True when Qt, asked for the face's family, weight, style and width,
    // draws with exactly the file's face (read back from its name table).
    static bool resolves(const RegisteredFace& face);

    // The font for a face name at a pixel size. A face that was never
    // registered is taken as a family name (the other scripts' families are
    // looked up among the installed fonts); a name nobody knows falls back to
    // the default font, keeping the weight.
    QFont font(const QString& name, int weight, double pixelSize) const;

    // Reads a face's names from font data; none when the data is no font.
    static std::optional<RegisteredFace> describe(const QByteArray& fontData);

    // Forgets the index (tests); the fonts stay registered with Qt.
    void resetForTests();

private:
    enum class Added { ok, already, failed };
    Added add(const QString& path, const QString& askedFace, QString* why);

    QHash<QString, RegisteredFace> m_faces;   // by held PostScript name
    QHash<QString, QString> m_aliases;        // asked face -> held PostScript name
    QSet<QString> m_files;                    // canonical paths already registered
};

// The QFont point size that draws a design size (device-independent pixels).
double fontPoints(double designPoints);

// Record `nameId` of an OpenType 'name' table (6 is the PostScript name);
// empty when the table has no readable record of that id.
QString openTypeName(const QByteArray& nameTable, int nameId);

} // namespace nv
