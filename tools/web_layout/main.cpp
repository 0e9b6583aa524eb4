// The browser edition's layout, written at build time from the window's own
// tables so that no coordinate or hot key is typed twice: the picture of each
// model, its display overlays and indicators, every pad key's click area and
// outline, the captions the buttons are named by and what each typed
// character presses, as one JSON file.
//   joistline-web-layout OUT.json
// With --tokens MODEL TOKEN..., prints instead the keys each key-player token
// presses on MODEL, as a JSON array (null for an unknown token): the browser
// tests press the user guide's examples with it.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cli/key_tokens.h"
#include "engine/calculator.h"
#include "machine/latin1_text.h"
#include "windows/calculator/key_map.h"
#include "windows/calculator/layout.h"

namespace {

// The size the page draws: the largest layout, scaled down by the browser.
constexpr int kWebSize = 3;
// The window's display text: 20 pixels per font factor.
constexpr double kPixelsPerFactor = 20;

std::string Json(const std::string& utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

std::string Rect(const jl::PixelRect& r) {
    return "[" + Number(r.left) + "," + Number(r.top) + "," + Number(r.width) + "," + Number(r.height) + "]";
}

std::string Keys(const std::vector<jl::KeyIndex>& keys) {
    std::string out = "[";
    for (size_t i = 0; i < keys.size(); ++i) out += (i ? "," : "") + std::to_string(keys[i]);
    return out + "]";
}

std::string Layout() {
    const jl::SizeLayout& layout = jl::LayoutForSize(kWebSize);
    std::string out = "{\n";
    // The picture's natural size and its corner in the window's client
    // area, which every other position is measured in.
    out += "\"width\":" + std::to_string(layout.pictureWidth) + ",\"height\":" + std::to_string(layout.pictureHeight);
    out += ",\"photoAt\":[" + Number(jl::kPhotoLeft) + "," + Number(jl::kPhotoTop) + "]";
    out += ",\n\"pictures\":{";
    const char* models[] = {"K217", "K394"};
    for (int m = 0; m < 2; ++m) {
        const std::string file = jl::PictureFile(models[m], layout);
        out += std::string(m ? "," : "") + "\"" + models[m] + "\":[" + Json(file) + "," +
               Json(jl::AtRatio(file, 2)) + "]";
    }
    out += "},\n\"glass\":" + Rect(layout.glass);
    // The overlays by the engine's field index: left word, main, fraction,
    // annunciator line; each with its alignment and text height in pixels.
    struct FieldOverlay {
        jl::Overlay overlay;
        const char* align;
        const char* face;
    };
    const FieldOverlay fields[4] = {{jl::kOverlayLeftWord, "left", "dseg14"},
                                    {jl::kOverlayMain, "right", "dseg7"},
                                    {jl::kOverlayFraction, "left", "dseg7"},
                                    {jl::kOverlayAnnunciators, "center", "arial"}};
    out += ",\n\"fields\":[";
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<size_t>(fields[i].overlay);
        out += std::string(i ? "," : "") + "{\"rect\":" + Rect(layout.overlays[index]) + ",\"align\":\"" +
               fields[i].align + "\",\"face\":\"" + fields[i].face +
               "\",\"px\":" + Number(kPixelsPerFactor * layout.fontFactors[index]) + "}";
    }
    out += "],\n\"memory\":{\"at\":[" + Number(layout.memory.left) + "," + Number(layout.memory.top) +
           "],\"picture\":" + Json(layout.memoryPicture) + "}";
    out += ",\n\"expMinus\":{\"at\":[" + Number(layout.expMinus.left) + "," + Number(layout.expMinus.top) +
           "],\"picture\":" + Json(layout.expMinusPicture) + "}";
    out += ",\n\"warning\":{\"at\":[" + Number(layout.warning.left) + "," + Number(layout.warning.top) +
           "],\"picture\":\"warning.png\"}";
    out += ",\n\"keys\":[";
    for (jl::KeyIndex key = 0; key < jl::kPadKeyCount; ++key) {
        const char c = jl::KeyMapChar(key);
        out += std::string(key ? ",\n" : "\n") + "{\"click\":" + Rect(jl::ClickRect(layout, key)) +
               ",\"outline\":" + Rect(jl::OutlineRect(layout, key)) + ",\"hotKey\":" +
               (c == '?' ? std::string("null") : Json(std::string(1, c))) + "}";
    }
    out += "],\n\"captions\":{";
    for (int m = 0; m < 2; ++m) {
        const auto captions = jl::calculator::KeyCaptions(models[m]);
        out += std::string(m ? "," : "") + "\"" + models[m] + "\":[";
        for (size_t key = 0; key < captions.size(); ++key) {
            const auto& c = captions[key];
            out += std::string(key ? "," : "") + "{\"caption\":" + Json(jl::Latin1ToUtf8(c.caption)) +
                   ",\"second\":" + Json(jl::Latin1ToUtf8(c.secondCaption)) + ",\"visible\":" +
                   (c.visible ? "true" : "false") + "}";
        }
        out += "]";
    }
    // What a typed character presses, by its code: printable ASCII, Enter (13)
    // and Backspace (8); characters that press nothing are left out.
    out += "},\n\"typed\":{";
    for (int m = 0; m < 2; ++m) {
        out += std::string(m ? "," : "") + "\"" + models[m] + "\":{";
        bool first = true;
        for (int code = 1; code < 127; ++code) {
            const auto keys = jl::KeysForTypedChar(code, m == 1);
            if (keys.empty()) continue;
            out += std::string(first ? "" : ",") + "\"" + std::to_string(code) + "\":" + Keys(keys);
            first = false;
        }
        out += "}";
    }
    return out + "}\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--tokens") {
        const std::string model = argv[2];
        std::string out = "[";
        for (int i = 3; i < argc; ++i) {
            const auto keys = jl::KeysForToken(argv[i], model);
            out += std::string(i > 3 ? "," : "") + (keys ? Keys(*keys) : std::string("null"));
        }
        std::cout << out << "]\n";
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: joistline-web-layout OUT.json | --tokens MODEL TOKEN...\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << Layout();
    file.close();
    if (!file) {
        std::cerr << "joistline-web-layout: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
