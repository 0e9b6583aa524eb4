// joistline-keys: feeds key sequences to the calculator and prints the display.
#include <iostream>
#include <string>
#include <vector>

#include "cli/key_player.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return jl::RunKeyPlayer(argc > 0 ? argv[0] : "joistline-keys", args, std::cin, std::cout, std::cerr);
}
