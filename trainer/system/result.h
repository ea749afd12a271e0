#pragma once
// What an operation that can fail gives back: its value, or the text saying why it failed.
// `Status` is the same for an operation without a value. A failure is made with
// `failure("why")`; a result converts to true when it holds its value. Expected failures (a
// file that is not there, a notation with a bad character, a full disk) travel as results;
// exceptions are left for what no caller can handle (memory running out) and are caught only
// where a thread or the process ends.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace rangedrill {

// The failure of a result: converts to a failed Result<T> of any T.
struct Failure {
    std::string text;
};

inline Failure failure(std::string text) {
    return Failure{std::move(text)};
}

template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failed) : error_(std::move(failed.text)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value. Taking the value of a failure is the caller's fault: it throws
    // std::bad_optional_access, so it fails loudly instead of reading nothing.
    T& operator*() & { return value_.value(); }
    const T& operator*() const& { return value_.value(); }
    T operator*() && { return std::move(value_.value()); }  // by value: safe on a temporary
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }

    // The value, or `fallback` for a failure.
    T valueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    T valueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

    // Why it failed; empty for a result that holds its value.
    const std::string& error() const { return error_; }

  private:
    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failed) : failed_(true), error_(std::move(failed.text)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

  private:
    bool failed_ = false;
    std::string error_;
};

using Status = Result<void>;

}  // namespace rangedrill
