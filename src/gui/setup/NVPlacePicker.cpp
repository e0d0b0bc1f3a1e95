/*
 * Shows one searchable list for two routes, the countries or the regions of one country, and
 * reports a choice through the actions without changing the current place itself. rebuild() fills
 * the rows from route and place, then runs filter(), which hides rows that do not match, and
 * showStatus(), which shows the failure block or the waiting line; both end in fitList(), which
 * sets the list's height. load() asks the desk for regions and comes back through rebuild(). A new
 * route or place enters by setRoute(). A still shows what it was given and loads nothing.
 */
#include "gui/setup/NVPlacePicker.h"

#include "core/base/Blanks.h"
#include "core/onboarding/AboutYouDesk.h"
#include "core/setup/NVSetupCopy.h"
#include "core/setup/NVSetupCountries.h"
#include "gui/design/NVTypeExtra.h"
#include "gui/design/NVTypeModifier.h"
#include "gui/design/NVTypography.h"
#include "gui/design/QuobiTokens.h"
#include "gui/display/NVDisplayText.h"
#include "gui/kit/NVAccessible.h"
#include "gui/kit/NVButton.h"
#include "gui/kit/NVField.h"
#include "gui/kit/NVPaintedText.h"
#include "gui/kit/NVScope.h"
#include "gui/kit/NVStack.h"
#include "gui/kit/NVSurface.h"
#include "gui/kit/NVSymbols.h"
#include "gui/setup/NVWaitSlot.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace nv {


namespace {

// What a row carries for the delegate and for choose(). An empty code marks the rather-not-say
// row, so a real country or region must have one.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kSubRole = Qt::UserRole + 2;
constexpr int kChosenRole = Qt::UserRole + 3;

QFont fontOf(const NVTextStyle& style, const QWidget* widget)
{
    return NVTypeModifier{style}.setting(widget).font();
}

// Case and accents play no part: "quebec" finds "Québec".
QString folded(const QString& text)
{
    // This form splits an accented letter into the letter and a combining mark, which the loop
    // drops: "Québec" becomes "Quebec", and folding the case makes it "quebec". A letter that
    // Unicode does not split, such as "ø", stays as it is.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.toCaseFolded();
}

// The search field's box: the surface with a border in the focus colour while it has the keys.
class SearchBox : public QWidget {
public:
    explicit SearchBox(QWidget* parent) : QWidget(parent)
    {
        // Inside the border, which a taller text would otherwise cover.
        const qreal b = NVPlacePicker::kBorder;
        auto* line = nvHStack(0, {14, b, 14, b}, this);
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("nv.setup.placeSearch"));
        // The edit draws no frame and no background of its own. paintEvent() below draws both, so
        // the border can follow the focus.
        m_edit->setFrame(false);
        m_edit->setAttribute(Qt::WA_TranslucentBackground);
        m_edit->setPlaceholderText(NVSetupCopy::search());
        m_edit->setAccessibleName(NVSetupCopy::search());
        nvType(m_edit, sized(NV::Typography::body, NVPlacePicker::kSearchText));
        line->addWidget(m_edit);
        setMinimumHeight(int(NVPlacePicker::kSearchMin));
        // The focus goes to the edit and not to this box, so the box watches the edit to learn
        // when its border must change colour.
        m_edit->installEventFilter(this);
    }
    QLineEdit* edit() const { return m_edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        // Focus events are only looked at, never swallowed; the edit needs them itself for its
        // text cursor.
        return QWidget::eventFilter(watched, event);
    }
    bool event(QEvent* event) override
    {
        // Coloured once it stands in its screen, and again as that screen's look changes.
        if (event->type() == QEvent::Polish || NVScope::isChange(this, event))
            NVField::colorInput(m_edit, NVViewEnv::of(this));
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        const NVViewEnv env = NVViewEnv::of(this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal b = NVPlacePicker::kBorder;
        const QRectF r = QRectF(rect()).adjusted(b / 2, b / 2, -b / 2, -b / 2);
        p.setBrush(env[NVRoleKey::surface]);
        p.setPen(QPen(env[m_edit->hasFocus() ? NVRoleKey::focus : NVRoleKey::control], b));
        p.drawRoundedRect(r, NVPlacePicker::kSearchRadius, NVPlacePicker::kSearchRadius);
    }

private:
    QLineEdit* m_edit;
};

// A row: the name with an optional second line, "Chosen" and a checkmark
// when chosen, a hairline under it. The row under the keyboard's cursor, the
// one Return takes, sits on the soft colour, ringed in the focus colour while
// the keys are in the search or the list.
class RowDelegate : public QStyledItemDelegate {
public:
    // keysHere is asked at each paint, because the option tells a row nothing about focus in the
    // search field.
    RowDelegate(std::function<bool()> keysHere, QObject* parent)
        : QStyledItemDelegate(parent), m_keysHere(std::move(keysHere))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* w = option.widget;
        const qreal text = textWidth(option, index);
        const QFont name = fontOf(sized(NV::Typography::body, NVPlacePicker::kRowNameSize), w);
        qreal h = NVPaintedText::measure(name, text, Qt::TextWordWrap, index.data(kNameRole).toString()).height();
        const QString sub = index.data(kSubRole).toString();
        if (!sub.isEmpty()) {
            const QFont small = fontOf(sized(NV::Typography::callout, NVPlacePicker::kRowSubSize), w);
            h += 2 + NVPaintedText::measure(small, text, Qt::TextWordWrap, sub).height();
        }
        return {option.rect.width(), int(std::ceil(std::max(NVPlacePicker::kRowMin, h + 2 * NVPlacePicker::kRowPadV)))};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* w = option.widget;
        const NVViewEnv env = NVViewEnv::of(w);
        // The view uses one painter for its rows, so pen, font and hints are put back at the end.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = option.rect;
        p->fillRect(QRectF(r.left(), r.bottom(), r.width(), 1), env[NVRoleKey::hairline]);
        // The selected flag keeps the fill on the cursor's row while the person types in the
        // search, when no row has the focus.
        if (option.state & QStyle::State_HasFocus || option.state & QStyle::State_Selected) {
            const QRectF box = r.adjusted(0, 0, 0, -1);
            NVSurface::fill(*p, box, QuobiTokens::Radius::segment, env.resolve(env.palette.soft));
            if (m_keysHere && m_keysHere())
                NVSurface::insideBorder(*p, box, QuobiTokens::Radius::segment, env[NVRoleKey::focus],
                                        NVPlacePicker::kCursorRing);
        }

