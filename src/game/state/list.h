// A list counted from 1, as wheel slots, module slots, panes and books are. Its bounds are checked.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace game {

// Wraps a vector and shifts each position by one, so position 1 is the vector's element 0. Access
// goes through at(), and position 0 becomes a huge unsigned index, so it throws std::out_of_range
// just as a position past size() does. Iterators and items() expose the vector itself, where
// indexes count from 0.
template <class T>
class List {
public:
    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    // Explicit, so that a vector indexed from 0 does not turn into a list unnoticed.
    explicit List(std::vector<T> items) : items_(std::move(items)) {}

    // The round brackets matter: with braces, a list of int filled with (3, 7) would hold 3 and 7
    // instead of three sevens.
    static List filled(int count, const T& value) { return List(std::vector<T>(count, value)); }

    T& operator[](int position) { return items_.at(position - 1); }
    const T& operator[](int position) const { return items_.at(position - 1); }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    void add(T item) { items_.push_back(std::move(item)); }
    void clear() { items_.clear(); }

    bool contains(const T& item) const { return positionOf(item).has_value(); }
    std::optional<int> positionOf(const T& item) const {
        // Finds the first of equal items. The added 1 makes the result fit operator[] directly.
        const auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end()) return std::nullopt;
        return static_cast<int>(found - items_.begin()) + 1;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

    bool operator==(const List&) const = default;

private:
    std::vector<T> items_;
};

}  // namespace game
