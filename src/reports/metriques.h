#pragma once
// Character widths of an Adobe Font Metrics file, as the PDF writer measures text.

#include <array>
#include <string_view>

namespace voliane {

// Widths in thousandths of the font size, indexed by character code (1 to 255; 0 for a
// code the file does not give). The lines after "StartCharMetrics" are read as
// "C code ; WX width ; ..." up to "EndCharMetrics" or the first character without a code.
using LargeursPolice = std::array<int, 256>;
LargeursPolice LitMetriquesAfm(std::string_view texte);

} // namespace voliane
