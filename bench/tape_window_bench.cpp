// The tape window over a long tape: a row added to a tape of 100,000 rows
// with the window shown, scrolling that tape, loading it from its file, and
// the heap the tape takes with the window open (the grid keeps no copy of
// the rows).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include <malloc.h>

#include <fstream>

#include "tape/tape.h"
#include "tape/tape_file.h"
#include "windows/tape/tape_grid.h"
#include "window_bench_fixture.h"

namespace {

using jl::bench::Calculator;

constexpr int kRows = 100000;

const jl::TapeCells kCells[] = {
    {"12- 5 3/16", "FEET INCH", "+", ""}, {"245.875", "SQ FEET", "\xD7", ""}, {"7 1/2\"", "INCH", "=", "RCL"},
    {"1.50000^ -12", "", "", ""},         {"-3.25", "YD", "\xF7", "STORE"},   {"", "", "", ""},
};

void AddRow(int r) {
    jl::GrowTape();
    const auto& cells = kCells[r % 6];
    for (int c = 0; c < 4; ++c) jl::SetTapeCell(jl::CurrentTapeRow(), c, cells[static_cast<size_t>(c)]);
}

double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd);
}

// A calculator with its tape window shown and a tape of 100,000 rows.
struct LongTape : Calculator {
    double heapBytes = 0;
    LongTape() {
        window->TapeAction()->trigger();
        QApplication::processEvents();
        const double before = HeapInUse();
        for (int r = 0; r < kRows; ++r) AddRow(r);
        QApplication::processEvents();
        heapBytes = HeapInUse() - before;
    }
};

// One row added at the end and the window brought up to date (the newest
// row scrolled into view and painted).
void TapeWindowAddRow(benchmark::State& state) {
    LongTape tape;
    int r = 0;
    for (auto _ : state) {
        AddRow(r++);
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(jl::TapeRows());
    state.counters["heap_MB_100000_rows"] = tape.heapBytes / (1024.0 * 1024.0);
}
BENCHMARK(TapeWindowAddRow)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3)->ReportAggregatesOnly(true);

// The grid scrolled to another place of the tape and painted there.
void TapeWindowScroll(benchmark::State& state) {
    LongTape tape;
    QScrollBar* bar = tape.window->Tape()->Grid()->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        step = (step + 7919) % (bar->maximum() + 1);
        bar->setValue(step);
        QApplication::processEvents();
    }
}
BENCHMARK(TapeWindowScroll)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3)->ReportAggregatesOnly(true);

// A saved tape of 100,000 rows loaded through the window's Load command,
// with the grid brought up to date.
void TapeWindowLoad(benchmark::State& state) {
    LongTape tape;
    tape.tapeFile = tape.folder.filePath(QStringLiteral("long.tap"));
    {
        std::ofstream file(tape.tapeFile.toStdString(), std::ios::binary);
        file << jl::TapeFileText("");
    }
    for (auto _ : state) {
        tape.window->Tape()->LoadTape();
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(jl::TapeRows());
}
BENCHMARK(TapeWindowLoad)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
