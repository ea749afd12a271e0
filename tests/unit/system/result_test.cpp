#include "system/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rangedrill {
namespace {

Result<int> half(int n) {
    if (n % 2 != 0) return failure(std::to_string(n) + " is odd");
    return n / 2;
}

TEST(ResultTest, HoldsTheValueOrTheReason) {
    const Result<int> even = half(8);
    ASSERT_TRUE(even);
    EXPECT_EQ(*even, 4);
    EXPECT_EQ(even.error(), "");
    EXPECT_EQ(even.valueOr(-1), 4);

    const Result<int> odd = half(7);
    EXPECT_FALSE(odd);
    EXPECT_EQ(odd.error(), "7 is odd");
    EXPECT_EQ(odd.valueOr(-1), -1);

    const Status done;
    EXPECT_TRUE(done);
    const Status failed = failure("the disk is full");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error(), "the disk is full");
}

TEST(ResultTest, AValueOnlyMovesOutOfATemporary) {
    // A value taken from a temporary result is its own, not a reference into it.
    auto make = [] { return Result<std::unique_ptr<int>>(std::make_unique<int>(5)); };
    const std::unique_ptr<int> taken = *make();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
    Result<std::string> kept = std::string("kept");
    EXPECT_EQ(std::move(kept).valueOr("other"), "kept");
}

}  // namespace
}  // namespace rangedrill
