#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace hv {

// Outcome of a platform call: the seam between the core and the window toolkit
// reports failures as values, so handlers can decide to ignore them.
class Status {
 public:
  static Status success() { return Status{}; }
  static Status failure(std::string message) { return Status{std::move(message)}; }

  [[nodiscard]] bool ok() const { return !error_.has_value(); }
  [[nodiscard]] const std::string& message() const {
    static const std::string none;
    return error_ ? *error_ : none;
  }

 private:
  Status() = default;
  explicit Status(std::string message) : error_(std::move(message)) {}
  std::optional<std::string> error_;
};

// A value or the text of the error that prevented it.
template <typename T> class Result {
 public:
  // Implicit, so that a function answering a Result returns its value as it is.
  Result(T value) : state_(std::move(value)) {}
  static Result failure(std::string message) { return Result{Error{std::move(message)}}; }

  [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
  T& value() { return std::get<T>(state_); }
  [[nodiscard]] const std::string& message() const { return std::get<Error>(state_).message; }

 private:
  struct Error {
    std::string message;
  };
  explicit Result(Error error) : state_(std::move(error)) {}
  std::variant<T, Error> state_;
};

} // namespace hv
