// The tape grid's model: a view over the core's tape rows, fed by the tape's
// change notices. It keeps no copy of the rows, only how many the grid has
// been told of, so a long tape costs the grid no more than its text.
#pragma once

#include <QAbstractTableModel>

namespace jl {

class TapeTableModel : public QAbstractTableModel {
public:
    explicit TapeTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The cell's Latin-1 text; value and label cells (every cell of a loaded
    // row) aligned right, all vertically centred.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The tape's change notices: a row added at the end, a cell's text
    // changed, everything gone but a blank row 0.
    void RowAdded(long row);
    void CellChanged(long row, int column);
    void Cleared();

private:
    int rows_ = 1;
};

}  // namespace jl
