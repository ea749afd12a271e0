#include "system/result.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
    // A caller that takes the value of a failure hears of it.
    EXPECT_THROW((void)*odd, std::bad_optional_access);
    EXPECT_THROW((void)*half(7), std::bad_optional_access);

    const Status done;
    EXPECT_TRUE(done);
    const Status failed = failure("the disk is full");
    EXPECT_FALSE(failed);
    EXPECT_EQ(failed.error(), "the disk is full");
}

TEST(ResultTest, AValueTakenFromATemporaryOutlivesIt) {
    // Bound to a reference or walked by a range-for, the value of a temporary result is its
    // own, not a reference into the result that is gone at the end of the statement.
    auto make = [] { return Result<std::string>(std::string(40, 'x')); };
    const std::string& bound = *make();
    EXPECT_EQ(bound, std::string(40, 'x'));
    std::size_t walked = 0;
    for (char c : *make()) walked += c == 'x' ? 1 : 0;
    EXPECT_EQ(walked, 40u);
    const std::unique_ptr<int> taken = *Result<std::unique_ptr<int>>(std::make_unique<int>(5));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 5);
}

}  // namespace
}  // namespace rangedrill
