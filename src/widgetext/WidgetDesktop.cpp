/*
 * Runs the widgets as a loop: start() fills a map of placed families from the preferences,
 * reload() reads the snapshot, draw() builds or updates a window per family from it, and armNext()
 * sets the one timer that leads back to reload() or draw(). A null window in the map means placed
 * but not built yet, so add() only inserts a null entry, saves and draws. Every window shares the
 * same snapshot and moment. start() has to come before add(), because armNext() counts from the
 * time of the last reading.
 */
#include "widgetext/WidgetDesktop.h"

#include "core/base/Clock.h"
#include "core/widgets/NVWidgetStore.h"
#include "core/widgets/NVWidgetTimeline.h"
#include "core/widgets/NVWidgetFallbackText.h"
#include "gui/design/AppFonts.h"
#include "gui/design/FontFaces.h"
#include "gui/design/NVFonts.h"
#include "gui/design/QuobiFonts.h"
#include "gui/design/QuobiScriptOfLanguage.h"
#include "gui/kit/NVOnScreen.h"
#include "platform/FontConfig.h"
#include "widgetext/WidgetChooser.h"
#include "widgetext/WidgetScript.h"
#include "widgetext/WidgetWindow.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// The families are a list of raw names, the places an object from raw name to [x, y]. The two are
// written apart: removing a family leaves its place, so adding it again puts it back there.
const QString nv::WidgetDesktop::kFamiliesKey = QStringLiteral("nv.widgets.families");
const QString nv::WidgetDesktop::kPlacesKey = QStringLiteral("nv.widgets.places");

namespace nv {

namespace {
Q_LOGGING_CATEGORY(lcDesktop, "nv.widgets.desktop")
} // namespace

WidgetDesktop::WidgetDesktop(Prefs& prefs, Options options, QObject* parent)
    : QObject(parent), m_prefs(prefs), m_options(std::move(options))
{
    // The program's texts take the script of the widget they are in, not the interface language's.
    QuobiScriptOfLanguage::useWidgetScript(true);
    // Single shot, since the wait differs each time: both branches below end in draw(), whose
    // armNext() starts the timer again.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Half an hour after a reading the file is read again; else the next entry only redraws.
        if (m_readAt.isValid() && m_readAt.secsTo(now()) >= NVWidgetTimeline::kReloadAfterSeconds)
            reload();
        else
            draw();
    });
}

WidgetDesktop::~WidgetDesktop()
{
    // The windows have no parent and their actions hold this object, so they must go with it.
    // Entries still null do no harm here.
    qDeleteAll(m_windows);
    QuobiScriptOfLanguage::useWidgetScript(false);
}

QList<NVWidgetFamily> WidgetDesktop::placedFamilies(const Prefs& prefs)
{
    // Names that match no family and repeats are dropped, and a missing list reads as empty:
    // ["small", "small"] gives one small widget.
    QList<NVWidgetFamily> out;
    for (const QJsonValue& v : prefs.list(kFamiliesKey).value_or(QJsonArray())) {
        if (const auto f = NVWidgetFamilies::fromRaw(v.toString()); f && !out.contains(*f))
            out.append(*f);
    }
    return out;
}

