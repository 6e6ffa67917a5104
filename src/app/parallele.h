#pragma once

#include <exception>
#include <system_error>
#include <thread>

namespace voliane {

// a here and b on a second thread when the machine has one (else b here, then a); an
// exception of either is thrown here once both are done.
template <class A, class B> void CoteACote(A&& a, B&& b) {
    std::exception_ptr erreur;
    std::thread autre;
    if (std::thread::hardware_concurrency() > 1) {
        try {
            autre = std::thread([&] {
                try {
                    b();
                } catch (...) {
                    erreur = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
        }
    }
    if (!autre.joinable())
        b();
    try {
        a();
    } catch (...) {
        if (autre.joinable())
            autre.join();
        throw;
    }
    if (autre.joinable())
        autre.join();
    if (erreur)
        std::rethrow_exception(erreur);
}

} // namespace voliane
