// The master key form under a waiting removal request: a button reveals the
// entry, the pasted key goes to the desk with "Use the key" or Return, and
// the desk's answer shows as one line with its glyph. All its state is the
// desk's, so it survives the section being drawn again.
#pragma once

#include <QWidget>

class QLabel;

namespace nv {

class GuardState;
class NVButton;
class NVField;
class NVStateGlyph;
class RemovalKeyDesk;

class RemovalKeyField : public QWidget {
    Q_OBJECT
public:
    RemovalKeyField(GuardState& state, RemovalKeyDesk& desk, QWidget* parent = nullptr);

    NVButton* reveal() const { return m_reveal; }
    NVField* field() const { return m_field; }
    NVButton* send() const { return m_send; }
    QLabel* lineText() const { return m_lineText; }

private:
    void update();

    RemovalKeyDesk& m_desk;
    NVButton* m_reveal;
    QWidget* m_entry;
    NVField* m_field;
    NVButton* m_send;
    QWidget* m_line;
    NVStateGlyph* m_glyph;
    QLabel* m_lineText;
};

} // namespace nv
