// The settings file: any bytes as the INI file of the key player, which reads
// it with the real store, starts the engine on it, presses a few keys that
// use the stored values and writes it back. Then whatever the format read
// must come back unchanged from the file it writes.
#include <stdlib.h>
#include <unistd.h>

#include <QSettings>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/key_player.h"
#include "fuzz_checks.h"
#include "platform/plain_ini_format.h"

namespace {

std::string Folder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/joistline-fuzz-settings-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

// A new name for every run: the store caches files it has read, and a file
// written again under the same name could be taken from that cache. The
// cache does not grow with the names: run for run, one reused name takes as
// much memory as new ones. What grows under the address sanitizer is its
// quarantine of freed memory (the engine and three stores are built and
// dropped every run), which fills and then slows; without it nothing grows.
std::string NextFile() {
    static unsigned long count = 0;
    return Folder() + "/s" + std::to_string(++count) + ".ini";
}

QSettings::SettingsMap ReadAll(const std::string& path) {
    QSettings settings(QString::fromStdString(path), jl::PlainIniFormat());
    QSettings::SettingsMap map;
    for (const QString& key : settings.allKeys()) map.insert(key, settings.value(key));
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = NextFile();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // What the format reads, written to a fresh file, reads back the same.
    const QSettings::SettingsMap read = ReadAll(file);
    const std::string copy = NextFile();
    {
        QSettings out(QString::fromStdString(copy), jl::PlainIniFormat());
        for (auto it = read.cbegin(); it != read.cend(); ++it) out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError) jl::fuzz::Fail("copy not written", copy);
    }
    if (ReadAll(copy) != read) jl::fuzz::Fail("text changed on the way through the file", file);

    const std::vector<std::string> args = {"--settings", file, "rcl", "7", "+",     "rcl", "5", "=",  "rcl", "m+",
                                           "5",          "feet", "m+", "rcl", "1", "conv", "store", "+", "store", "+", "on/c", "on/c"};
    std::istringstream in;
    std::ostringstream out, err;
    if (jl::RunKeyPlayer("fuzz", args, in, out, err) != 0) jl::fuzz::Fail("key player refused the run", err.str());
    if (!err.str().empty()) jl::fuzz::Fail("settings reported as not written", err.str());
    jl::fuzz::CheckCleared('.');
    unlink(file.c_str());
    unlink(copy.c_str());
    return 0;
}