        const bool chosen = index.data(kChosenRole).toBool();
        // Moves left as each part is placed: padding, checkmark, gap, word, gap. What lies between
        // the left padding and its last value is the width the name may use.
        qreal right = r.right() - NVPlacePicker::kRowPadH;
        if (chosen) {
            const QRectF check(right - NVPlacePicker::kCheck, r.center().y() - NVPlacePicker::kCheck / 2,
                               NVPlacePicker::kCheck, NVPlacePicker::kCheck);
            NVSymbols::paint(*p, QStringLiteral("checkmark"), check, env[NVRoleKey::text], NVSymbols::Weight::semibold);
            right = check.left() - NVPlacePicker::kRowGap;
            const QFont eyebrow = fontOf(NV::Typography::eyebrow, w);
            const QString word = NVSetupCopy::chosen().toUpper();
            const qreal ww = QFontMetricsF(eyebrow).horizontalAdvance(word);
            p->setFont(eyebrow);
            p->setPen(env[NVRoleKey::text2]);
            NVPaintedText::draw(*p, QRectF(right - ww, r.top(), ww, r.height()), Qt::AlignVCenter | Qt::AlignRight,
                                word, w);
            right -= ww + NVPlacePicker::kRowGap;
        }
        const QFont nameFont = fontOf(sized(NV::Typography::body, NVPlacePicker::kRowNameSize), w);
        const QString sub = index.data(kSubRole).toString();
        const qreal left = r.left() + NVPlacePicker::kRowPadH;
        const QRectF textRect(left, r.top() + NVPlacePicker::kRowPadV, right - left, r.height() - 2 * NVPlacePicker::kRowPadV);
        const QString name = index.data(kNameRole).toString();
        const qreal nameH = NVPaintedText::measure(nameFont, textRect.width(), Qt::TextWordWrap, name).height();
        qreal subH = 0;
        QFont subFont;
        if (!sub.isEmpty()) {
            subFont = fontOf(sized(NV::Typography::callout, NVPlacePicker::kRowSubSize), w);
            // Includes the gap of 2 above the second line, which the drawing below takes off
            // again.
            subH = 2 + NVPaintedText::measure(subFont, textRect.width(), Qt::TextWordWrap, sub).height();
        }
        // Centres name and second line as one block: in a text area 60 high, a name of 20 and a
        // subH of 18 leave 22, so the name starts 11 below the top.
        qreal y = textRect.top() + (textRect.height() - nameH - subH) / 2;
        p->setFont(nameFont);
        p->setPen(env[NVRoleKey::text]);
        NVPaintedText::draw(*p, QRectF(left, y, textRect.width(), nameH), Qt::TextWordWrap, name, w);
        if (!sub.isEmpty()) {
            p->setFont(subFont);
            p->setPen(env[NVRoleKey::text3]);
            NVPaintedText::draw(*p, QRectF(left, y + nameH + 2, textRect.width(), subH - 2), Qt::TextWordWrap, sub, w);
        }
        p->restore();
    }

private:
    static qreal textWidth(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // The option may come without a width; the picker's own inner width is used then.
        qreal w = option.rect.width() > 0 ? option.rect.width() : NVPlacePicker::kWidth - 2 * NVPlacePicker::kPadH;
        w -= 2 * NVPlacePicker::kRowPadH;
        // Mirrors what paint() places at the right of a chosen row, with a fixed 80 where paint()
        // measures the word.
        if (index.data(kChosenRole).toBool())
            w -= NVPlacePicker::kCheck + 80 + 2 * NVPlacePicker::kRowGap;
        // A floor, so that measuring wrapped text is never given a zero or negative width.
        return std::max<qreal>(w, 40);
    }

