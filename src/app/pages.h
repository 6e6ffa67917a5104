#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace voliane {

// The size of a large page, where the system offers them.
constexpr std::size_t kGrandePage = std::size_t{2} << 20;

// Asks for large pages over the whole large pages that a buffer spans, where the system
// offers them: each page fault then maps 2 MB, and filling a buffer of megabytes costs a few
// faults instead of hundreds. A hint only; elsewhere it does nothing.
inline void PagesLarges(const void* debut, std::size_t taille) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto a = (reinterpret_cast<std::uintptr_t>(debut) + kGrandePage - 1) & ~(kGrandePage - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(debut) + taille) & ~(kGrandePage - 1);
    if (b > a)
        ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
#else
    (void)debut;
    (void)taille;
#endif
}

} // namespace voliane
