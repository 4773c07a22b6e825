// Random text made of the pieces the scanner reacts to.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace tolven_test {

// Text made of the pieces the scanner reacts to, in random order: the
// cases that hand-written inputs miss.
inline std::string random_c_text(std::uint32_t seed, std::size_t pieces) {
    static constexpr std::string_view kPieces[] = {
        "for",
        "for(",
        "for (",
        "format",
        "my_for",
        "platform",
        " for",
        "fo",
        "r",
        "/*",
        "*/",
        "//",
        "// x\\\n",
        "/",
        "*",
        "\"",
        "'",
        "\\",
        "\\\\",
        "\\\n",
        "\\\r\n",
        "\n",
        "\r\n",
        "\r",
        "(",
        ")",
        "[",
        "]",
        "{",
        "}",
        ";",
        " ",
        "x",
        "_",
        "1",
        "\t",
        "o",
        "f",
        "\xff",
        std::string_view("\0", 1),
        "int main() {\n",
        "a[i] = b(c);\n",
        "\"a\\\"b\"",
    };
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    std::string text;
    for (std::size_t i = 0; i < pieces; ++i) text += kPieces[pick(random)];
    return text;
}

}  // namespace tolven_test