    std::function<bool()> m_keysHere;
};

} // namespace

QuobiWait* NVPlacePicker::waiting() const
{
    return m_waitSlot->wait();
}

bool NVPlacePicker::matches(const QString& name, const QString& query)
{
    // Blanks around the query are cut first, so a space typed after a word does not empty the
    // list. A query of nothing but blanks matches every name, and the words may stand anywhere in
    // the name.
    const QString wanted = Blanks::trimmed(query);
    return wanted.isEmpty() || folded(name).contains(folded(wanted));
}

// The widgets are made once and serve both routes; rebuild() sets their texts and visibility. The
// desk is kept by reference and must outlive the picker. With a still the search takes no typing,
// neither search nor list takes focus, and regions come from the still alone.
NVPlacePicker::NVPlacePicker(const NVPlacePickerRoute& route, const NVSetupPlace& current, Actions actions,
                             AboutYouDesk& desk, QWidget* parent, std::optional<Still> still)
    : QWidget(parent), m_route(route), m_current(current), m_actions(std::move(actions)), m_desk(desk),
      m_still(std::move(still))
{
    setObjectName(QStringLiteral("nv.setup.placePicker"));
    setFixedWidth(int(kWidth));
    setAccessibleName(NVSetupCopy::countryPicker());
    auto* column = nvVStack(0, {kPadH, kPadTop, kPadH, kPadBottom}, this);

    // Back (on a region list reached from the countries) and Cancel.
    auto* header = new QWidget(this);
    header->setMinimumHeight(int(kHeaderMin));
    auto* headerRow = nvHStack(0, {}, header);
    const NVButtonStyle quiet{NVButtonStyle::Kind::quiet, NVButtonStyle::Size::compact};
    m_back = new NVButton(NVSetupCopy::back(), quiet, header);
    m_back->setObjectName(QStringLiteral("nv.setup.placeBack"));
    m_back->setLeadingSymbol(QStringLiteral("chevron.left"), kCheck, kBackGap);
    // Each action may be left empty, so it is tested before the call, here and wherever else one
    // is used.
    connect(m_back, &QAbstractButton::clicked, this, [this] {
        if (m_actions.back)
            m_actions.back();
    });
    headerRow->addWidget(m_back, 0, Qt::AlignVCenter);
    headerRow->addStretch(1);
    m_cancel = new NVButton(NVSetupCopy::cancel(), quiet, header);
    m_cancel->setObjectName(QStringLiteral("nv.setup.placeCancel"));
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        if (m_actions.cancel)
            m_actions.cancel();
    });
    headerRow->addWidget(m_cancel, 0, Qt::AlignVCenter);
    column->addWidget(header);

    NVTextStyle titleStyle = sized(NV::Typography::title, kTitleSize);
    titleStyle.maxScale = 1.4;
    m_title = NVDisplayText::productLabel(titleStyle, NVRoleKey::text, true, this);
    NVAccessible::markHeading(m_title);
    column->addWidget(m_title);
    column->addSpacing(int(kTitleGap));
    m_countryName = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text2, true, this);
    column->addWidget(m_countryName);
    column->addSpacing(int(kTitleBelow));

    auto* box = new SearchBox(this);
    m_searchBox = box;
    m_search = box->edit();
    if (m_still) {
        // A line of text, not an entry.
        m_search->setReadOnly(true);
        m_search->setFocusPolicy(Qt::NoFocus);
    }
    column->addWidget(box);
    column->addSpacing(int(kSearchBelow));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("nv.setup.placeList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setAttribute(Qt::WA_TranslucentBackground);
    m_list->viewport()->setAutoFillBackground(false);
    // setItemDelegate() does not take ownership, so the list is also made the delegate's parent.
    m_list->setItemDelegate(new RowDelegate([this] { return m_search->hasFocus() || m_list->hasFocus(); }, m_list));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setWordWrap(true);
    if (m_still) {
        // A still clips its rows at the limit, and a scroll bar would show beside them.
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_list->setFocusPolicy(Qt::NoFocus);
    }
    column->addWidget(m_list);

    // The failure block of a region list, and the slot of its waiting line.
    m_failure = new QWidget(this);
    m_failure->setObjectName(QStringLiteral("nv.setup.regionsFailed"));
    auto* failure = nvVStack(kBlockGap, {0, kBlockPad, 0, kBlockPad}, m_failure);
    auto* failedText = NVDisplayText::productLabel(NV::Typography::callout, NVRoleKey::text, true, m_failure);
    failedText->setText(NVSetupCopy::regionsFailed());
    failure->addWidget(failedText);
    m_retry = new NVButton(NVSetupCopy::tryAgain(), {NVButtonStyle::Kind::secondary, NVButtonStyle::Size::compact},
                           m_failure);
    m_retry->setObjectName(QStringLiteral("nv.setup.regionsRetry"));
    // Passing true asks the desk again even if it already holds regions for this country.
    connect(m_retry, &QAbstractButton::clicked, this, [this] { load(true); });
    failure->addWidget(m_retry, 0, Qt::AlignLeft);
    column->addWidget(m_failure);
    m_waitSlot = new NVWaitSlot(NVWaitStep::regions, [this] { load(true); }, QMargins(0, int(kBlockPad), 0, int(kBlockPad)),
                                this);
    m_waitSlot->setObjectName(QStringLiteral("nv.setup.regionsWait"));
    column->addWidget(m_waitSlot);
    column->addStretch(1);

    connect(m_search, &QLineEdit::textChanged, this, &NVPlacePicker::filter);
    connect(m_list, &QListWidget::itemClicked, this, &NVPlacePicker::choose);
    // Keys reach the search or the list before the picker. Filtering both gives Escape, Return and
    // the arrows the picker's meaning before the line edit or the view acts on them.
    m_search->installEventFilter(this);
    m_list->installEventFilter(this);
    // The card holds the keys while it shows; Tab leads into the search.
    installEventFilter(this);
    connect(&m_desk, &AboutYouDesk::regionsChanged, this, [this] {
        // A count of 1 is the rather-not-say row alone, so the regions are still to be filled in.
        // With more rows the list is left as it is, because a rebuild would reset its cursor and
        // scroll position under the person.
        if (!m_still && m_route.kind == NVPlacePickerRoute::Kind::region && m_list->count() <= 1)
            rebuild();
    });
    // Rows come first, from what is already known; load(false) then asks only if the desk has no
    // regions for this route.
    rebuild();
    load(false);
}

void NVPlacePicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_still)
        return;
    // The screen reader starts at the title; the keys stay where they were
    // until the person clicks or tabs into the search.
    QTimer::singleShot(kTitleFocusMs, m_title, [title = m_title] {
        // The title is the timer's context object, so this does not run if the title is gone
        // before the delay ends.
        QAccessibleEvent focus(title, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    });
}

// A still answers from its own data before the desk is considered. An empty result has more than
// one meaning: the route lists countries, or no regions are there yet, so callers that care look
// at the route first.
std::optional<NVSetupRegions> NVPlacePicker::regions() const
{
    if (m_still)
        return m_still->regions;
    if (m_route.kind != NVPlacePickerRoute::Kind::region)
        return std::nullopt;
    return m_desk.regions(m_route.country);
}

void NVPlacePicker::setRoute(const NVPlacePickerRoute& route, const NVSetupPlace& current)
{
    // Nothing changed means no rebuild, which would move the cursor and scroll position.
    if (route == m_route && current == m_current)
        return;
    // Must be worked out before m_route is overwritten below.
    const bool newRoute = route != m_route;
    m_current = current;
    m_route = route;
    if (newRoute) {
        // Both flags describe a request for the old route. That request is not cancelled; when its
        // answer comes, load() sees that the route has changed and drops it.
        m_loading = false;
        m_failed = false;
    }
    // A new place on the same route needs only this: the checkmark moves, and no regions are asked
    // for.
    rebuild();
    if (newRoute)
        load(false);
}