std::optional<QPoint> WidgetDesktop::placeOf(const QJsonObject& places, NVWidgetFamily family)
{
    // X11 keeps window positions in 16 bits.
    constexpr double kLimit = 32767;
    // A family without an entry gives an empty array here, which the size check turns into "no
    // place".
    const QJsonArray place = places.value(NVWidgetFamilies::rawValue(family)).toArray();
    if (place.size() != 2)
        return std::nullopt;
    const auto coordinate = [&](const QJsonValue& v) -> std::optional<int> {
        // Anything but a number becomes NaN, so the one test below refuses it along with fractions
        // and values out of range. The range is checked before the cast, as converting a double
        // too large for int is undefined. -1920 passes (a screen to the left), 12.5 and 32768 do
        // not.
        const double d = v.isDouble() ? v.toDouble() : std::nan("");
        if (!std::isfinite(d) || d != std::trunc(d) || std::abs(d) > kLimit)
            return std::nullopt;
        return int(d);
    };
    const auto x = coordinate(place[0]), y = coordinate(place[1]);
    // One bad coordinate drops the whole place; half of it is never used.
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

QPoint WidgetDesktop::freePlace(const QSize& size, const QList<QRect>& widgets, const QList<QRect>& windows,
                                const QRect& area)
{
    constexpr int kEdge = 24, kGap = 16;
    // With an area of 1920x1080 at 0,0 the room is 1872x1032 at 24,24, and a 160x160 widget first
    // tries 1736,24. If a widget of that size is there already, x 1912 falls outside the room,
    // 1736,24 is covered, and 1736,200 (24 + 160 + 16) is taken.
    const QRect room = area.marginsRemoved({kEdge, kEdge, kEdge, kEdge});
    // Columns from the right edge leftwards, each from the top down: beside,
    // above or below what is there, level with its top or its bottom.
    const int rightmost = room.x() + room.width() - size.width();
    // Only places that touch an edge of the room or sit a gap away from a frame are tried, which
    // keeps the search small however large the screen is.
    QList<int> xs{rightmost, room.x()}, ys{room.y(), room.y() + room.height() - size.height()};
    for (const QRect& r : widgets + windows) {
        xs << r.x() - kGap - size.width() << r.x() + r.width() + kGap;
        ys << r.y() << r.y() - kGap - size.height() << r.y() + r.height() + kGap;
    }
    // The sorting sets the preference, since the first free place wins: right before left, then
    // top before bottom. std::unique also needs equal values side by side.
    std::sort(xs.begin(), xs.end(), std::greater<>());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Each frame is grown by the gap first, so being closer than 16 pixels counts as covering.
    // Frames that do not meet add 0, and ground under two frames counts twice.
    const auto covered = [](const QRect& at, const QList<QRect>& frames) {
        qint64 sum = 0;
        for (const QRect& r : frames) {
            const QRect both = r.marginsAdded({kGap, kGap, kGap, kGap}).intersected(at);
            sum += qint64(both.width()) * both.height();
        }
        return sum;
    };
    // The screen is full: the top right, over the others.
    QPoint best = nvWithin(QRect(rightmost, room.y(), size.width(), size.height()), area).topLeft();
    // Pairs compare by their first part, so any overlap with a widget outweighs all overlap with
    // windows: {0, 50000} beats {1, 0}.
    std::pair<qint64, qint64> least{covered(QRect(best, size), widgets), covered(QRect(best, size), windows)};
    for (const int x : xs) {
        for (const int y : ys) {
            const QRect at(QPoint(x, y), size);
            // Candidates were made without regard to the room, so those past its edges are dropped
            // here. For a widget larger than the room none is left and the top right start stands.
            if (!room.contains(at))
                continue;
            const std::pair<qint64, qint64> cover{covered(at, widgets), covered(at, windows)};
            // Strictly less, so among equal covers the earlier, more preferred place is kept.
            if (cover < least) {
                least = cover;
                best = at.topLeft();
            }
            if (cover == std::pair<qint64, qint64>{0, 0})
                return best;
        }
    }
    return best;
}

QDateTime WidgetDesktop::now() const
{
    return m_options.now ? m_options.now() : Clock::now();
}

void WidgetDesktop::start()
{
    // Null entries only; draw(), called through reload(), builds the windows once the snapshot has
    // been read.
    for (const NVWidgetFamily f : placedFamilies(m_prefs))
        m_windows.insert(f, nullptr);
    // Asked again at each start with a widget placed, which restores an entry that has gone. With
    // nothing placed the entry is left as it is.
    if (m_options.autostart && !m_windows.isEmpty())
        m_options.autostart(true);
    reload();
}

void WidgetDesktop::reload()
{
    // An unset function means the store's own file, while a set one that returns nothing means
    // there is no file to read.
    const auto file = m_options.file ? m_options.file() : NVWidgetStore::groupFileURL();
    // Cleared before reading, so a file that is gone or unreadable leads to the message card and
    // not to the figures of the last good reading.
    m_snapshot = std::nullopt;
    QString unread;
    if (file) {
        // A missing file is an ordinary state and stays silent; other failures leave a reason for
        // the log.
        auto loaded = NVWidgetStore::load(*file);
        if (loaded)
            m_snapshot = std::move(loaded).value();
        else if (!loaded.error().missing)
            unread = loaded.error().why;
    }
    // The application writes the file again at every change: one line per reason, not per reload.
    if (!unread.isEmpty() && unread != m_unread)
        qCWarning(lcDesktop).noquote() << QStringLiteral("the widget snapshot %1 cannot be read: %2; the widgets show their message card")
                                              .arg(*file, unread);
    // Also emptied by a good reading or a missing file, so the same reason is logged again if it
    // comes back after one of those.
    m_unread = unread;
    // Set after a failed reading too: the next try by the timer is half an hour away, not at once.
    m_readAt = now();
    draw();
}

void WidgetDesktop::draw()
{
    // Taken once, so that widgets drawn on either side of a change do not show different entries.
    const QDateTime at = now();
    const QJsonObject places = m_prefs.dict(kPlacesKey).value_or(QJsonObject());
    // Before any widget is built from this snapshot.
    WidgetScript::use(WidgetScript::language(m_snapshot, QLocale::system().uiLanguages()));
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        NVWidgetView::Input input;
        input.family = it.key();
        input.date = at;
        input.snapshot = m_snapshot;
        input.environment = NVWidgetView::Environment::current();
        if (!it.value()) {
            // A copy for the lambdas below, which run long after the iterator has moved on.
            const NVWidgetFamily family = it.key();
            WidgetWindow::Actions actions;
            actions.open = m_options.open;
            actions.add = [this](NVWidgetFamily f) { add(f); };
            actions.choose = [this] { choose(); };
            actions.remove = [this, family] { remove(family); };
            // Reads the places afresh, as other widgets may have been dragged since this window
            // was built; writing back the object read in draw() would undo their moves.
            actions.moved = [this, family](const QPoint& p) {
                QJsonObject all = m_prefs.dict(kPlacesKey).value_or(QJsonObject());
                all.insert(NVWidgetFamilies::rawValue(family), QJsonArray{p.x(), p.y()});
                m_prefs.setDict(kPlacesKey, all);
            };
            auto* window = new WidgetWindow(input, actions);
            // place() does not call `moved`, so only a drag is stored. A place shifted below to
            // fit a smaller screen stays in the preferences as it was, and holds again when the
            // larger screen is back.
            const auto place = placeOf(places, family);
            if (place)
                window->place(*place);
            // Goes by the widget's centre, so one hanging over an edge belongs to the screen with
            // its middle. With the centre on no screen this is null and the primary screen takes
            // it. The size is already fixed by the constructor, before the window is shown.
            QScreen* screen = place ? QGuiApplication::screenAt(QRect(*place, window->size()).center()) : nullptr;
            if (!screen)
                screen = QGuiApplication::primaryScreen();
            if (screen) {
                const QRect area = screen->availableGeometry();
                if (!place) {
                    // Never over another widget, nor under Norvale's own windows.
                    QList<QRect> widgets;
                    // The entry being built is still null and so does not count against itself.
                    // Those built earlier in this loop do count, which keeps several new widgets
                    // apart.
                    for (const WidgetWindow* other : std::as_const(m_windows))
                        if (other)
                            widgets << other->placed();
                    const QList<QRect> windows = m_options.occupied ? m_options.occupied() : QList<QRect>{};
                    window->place(freePlace(window->size(), widgets, windows, area));
                } else {
                    // A place kept from a larger screen, or one since gone, comes back onto this one.
                    window->place(nvWithin(QRect(*place, window->size()), area).topLeft());
                }
            }
            it.value() = window;
            window->show();
        } else {
            // A window already built keeps its position and takes only the new input.
            it.value()->setInput(input);
        }
    }
    // Before the log lines below, which print the m_next it sets.
    armNext();
    // What each widget shows, for whoever watches the running program.
    const QString shows = NVWidgetView::showsLayout(m_snapshot)
                            ? QStringLiteral("the snapshot written at ") + m_snapshot->writtenAt.toUTC().toString(Qt::ISODateWithMs)
                            : QStringLiteral("its message card");
    // faces() lays out text for each window, but qCDebug evaluates its stream only while the
    // category is enabled.
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        qCDebug(lcDesktop).noquote() << QStringLiteral("%1 shows %2; next entry %3%4")
                                            .arg(NVWidgetFamilies::rawValue(it.key()), shows,
                                                 m_next ? m_next->toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("none"),
                                                 faces(it.value()));
    Q_EMIT changed();
}

