#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/parallele.h"

using namespace voliane;

// More parts than the machine has threads: each runs once, part 0 on the calling thread, and
// the first failing part's exception (in part order) comes out once all are done.
TEST(Parallele, EveryPartOnceAndTheFirstErrorInPartOrder) {
    const size_t n = std::thread::hardware_concurrency() + 3;
    std::vector<std::atomic<int>> faits(n);
    std::thread::id premiere;
    EnParallele(n, [&](size_t i) {
        if (i == 0)
            premiere = std::this_thread::get_id();
        ++faits[i];
    });
    EXPECT_EQ(premiere, std::this_thread::get_id());
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(faits[i], 1) << i;

    std::atomic<size_t> finies{0};
    try {
        EnParallele(n, [&](size_t i) {
            ++finies;
            if (i == n - 1 || i == 2)
                throw std::runtime_error("partie " + std::to_string(i));
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "partie 2");
    }
    EXPECT_EQ(finies, n);

    bool a = false, b = false;
    CoteACote([&] { a = true; }, [&] { b = true; });
    EXPECT_TRUE(a && b);
}
