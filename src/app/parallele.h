#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace voliane {

// The processors this process may run on (a container or taskset may allow fewer than the
// machine has).
inline size_t ProcesseursDisponibles() {
#if defined(__linux__)
    cpu_set_t permis;
    if (::sched_getaffinity(0, sizeof permis, &permis) == 0 && CPU_COUNT(&permis) > 0)
        return static_cast<size_t>(CPU_COUNT(&permis));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// How many of n parts of some work may run at once: the processors at hand, at most n.
inline size_t PartiesSimultanees(size_t n) {
    return std::clamp<size_t>(ProcesseursDisponibles(), 1, std::max<size_t>(n, 1));
}

// f(0) here and f(1) … f(n - 1) each on a thread of its own, as many as PartiesSimultanees
// allows; the parts that get no thread run here first, then f(0). The first exception (in part
// order) is thrown here once every part is done.
template <class F> void EnParallele(size_t n, F&& f) {
    if (n == 0)
        return;
    std::vector<std::exception_ptr> erreurs(n);
    std::vector<std::thread> autres;
    const size_t fils = PartiesSimultanees(n) - 1;
    autres.reserve(fils);
    const auto partie = [&](size_t i) {
        try {
            f(i);
        } catch (...) {
            erreurs[i] = std::current_exception();
        }
    };
    size_t lancees = 1;
    for (; lancees < n && autres.size() < fils; ++lancees) {
        try {
            autres.emplace_back(partie, lancees);
        } catch (const std::system_error&) {
            break;
        }
    }
    for (size_t i = lancees; i < n; ++i)
        partie(i);
    partie(0);
    for (std::thread& t : autres)
        t.join();
    for (const std::exception_ptr& e : erreurs)
        if (e)
            std::rethrow_exception(e);
}

// a here and b on a second thread when a second processor is at hand (else b here, then a); an
// exception of either is thrown here once both are done.
template <class A, class B> void CoteACote(A&& a, B&& b) {
    EnParallele(2, [&](size_t i) {
        if (i == 0)
            a();
        else
            b();
    });
}

} // namespace voliane
