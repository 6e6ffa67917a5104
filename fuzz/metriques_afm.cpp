// A metric file of the fonts folder as anyone may replace it: any bytes read as AFM text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "reports/metriques.h"

using namespace voliane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    const LargeursPolice l = LitMetriquesAfm(texte);
    if (l[0] != 0)
        __builtin_trap();
    for (int largeur : l)
        if (largeur < 0 || largeur > 100000)
            __builtin_trap();
    return 0;
}
