// The sheet in which a person files a complaint with the grievance officer:
// what it is about, what happened, a name and address when signed out, an
// optional reference; then the receipt with its ticket. The upper part
// scrolls in a box as tall as its content while the window has room for it;
// the buttons always stay in view. Everything written lives in the desk.
#pragma once

#include "core/support/ComplaintDesk.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace nv {

class NVButton;
class NVField;
class NVHairline;
class SupportDesk;
class SupportTextArea;
class ComplaintTile;

class ComplaintSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kPadding = 32;
    static constexpr qreal kNoWindowRoom = 716;

    ComplaintSheet(ComplaintDesk& desk, bool signedIn, bool whole, SupportDesk& support, QWidget* parent = nullptr);
    // A new desk for every showing, over `window`; the sheet deletes itself and its desk once closed.
    static ComplaintSheet* present(QWidget* window, bool signedIn);

    // The box's height: the content's while the room allows, never below 160.
    static qreal fieldsHeight(std::optional<qreal> fields, std::optional<qreal> footer, qreal room);
    static QString textHint(qsizetype count);
    // The main window's content height less 24, or 716 without one.
    static qreal windowRoom(const QWidget* window);
    QString sendTitle() const;

    qreal room() const { return m_room; }
    QScrollArea* box() const { return m_box; }
    NVHairline* footRule() const { return m_rule; }
    QList<ComplaintTile*> tiles() const { return m_tiles; }
    SupportTextArea* textArea() const { return m_text; }
    NVField* nameField() const { return m_name; }
    NVField* emailField() const { return m_email; }
    NVField* referenceField() const { return m_reference; }
    NVButton* sendButton() const { return m_send; }
    NVButton* cancelButton() const { return m_cancel; }
    NVButton* doneButton() const { return m_done; }
    QWidget* errorRow() const { return m_errorRow; }
    QWidget* fallbackNotice() const { return m_fallback; }
    QWidget* earlierList() const { return m_earlier; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildForm();
    void buildReceipt(const NVComplaintReceipt& receipt);
    void clear();
    void follow();
    void refit();
    void writeDraft();
    QWidget* note(bool warning, const QString& text, QWidget* parent);

    QPointer<ComplaintDesk> m_desk;
    QPointer<SupportDesk> m_support;
    bool m_signedIn;
    bool m_whole;
    qreal m_room = 600;
    bool m_showingReceipt = false;
    std::optional<QString> m_announced;
    QVBoxLayout* m_column;
    QWidget* m_upper = nullptr;
    QWidget* m_foot = nullptr;
    QScrollArea* m_box = nullptr;
    NVHairline* m_rule = nullptr;
    QList<ComplaintTile*> m_tiles;
    SupportTextArea* m_text = nullptr;
    NVField* m_name = nullptr;
    NVField* m_email = nullptr;
    NVField* m_reference = nullptr;
    QWidget* m_earlier = nullptr;
    QWidget* m_errorRow = nullptr;
    QLabel* m_errorText = nullptr;
    QWidget* m_fallback = nullptr;
    NVButton* m_cancel = nullptr;
    NVButton* m_send = nullptr;
    NVButton* m_done = nullptr;
};

} // namespace nv
