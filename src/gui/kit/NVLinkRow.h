// A wrapping row of text links (terms, privacy, help) separated by middle
// dots; each opens its address in the browser. A dot stays on the line of
// the link before it, so a wrapped line never starts with one.
#pragma once

#include <QList>
#include <QPair>
#include <QUrl>
#include <QWidget>

namespace nv {

class NVTextLink;

class NVLinkRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kSpacing = 6, kRowSpacing = 4, kTextSize = 12;
    using Link = QPair<QString, QUrl>;

    explicit NVLinkRow(const QList<Link>& links, QWidget* parent = nullptr);
    QList<NVTextLink*> links() const { return m_links; }

private:
    QList<NVTextLink*> m_links;
};

} // namespace nv
