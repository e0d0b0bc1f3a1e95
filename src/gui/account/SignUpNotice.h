// What a new account keeps and why, shown before the account is made: five
// titled blocks of lines on a plain card, and the links to see or correct
// one's data and to complain, which follow the support desk's legal links
// and ask for them when the notice comes on screen.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace nv {

class NVLinkRow;
class SupportDesk;

class SignUpNotice : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kPad = 16, kBlockGap = 12, kLineGap = 4, kLinksIndent = 12, kDotGap = 8;

    struct Block {
        QString title;
        QStringList lines;
    };
    using Link = QPair<QString, QUrl>;

    // The test edition's notice says its diagnostics are always on.
    SignUpNotice(bool testEdition, SupportDesk& support, QWidget* parent = nullptr);

    NVLinkRow* linkRow() const { return m_links; }

    static QList<Block> blocks(bool testEdition);
    // The links under the notice for the known complaint form and board page.
    static QList<Link> choiceLinks(const std::optional<QUrl>& complaintForm, const std::optional<QUrl>& board);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showLinks();

    SupportDesk& m_support;
    QWidget* m_linkBox;
    NVLinkRow* m_links = nullptr;
    QList<Link> m_shown;
};

} // namespace nv
