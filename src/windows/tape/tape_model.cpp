#include "windows/tape/tape_model.h"

#include "engine/calculator.h"

namespace jl {

TapeTableModel::TapeTableModel(QObject* parent)
    : QAbstractTableModel(parent), rows_(static_cast<int>(calculator::TapeRowCount())) {}

int TapeTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TapeTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant TapeTableModel::data(const QModelIndex& index, int role) const {
    const auto row = static_cast<std::size_t>(index.row());
    // The tape may already hold fewer rows than the grid was told of while a
    // clear is being announced.
    if (!index.isValid() || row >= calculator::TapeRowCount()) return {};
    if (role == Qt::DisplayRole) {
        const std::string& text = calculator::TapeCell(row, index.column());
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment side = calculator::TapeCellRightAligned(row, index.column()) ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(side | Qt::AlignVCenter);
    }
    return {};
}

void TapeTableModel::RowAdded(long row) {
    // Rows are only ever added at the end, one at a time.
    const int at = static_cast<int>(row);
    if (at < rows_) return;
    beginInsertRows(QModelIndex(), rows_, at);
    rows_ = at + 1;
    endInsertRows();
}

void TapeTableModel::CellChanged(long row, int column) {
    if (row >= rows_) return;
    const QModelIndex cell = index(static_cast<int>(row), column);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::TextAlignmentRole});
}

void TapeTableModel::Cleared() {
    beginResetModel();
    rows_ = static_cast<int>(calculator::TapeRowCount());
    endResetModel();
}

}  // namespace jl