QString WidgetDesktop::faces(const QWidget* window)
{
    // The faces the texts are drawn in (fallbacks included) and the weight
    // asked, so a missing face or weight shows in the log. The face's own
    // PostScript name says which weight was drawn: the files' family names keep
    // their source's ("Fredoka Light") for every weight cut from it.
    const auto drawnIn = [](const QLabel* l) -> std::optional<QString> {
        if (!l)
            return std::nullopt;
        QTextLayout layout(l->text(), l->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Laying the text out gives the font after fallback, which the label's own font does not
        // tell. Empty text yields no glyphs, so there the font Qt matched is named instead.
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.isEmpty())
            return QFontInfo(l->font()).family();
        // Read from the face's own names: a stand-in face drawn when none is
        // found has no family at all, and asking it for one ends the program.
        const QByteArray names = runs.first().rawFont().fontTable("name");
        QString family = openTypeName(names, 16); // the typographic family, where the face names one
        if (family.isEmpty())
            family = openTypeName(names, 1);
        const QString postscript = openTypeName(names, 6);
        if (family.isEmpty() && postscript.isEmpty())
            return QStringLiteral("no face at %1").arg(l->font().weight());
        return QStringLiteral("%1 (%2) at %3").arg(family, postscript).arg(l->font().weight());
    };
    if (!window)
        return {};
    // The words: the first text in a script other than Latin, else the unit,
    // else (a first day's start text has no numeral nor unit) the first text.
    const QLabel* numeralLabel = window->findChild<QLabel*>(QStringLiteral("numeral"));
    // The unit holds unless the loop meets text in another script; `!words` lets the loop fill in
    // a plain text only where there is no unit.
    const QLabel* words = window->findChild<QLabel*>(QStringLiteral("unit"));
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        const QString text = l->text();
        if (!words && l != numeralLabel && !text.isEmpty())
            words = l;
        // QChar's scripts are numbered with Common and Latin before the others, so digits, spaces
        // and punctuation do not count: "12 min" passes by, a Devanagari word ends the search.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() > QChar::Script_Latin; })) {
            words = l;
            break;
        }
    }
    const auto unit = drawnIn(words);
    if (!unit)
        return {};
    if (const auto numeral = drawnIn(numeralLabel))
        return QStringLiteral("; numeral in %1, words in %2").arg(*numeral, *unit);
    return QStringLiteral("; words in %1").arg(*unit);
}

