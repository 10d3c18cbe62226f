#pragma once
// Fixed-capacity arrays with 1-based access a(i) (always bounds-checked) and 0-based a[k].

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace tavrin {

[[noreturn]] inline void index_fault(const char* what, long i, long n) {
  // A bad index is a programming fault, not a user error: stop loudly so tests find it.
  std::fprintf(stderr, "tavrin: internal error: %s index %ld outside 1..%ld\n", what, i, n);
  std::abort();
}

template <typename T, std::size_t N>
struct farray {
  std::array<T, N> v{};

  T& operator()(long i) {
    if (i < 1 || i > static_cast<long>(N)) index_fault("farray", i, static_cast<long>(N));
    return v[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(long i) const {
    if (i < 1 || i > static_cast<long>(N)) index_fault("farray", i, static_cast<long>(N));
    return v[static_cast<std::size_t>(i - 1)];
  }
  T& operator[](std::size_t k) { return v[k]; }
  const T& operator[](std::size_t k) const { return v[k]; }
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  static constexpr std::size_t size() { return N; }
  void fill(const T& x) { v.fill(x); }
};

// Column-major 1-based two-dimensional array (n1 x n2), as the event store's plane columns.
template <typename T, std::size_t N1, std::size_t N2>
struct farray2 {
  std::array<T, N1 * N2> v{};

  T& operator()(long i, long j) {
    if (i < 1 || i > static_cast<long>(N1)) index_fault("farray2 row", i, static_cast<long>(N1));
    if (j < 1 || j > static_cast<long>(N2)) index_fault("farray2 column", j, static_cast<long>(N2));
    return v[static_cast<std::size_t>(i - 1) + N1 * static_cast<std::size_t>(j - 1)];
  }
  const T& operator()(long i, long j) const { return const_cast<farray2&>(*this)(i, j); }
  // Start of column j (1-based), for routines that take one column as an array.
  T* column(long j) { return &(*this)(1, j); }
  const T* column(long j) const { return &(*this)(1, j); }
  T* data() { return v.data(); }
  void fill(const T& x) { v.fill(x); }
};

// A caller's array of n elements seen with the 1-based checked a(i) of farray: a module entry
// that receives the event store's columns (with their capacity) indexes them through it, so a
// bad index is caught where the array is used, not where it was passed.
template <typename T>
struct fspan {
  T* p = nullptr;
  long n = 0;

  fspan() = default;
  fspan(T* data, long count) : p(data), n(count) {}
  template <typename U, std::size_t N>
  fspan(farray<U, N>& a) : p(a.data()), n(static_cast<long>(N)) {}  // NOLINT: a whole array
  template <typename U, std::size_t N>
  fspan(const farray<U, N>& a) : p(a.data()), n(static_cast<long>(N)) {}  // NOLINT

  T& operator()(long i) const {
    if (i < 1 || i > n) index_fault("fspan", i, n);
    return p[i - 1];
  }
  long size() const { return n; }
  T* data() const { return p; }
};

}  // namespace tavrin