void NVPlacePicker::setListHeight(qreal height)
{
    if (m_listHeight == height)
        return;
    m_listHeight = height;
    fitList();
}

void NVPlacePicker::load(bool again)
{
    if (m_still || m_route.kind != NVPlacePickerRoute::Kind::region)
        return;
    const QString country = m_route.country;
    // The first visit to a country the desk already knows needs no request; a retry passes again
    // and skips this test.
    if (!again && m_desk.regions(country))
        return;
    m_loading = true;
    m_failed = false;
    // Done before the desk is asked, so the waiting line is up during the request and an answer
    // that comes at once has the last word.
    showStatus();
    // A copy, since m_route may have changed by the time the answer comes.
    const NVPlacePickerRoute asked = m_route;
    m_desk.loadRegions(country, this, [this, asked](const std::optional<NVSetupRegions>& regions) {
        // Only the route it was asked for: a late list of another country must
        // not lay its waiting or failure lines over rows that did load.
        if (m_route != asked)
            return;
        // Of two loads of one route, the one that answers last decides.
        m_failed = !regions;
        // Both flags must be settled before rebuild(), which leaves out the regions after a
        // failure and ends in showStatus(), where the two are read.
        m_loading = false;
        rebuild();
    });
}

void NVPlacePicker::rebuild()
{
    const bool region = m_route.kind == NVPlacePickerRoute::Kind::region;
    m_back->setVisible(region && m_route.fromCountry);
    m_title->setText(region ? NVSetupCopy::regionPicker() : NVSetupCopy::countryPicker());
    m_list->setAccessibleName(m_title->text());
    setAccessibleName(m_title->text());
    m_countryName->setVisible(region);
    m_countryName->setText(region ? NVSetupCountries::englishName(m_route.country) : QString());

    // This deletes the items, so no pointer to a row may be kept across a rebuild.
    m_list->clear();
    const auto add = [this](const QString& code, const QString& name, const QString& sub, bool chosen) {
        // Giving the list as parent both appends the row and hands it over to the list, which
        // deletes it.
        auto* item = new QListWidgetItem(name, m_list);
        item->setData(kCodeRole, code);
        item->setData(kNameRole, name);
        item->setData(kSubRole, sub);
        item->setData(kChosenRole, chosen);
        // The painted second line is not the item's text, so a screen reader gets both lines here,
        // joined as "name. second line".
        item->setData(Qt::AccessibleTextRole, sub.isEmpty() ? name : name + QStringLiteral(". ") + sub);
        item->setData(Qt::AccessibleDescriptionRole, chosen ? NVSetupCopy::chosen() : QString());
        return item;
    };
    const auto& c = m_current;
    const bool hasCode = c.country.kind == NVSetupPlace::Country::Kind::code;
    // In a region list the refusal counts only for the country on show. If the person refused a
    // region for one country and now looks at another, the row stays unmarked.
    const bool notSayChosen = region ? (hasCode && c.country.code == m_route.country
                                        && c.region.kind == NVSetupPlace::Region::Kind::ratherNotSay)
                                     : c.country.kind == NVSetupPlace::Country::Kind::ratherNotSay;
    // This row is in every list, at position 0, with an empty code. filter() and the cursor's
    // fallback rely on that position, so nothing may be added before it.
    QListWidgetItem* chosenItem = add(QString(), NVSetupCopy::ratherNotSay(), NVSetupCopy::nothingKept(), notSayChosen);
    if (!notSayChosen)
        chosenItem = nullptr;
    if (region) {
        // The failure block stands in for the rows.
        const bool failed = m_still ? m_still->failed : m_failed;
        // After a failure the regions are left out even if the desk holds some, so the failure
        // block does not stand under a full list.
        if (const auto shown = failed ? std::nullopt : regions()) {
            for (const NVSetupRegion& r : shown->regions) {
                const bool chosen = c.region.kind == NVSetupPlace::Region::Kind::code && c.region.code == r.code;
                QListWidgetItem* item = add(r.code, r.name, QString(), chosen);
                if (chosen)
                    chosenItem = item;
            }
        }
    } else {
        for (const NVSetupCountries::Country& country : NVSetupCountries::all()) {
            const bool chosen = hasCode && c.country.code == country.code;
            QListWidgetItem* item = add(country.code, country.name, QString(), chosen);
            if (chosen)
                chosenItem = item;
        }
    }
    // Row 0 exists in each case, so the arrow keys have a row to start from.
    m_list->setCurrentItem(chosenItem ? chosenItem : m_list->item(0));
    // Runs after the cursor is set: with an empty search it keeps the cursor on the chosen row,
    // with words in the search it moves the cursor to a match.
    filter();
    showStatus();
    // Scrolling comes last, when hidden rows and the list's height are settled, so the centre is
    // worked out for the list as it shows.
    if (m_list->currentItem())
        m_list->scrollToItem(m_list->currentItem(), QAbstractItemView::PositionAtCenter);
}

