// The sheet that gives one device of the account a new name: the name as
// typed, trimmed and cut to 64 characters as people count them, goes through
// the account store; on success the sheet closes and a toast says so.
#pragma once

#include "core/display/NVDevice.h"
#include "gui/kit/NVFitSheet.h"

namespace nv {

class AccountStore;
class NVButton;
class NVField;
class NVRunsText;
class NVToastCenter;
class QuobiWait;

class RenameDeviceSheet : public NVFitSheet {
    Q_OBJECT
public:
    static constexpr qreal kWidth = 480, kPadding = 32, kSpacing = 16, kArt = 64, kPairMin = 360;
    static constexpr qsizetype kMaxName = 64;

    RenameDeviceSheet(NVDevice device, AccountStore& store, NVToastCenter& toasts, QWidget* parent = nullptr);

    // Trimmed, then its first 64 user-perceived characters.
    static QString cleaned(const QString& typed);

    NVField* field() const { return m_field; }
    NVButton* saveButton() const { return m_save; }
    NVButton* cancelButton() const { return m_cancel; }
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }

    void save(bool again);

private:
    RenameDeviceSheet(Parts parts, NVDevice device, AccountStore& store, NVToastCenter& toasts, QWidget* parent);
    void render();

    NVDevice m_device;
    AccountStore& m_store;
    NVToastCenter& m_toasts;
    bool m_busy = false;
    QString m_error;
    NVField* m_field;
    NVRunsText* m_errorText;
    QuobiWait* m_wait;
    NVButton* m_cancel;
    NVButton* m_save;
};

} // namespace nv