void WidgetDesktop::registerFaces()
{
    const auto any = [](const QString& folder, const QStringList& files) {
        return std::any_of(files.begin(), files.end(),
                           [&](const QString& f) { return QFileInfo(folder + u'/' + f).isFile(); });
    };
    // Without a single face file beside the program the desktop's faces are the only ones anyway.
    const bool ownOnly = (any(NVFonts::folder(), NVFonts::files()) || any(QuobiFonts::directory(), QuobiFonts::listedFiles()))
        && platform::FontConfig::useRegisteredFacesOnly();
    const QStringList absent = AppFonts::addAll();
    // If the desktop's faces were never switched off, a missing file needs no step back, so
    // nothing is undone or logged.
    if (ownOnly && !absent.isEmpty()) {
        qCWarning(lcDesktop).noquote() << QStringLiteral("%1 of the widgets' faces did not load (%2); their texts draw in the desktop's faces")
                                              .arg(absent.size())
                                              .arg(absent.join(QStringLiteral(", ")));
        if (!platform::FontConfig::useDesktopFaces())
            qCWarning(lcDesktop) << "the desktop's font configuration could not be loaded";
    }
    AppFonts::registerAll();
}

void WidgetDesktop::tell(const NVToast& toast)
{
    // Shown without exec(), so the caller goes on and the widgets keep running; the box deletes
    // itself when closed.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Norvale widgets"), toast.lead, QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(toast.text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("nv.widgets.told"));
    box->show();
}