void NVPlacePicker::filter()
{
    const QString query = m_search->text();
    const QString start = folded(Blanks::trimmed(query));
    QListWidgetItem* firstMatch = nullptr;
    QListWidgetItem* firstStart = nullptr;
    // Starts at 1, so rather-not-say stays on show whatever is typed, and the cursor has a visible
    // row to fall back on when nothing matches.
    for (int i = 1; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        const QString name = item->data(kNameRole).toString();
        const bool shown = matches(name, query);
        item->setHidden(!shown);
        if (shown && !firstMatch)
            firstMatch = item;
        // Both tests compare folded text, so "aland" counts as the beginning of a name such as
        // "Åland". Only the first row of each kind is kept, in list order.
        if (shown && !firstStart && folded(name).startsWith(start))
            firstStart = item;
    }
    // Typing puts the list's cursor on the first name that begins with the
    // words ("India" before "British Indian Ocean Territory"), else on the
    // first match, for the arrow keys and the list's own Return.
    if (!start.isEmpty())
        m_list->setCurrentItem(firstStart ? firstStart : firstMatch ? firstMatch : m_list->item(0));
    else if (!m_list->currentItem() || m_list->currentItem()->isHidden())
        m_list->setCurrentItem(m_list->item(0));
    // Hidden rows take no height, so each change of the search can change the list's size.
    fitList();
}

