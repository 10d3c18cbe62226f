#pragma once
// Fixed-length blank-padded texts, assigned like character variables: a longer value is cut,
// a shorter one padded with blanks. Texts are 8-bit bytes; only the blank counts as blank.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tavrin {

template <std::size_t N>
struct ftext {
  char c[N > 0 ? N : 1];

  // constexpr, so that a record of texts in static storage is blank from the program image:
  // nothing fills it at start-up (the event store's 60000-text columns use ftext_array).
  constexpr ftext() {
    for (std::size_t i = 0; i < N; ++i) c[i] = ' ';
  }
  ftext(std::string_view v) { assign(v); }  // NOLINT: assignment semantics of a text variable
  ftext& operator=(std::string_view v) {
    assign(v);
    return *this;
  }
  template <std::size_t M>
  ftext& operator=(const ftext<M>& o) {
    assign(o.view());
    return *this;
  }

  void assign(std::string_view v) {
    const std::size_t k = std::min(N, v.size());
    std::string tmp(v.substr(0, k));  // a text may be assigned a part of itself
    std::copy_n(tmp.data(), k, c);
    std::fill(c + k, c + N, ' ');
  }
  void clear() { std::fill_n(c, N, ' '); }

  static constexpr std::size_t size() { return N; }
  std::string_view view() const { return {c, N}; }
  std::span<char> span() { return {c, N}; }
  operator std::string_view() const { return view(); }  // NOLINT
  operator std::span<char>() { return span(); }         // NOLINT
  std::string str() const { return std::string(c, N); }

  // 1-based character access, as the texts are described
  char& operator()(std::size_t i) { return c[i - 1]; }
  char operator()(std::size_t i) const { return c[i - 1]; }

  bool operator==(std::string_view v) const { return view() == v; }
};

// Assigns v to a text of the caller's length (cut or blank-padded).
inline void text_assign(std::span<char> t, std::string_view v) {
  const std::size_t k = std::min(t.size(), v.size());
  std::string tmp(v.substr(0, k));
  std::copy_n(tmp.data(), k, t.data());
  std::fill(t.begin() + static_cast<std::ptrdiff_t>(k), t.end(), ' ');
}

}  // namespace tavrin
