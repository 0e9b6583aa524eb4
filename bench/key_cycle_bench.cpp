// The whole key-press cycle, from the key index through the display refresh,
// with the tape recording every row (recording:1, the key-press routine) and
// without it (recording:0, the dispatch alone).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/key_tokens.h"
#include "engine/dispatch.h"
#include "engine/power.h"
#include "machine/state.h"
#include "platform/memory_platform.h"
#include "tape/tape.h"

namespace {

// Each token becomes the keys the model gives it, and a token may give several. A token the model
// does not know (an empty optional) is dropped without a word, so a misspelled token only shortens
// the sequence.
std::vector<jl::KeyIndex> KeysOf(const std::vector<const char*>& tokens, const std::string& model) {
    std::vector<jl::KeyIndex> keys;
    for (const char* token : tokens) {
        const auto pressed = jl::KeysForToken(token, model);
        if (pressed) keys.insert(keys.end(), pressed->begin(), pressed->end());
    }
    return keys;
}

// Presses the sequence over and over; reports the time per key.
void RunSequence(benchmark::State& state, const std::vector<const char*>& tokens, const char* model = "K217") {
    // The platform lives for the whole benchmark, through every iteration, because the engine is
    // set up on it before the model is chosen.
    jl::MemoryPlatform platform;
    jl::FreshEngineState(platform);
    jl::EngineStart("joistline-bench_231_big");
    jl::ChooseModel(model);
    const auto keys = KeysOf(tokens, model);
    // The argument is 0 or 1, from the recording registrations at the end of the file.
    const bool recording = state.range(0) != 0;
    // The flag is the opposite of recording, and it is reset after the loop so the next benchmark
    // starts with it false.
    jl::gKey.gbPasting = !recording;
    for (auto _ : state) {
        if (recording) {
            // The full key-press routine, which adds rows to the tape as it goes.
            for (jl::KeyIndex key : keys) jl::CalcKeyPressInCycle(key);
            // A long run starts a fresh tape now and then, as a user clears it.
            if (jl::TapeRows() > 100000) jl::ClearTape();
        } else {
            // The dispatch alone, without the key-press routine around it.
            for (jl::KeyIndex key : keys) jl::KeyDispatch(key);
        }
    }
    jl::gKey.gbPasting = false;
    // Items are keys, so the reported item rate is keys per second: iterations times the keys one
    // sequence expands to.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
    // kIsRate divides the key count by the elapsed seconds and kInvert turns that rate into
    // seconds per key. For example, 1,000 iterations of 13 keys in 1.3 ms give 10^7 keys per
    // second, reported as 100 ns per key.
    state.counters["ns_per_key"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<int64_t>(keys.size())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Plain number entry: one clear, then a single token of digits and a point.
void BM_DigitEntry(benchmark::State& state) { RunSequence(state, {"on/c", "1234.567"}); }
// Feet, inches and a fraction of an inch, the backslash token standing between numerator and
// denominator.
void BM_FeetInchFractionEntry(benchmark::State& state) {
    RunSequence(state, {"on/c", "5", "feet", "6", "inch", "3", "\\", "8"});
}
void BM_LargeNumberInExponentForm(benchmark::State& state) {
    // x10x switches the exponent display on; the exponent keeps the number large.
    RunSequence(state, {"on/c", "9.87654", "#16", "\\", "45", "on/c", "1", "#16", "\\", "20"});
}

// The repeated = runs the last operation again on the result.
void BM_ChainedArithmetic(benchmark::State& state) {
    RunSequence(state, {"on/c", "2", "+", "3", "x", "4", "=", "=", "-", "1.5", "/", "2", "="});
}
// Two feet-inch values added, the second with a fraction, and the sum multiplied.
void BM_FeetInchChain(benchmark::State& state) {
    RunSequence(state, {"on/c", "5", "feet", "6", "inch", "+", "3", "feet", "4", "inch", "1", "\\", "2", "x", "3", "="});
}
// Unit keys pressed twice in a row, plus conversions among yards, feet, inches and meters.
void BM_Conversions(benchmark::State& state) {
    RunSequence(state, {"on/c", "1", "yds", "feet", "feet", "inch", "meter", "meter", "on/c", "10", "feet", "feet",
                        "yds", "meter", "on/c", "2", "#16", "2", "feet"});
}
// A percent result put in memory, then memory added to and recalled several times.
void BM_PercentAndMemory(benchmark::State& state) {
    RunSequence(state, {"on/c", "200", "+", "15", "%", "m+", "5", "feet", "#16", "m+", "rcl", "m+", "m+", "m+"});
}

// Two presses of On/C, a pitch and a run, then long runs of hip/v and jack presses that step
// through their results.
void BM_RoofSequence(benchmark::State& state) {
    RunSequence(state, {"on/c", "on/c", "6", "inch", "pitch", "12", "feet", "run", "rise", "diag", "hip/v", "hip/v",
                        "hip/v", "hip/v", "hip/v", "hip/v", "jack", "jack", "jack", "jack", "jack", "jack", "jack",
                        "jack", "jack", "jack", "jack", "jack", "jack", "jack"});
}
// Rise given, then stair pressed repeatedly to step through the stair results.
void BM_StairSequence(benchmark::State& state) {
    RunSequence(state, {"on/c", "on/c", "9", "feet", "rise", "stair", "stair", "stair", "stair", "stair", "stair",
                        "stair", "stair", "stair", "stair", "stair", "stair", "stair", "stair", "stair"});
}

// Length, width and height entries, each pressed repeatedly, with conv in between.
void BM_TakeOffSequence(benchmark::State& state) {
    RunSequence(state, {"on/c", "on/c", "12", "feet", "length", "10", "feet", "width", "width", "width", "width",
                        "8", "feet", "height", "height", "height", "height", "on/c", "100", "feet", "feet", "conv",
                        "height", "height", "height", "height", "on/c", "6", "inch", "pitch", "1000", "conv", "diag",
                        "diag", "diag", "diag", "diag", "diag", "diag"});
}

// Circle and arc keys pressed repeatedly, then an arc from a run and a rise.
void BM_ArcSequence(benchmark::State& state) {
    RunSequence(state, {"on/c", "on/c", "20", "feet", "circ", "circ", "circ", "60", "arc", "arc", "arc", "arc",
                        "arc", "arc", "arc", "arc", "arc", "arc", "arc", "on/c", "8", "feet", "run", "2", "feet",
                        "rise", "circ", "arc"});
}
// Runs on K394 because sin, cos and tan are K394 keys. On K217 KeysOf would drop them and measure
// a shorter sequence.
void BM_TrigChain(benchmark::State& state) {
    RunSequence(state, {"on/c", "2", "x", "30", "sin", "+", "60", "cos", "=", "conv", "sin", "on/c", "45", "tan",
                        "conv", "tan"},
                "K394");
}

}  // namespace

// Each sequence is registered twice, as recording:0 (dispatch only) and recording:1 (full routine
// with the tape).
BENCHMARK(BM_DigitEntry)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_FeetInchFractionEntry)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_LargeNumberInExponentForm)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_ChainedArithmetic)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_FeetInchChain)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_Conversions)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_PercentAndMemory)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_RoofSequence)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_StairSequence)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_TakeOffSequence)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_ArcSequence)->ArgName("recording")->Arg(0)->Arg(1);
BENCHMARK(BM_TrigChain)->ArgName("recording")->Arg(0)->Arg(1);