void NVPlacePicker::showStatus()
{
    const bool region = m_route.kind == NVPlacePickerRoute::Kind::region;
    const bool failed = region && (m_still ? m_still->failed : m_failed);
    // Failure wins over waiting, and regions at hand win over both flags of a running request: a
    // reload does not put the waiting line under rows that already show. Country lists and stills
    // never wait.
    const bool waiting = region && !failed && !m_still && m_loading && !regions();
    m_failure->setVisible(failed);
    m_waitSlot->setWaiting(waiting);
    fitList();
}

void NVPlacePicker::fitList()
{
    // The list is as tall as its rows, up to the limit; the status blocks take their own room.
    int rows = 0;
    // Adds up heights, not a count. Three visible rows of 44 make 132, and 2 more give 134; under
    // a limit of 100 the list is 100 high and scrolls. A list that is no still keeps a height of
    // at least 1 even with a limit of 0.
    for (int i = 0; i < m_list->count(); ++i) {
        if (!m_list->item(i)->isHidden())
            rows += m_list->sizeHintForRow(i);
    }
    // A still is exactly as tall as its limit, its rows clipped.
    m_list->setFixedHeight(m_still ? int(m_listHeight) : std::max(1, std::min(rows + 2, int(m_listHeight))));
}

void NVPlacePicker::choose(QListWidgetItem* item)
{
    // A null item comes from a list without a current row; a hidden one is not on offer while the
    // search leaves it out.
    if (!item || item->isHidden())
        return;
    // An empty code becomes nullopt in either action, which is how rather-not-say is reported. A
    // region goes out with its name and the country it was listed for. m_current is not touched,
    // so the checkmark moves only when setRoute() brings the new place.
    const QString code = item->data(kCodeRole).toString();
    if (m_route.kind == NVPlacePickerRoute::Kind::region) {
        if (m_actions.chooseRegion)
            m_actions.chooseRegion(code.isEmpty() ? std::nullopt
                                                  : std::optional(NVSetupRegion{code, item->data(kNameRole).toString()}),
                                   m_route.country);
        return;
    }
    if (m_actions.chooseCountry)
        m_actions.chooseCountry(code.isEmpty() ? std::nullopt : std::optional(code));
}

void NVPlacePicker::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_actions.cancel)
            m_actions.cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Sees the events of the search, the list and the picker itself, so watched decides what a key
// means. Returning true ends the event here; anything else goes on to the widget it was meant for.
bool NVPlacePicker::eventFilter(QObject* watched, QEvent* event)
{
    // The cursor's ring shows while the keys are in the search or the list.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && (watched == m_search || watched == m_list))
        m_list->viewport()->update();
    // The sheet or window behind must not take Return or Escape as its own.
    if (event->type() == QEvent::ShortcutOverride) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver the key as a normal press instead of running
            // a shortcut, and the KeyPress part below then handles it.
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Escape:
            if (m_actions.cancel)
                m_actions.cancel();
            // Ends the press here, so keyPressEvent() does not call cancel a second time.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Return in the search field does nothing; in the list it takes the row under the cursor.
            if (watched == m_list)
                choose(m_list->currentItem());
            // Return and Enter are swallowed wherever they were pressed. Space is swallowed only
            // in the list, where it takes a row, so it can still be typed into the search.
            return key->key() != Qt::Key_Space || watched == m_list;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (watched == m_search) {
                // Hands the key to the list while the focus stays in the search, so the person can
                // type and move the cursor in turn. The list's events pass through this filter
                // too, but there watched is m_list, so the key goes on to the view and is not sent
                // round again.
                QApplication::sendEvent(m_list, event);
                return true;
            }
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void NVPlacePicker::paintEvent(QPaintEvent*)
{
    const NVViewEnv env = NVViewEnv::of(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half the border is taken off each side, so the stroke, which is centred on the outline, is
    // not cut at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    p.setBrush(env[NVRoleKey::canvas]);
    p.setPen(QPen(env[NVRoleKey::hairline], kBorder));
    p.drawRoundedRect(r, kRadius, kRadius);
}

} // namespace nv