void WidgetDesktop::armNext()
{
    const QDateTime at = now();
    // The latest moment to wake is half an hour after the last reading, not after this draw, so
    // frequent redraws cannot put the reading off.
    QDateTime next = m_readAt.addSecs(qint64(NVWidgetTimeline::kReloadAfterSeconds));
    if (m_snapshot) {
        const QList<QDateTime> dates =
            NVWidgetTimeline::entryDates(*m_snapshot, at, NVWidgetTimeline::kHorizonSeconds, NVWidgetTimeline::kMaxEntries);
        // The first date is the entry on show now, so the second is the next change. Read at 10:00
        // and drawn at 10:05, a change at 10:12 gives 420000 ms and a redraw; without one, 10:30
        // gives 1500000 ms and a reload.
        if (dates.size() > 1)
            next = std::min(next, dates[1]);
    }
    m_next = next;
    // A moment already past fires at once instead of giving a negative wait. The upper bound holds
    // if the clock was set back, and keeps the value within int.
    m_timer.start(int(std::clamp<qint64>(at.msecsTo(next), 0, qint64(NVWidgetTimeline::kReloadAfterSeconds * 1000))));
}

void WidgetDesktop::save()
{
    QJsonArray families;
    // Written in the map's key order, not the order of adding.
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
        families.append(NVWidgetFamilies::rawValue(it.key()));
    m_prefs.setList(kFamiliesKey, families);
    if (m_options.autostart)
        m_options.autostart(!m_windows.isEmpty());
}

void WidgetDesktop::add(NVWidgetFamily family)
{
    // Each family is placed at most once: asking again raises its window, if it has been built.
    if (m_windows.contains(family)) {
        if (m_windows.value(family))
            m_windows.value(family)->raise();
        return;
    }
    // Saved before drawing, so the choice is kept before any window is built. draw() then builds
    // this one and refreshes the others.
    m_windows.insert(family, nullptr);
    save();
    draw();
}

void WidgetDesktop::remove(NVWidgetFamily family)
{
    // Taken out of the map first, so that save() and whoever answers changed() no longer see the
    // family. The window goes later because the request comes from its own menu, whose handler is
    // still running inside it.
    WidgetWindow* window = m_windows.take(family);
    if (window)
        window->deleteLater();
    save();
    Q_EMIT changed();
    // Last of all, when the empty list has been saved and autostart told, since this may end the
    // program.
    if (m_windows.isEmpty() && m_options.lastRemoved)
        m_options.lastRemoved();
}

void WidgetDesktop::choose()
{
    // The language comes from the desktop's preferences alone, even where the snapshot's words are
    // in another one.
    auto* chooser = new WidgetChooser(NVWidgetFallbackText::language(QLocale::system().uiLanguages()),
                                      [this](NVWidgetFamily f) { add(f); });
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->show();
}

QStringList WidgetDesktop::placed() const
{
    QStringList out;
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
        out << NVWidgetFamilies::rawValue(it.key());
    return out;
}

void WidgetDesktop::handle(const QStringList& arguments)
{
    // "--add" steps over its value, so that is not read as an option: {"--add", "small",
    // "--reload"} adds small, then reloads. An unknown family, a trailing "--add" or any other
    // argument is passed over.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--reload"))
            reload();
        else if (arguments[i] == QLatin1String("--add") && i + 1 < arguments.size())
            if (const auto f = NVWidgetFamilies::fromRaw(arguments[++i]))
                add(*f);
    }
}

} // namespace nv
