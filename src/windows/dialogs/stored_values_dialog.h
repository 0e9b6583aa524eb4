// The stored values dialog: the stored trade values of the current model as
// numbers with a unit from a list. OK checks every field, then stores the
// values in their registers and the settings store; "Restore &Default" puts
// the defaults back. The trig model has no footing and block rows.
#pragma once

#include <QWidget>

#include <vector>

#include "engine/calculator.h"
#include "windows/dialogs/dialog_host.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace jl {

class StoredValuesDialog : public QWidget {
public:
    // One row of the form: its label, text box and unit list (the spring
    // angle has no list, the headroom only its list).
    struct Row {
        QLabel* label = nullptr;
        QLineEdit* text = nullptr;
        QComboBox* units = nullptr;
    };

    explicit StoredValuesDialog(const DialogHost& host);

    // OK: false when a field was refused (the window stays open).
    bool Ok();
    void RestoreDefault();

    // The row whose label reads `caption` ("On Center", ..., "Spring Angle Degrees").
    Row RowCaptioned(const QString& caption) const;
    QComboBox* Headroom() const { return headroom_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* RestoreButton() const { return restore_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void ShowValue(size_t row);
    bool Refused(size_t row, const QString& why);

    DialogHost host_;
    bool trig_ = false;
    std::vector<calculator::StoredValue> values_;   // the rows of the form, top to bottom
    std::vector<Row> rows_;                         // one for each value
    QComboBox* headroom_ = nullptr;
    QPushButton* restore_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace jl
