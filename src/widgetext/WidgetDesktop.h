// The widget program's desktop: the placed widget families with their
// places (kept in the program's own preferences), the snapshot read from the
// shared folder, and the timeline that moves the widgets on by themselves at
// each moment the snapshot's times change them. It reads the file again on
// a reload, half an hour after the last reading, and at start.
#pragma once

#include "core/base/Prefs.h"
#include "core/kit/NVToast.h"
#include "core/widgets/NVWidgetFamily.h"
#include "core/widgets/NVWidgetSnapshot.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QJsonObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

namespace nv {

class WidgetWindow;

class WidgetDesktop : public QObject {
    Q_OBJECT
public:
    static const QString kFamiliesKey;
    static const QString kPlacesKey;

    struct Options {
        std::function<QDateTime()> now;
        // The snapshot file; none: no group folder, every widget shows its message card.
        std::function<std::optional<QString>()> file;
        std::function<void(const QUrl&)> open;
        // The last widget was removed: the program ends.
        std::function<void()> lastRemoved;
        // Keeps the program's autostart entry while any widget is placed, removes it after the last.
        std::function<void(bool anyPlaced)> autostart;
        // The frames of the application's windows on the desktop, which a new widget keeps clear of.
        std::function<QList<QRect>()> occupied;
    };
    WidgetDesktop(Prefs& prefs, Options options, QObject* parent = nullptr);
    ~WidgetDesktop() override;

    // Shows the placed widgets and reads the file.
    void start();
    void reload();
    void add(NVWidgetFamily family);
    void remove(NVWidgetFamily family);
    // The "Add widget" chooser, filled with the gallery sample in the widget language.
    void choose();
    // What the program answers to "which widgets are placed".
    QStringList placed() const;
    // Hands over of another launch: "--reload", "--add <family>".
    void handle(const QStringList& arguments);

    // The placed families kept in the program's preferences, each once, in their order.
    static QList<NVWidgetFamily> placedFamilies(const Prefs& prefs);
    // A family's kept place: two whole numbers within the window system's
    // coordinate range; anything else reads as no place, so the widget starts
    // where a new one would.
    static std::optional<QPoint> placeOf(const QJsonObject& places, NVWidgetFamily family);
    // Where a new widget of `size` goes on `area`: near the top right, beside
    // or below what is there, in the first place that neither the other
    // `widgets` nor the application's `windows` (nor their margins) cover.
    // Where there is none, the place that covers least of the widgets, then
    // least of the windows: a widget stays below every window, so one put
    // under the application's window would not be seen.
    static QPoint freePlace(const QSize& size, const QList<QRect>& widgets, const QList<QRect>& windows,
                            const QRect& area);
    // "; numeral in <face>, words in <face>": the faces a widget's numeral and
    // unit resolved to; empty when it shows no figure.
    static QString faces(const QWidget* window);
    // Registers the product's and the mascot's faces, the only ones the
    // widgets' texts ask for, before the first font lookup. With every one of
    // them loaded, fontconfig knows no other face: indexing the machine's
    // costs the program several MiB. One that is missing or does not load (a
    // build whose set-up fetched no fonts, a copy whose font files were
    // removed, cut or overwritten) leaves the desktop's faces in use, so what
    // it would draw falls back to them rather than to boxes; the log names
    // each file that failed.
    static void registerFaces();
    // Tells the person of a file of theirs that could not be saved or read,
    // as the application's toast does: in a small notice window.
    static void tell(const NVToast& toast);

    const std::optional<NVWidgetSnapshot>& snapshot() const { return m_snapshot; }
    std::optional<QDateTime> nextEntry() const { return m_next; }
    WidgetWindow* window(NVWidgetFamily family) const { return m_windows.value(family); }

Q_SIGNALS:
    void changed();

private:
    QDateTime now() const;
    void draw();
    void armNext();
    void save();
    Prefs& m_prefs;
    Options m_options;
    std::optional<NVWidgetSnapshot> m_snapshot;
    // Why the file last gave no snapshot, said once until the reason changes.
    QString m_unread;
    QDateTime m_readAt;
    QMap<NVWidgetFamily, WidgetWindow*> m_windows;
    QTimer m_timer;
    std::optional<QDateTime> m_next;
};

} // namespace nv
