#pragma once
// Every integer from `from` to `to`, both included, counting up or down. The range can
// be walked any number of times.

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace Quorlo::Common::Extensions {

class IntRange {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int*;
        using reference = int;

        iterator() = default;
        iterator(int64_t current, int step) : current_(current), step_(step) {}
        int operator*() const { return static_cast<int>(current_); }
        iterator& operator++() {
            current_ += step_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return current_ == other.current_; }

    private:
        int64_t current_ = 0;  // wide, so the end one past INT_MAX or INT_MIN is representable
        int step_ = 1;
    };

    IntRange(int from, int to) : from_(from), to_(to), step_(from <= to ? 1 : -1) {}

    iterator begin() const { return iterator(from_, step_); }
    iterator end() const { return iterator(int64_t{to_} + step_, step_); }

private:
    int from_;
    int to_;
    int step_;
};

}  // namespace Quorlo::Common::Extensions
