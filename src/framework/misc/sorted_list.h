#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace Halvane {

/// Where `value` goes among ascending `items`: before the first equal one that a halving search meets. That
/// is neither always first nor always last among equals, and the order of input handlers depends on it.
template <class Item, class Less>
size_t InsertionPoint(const std::vector<Item>& items, const Item& value, Less less) {
    size_t low = 0;
    for (size_t high = items.size(); low < high;) {
        const size_t probe = low + (high - 1 - low) / 2;
        if (less(items[probe], value)) {
            low = probe + 1;
        } else if (less(value, items[probe])) {
            high = probe;
        } else {
            return probe;
        }
    }
    return low;
}

/// Items in ascending order of a separate sort value. An item may be in it more than once.
template <class TKey, class TSortValue = int>
class CustomSortedList {
public:
    static constexpr int InvalidIndex = -1;

    /// Walks by position, so the list may change meanwhile: removing an item that was passed skips the next
    /// one, and inserting before the present one repeats it.
    struct KeysEnumerator {
        TKey operator*() const { return sortedList->items[index].item; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= sortedList->Count(); }

        const CustomSortedList* sortedList;
        int index = 0;
    };

    KeysEnumerator begin() const { return {this}; }
    std::default_sentinel_t end() const { return {}; }
    void ForEach(auto&& action) const {
        for (TKey item : *this) action(item);
    }

    int Count() const { return static_cast<int>(items.size()); }

    void Add(TKey item, TSortValue sortValue) {
        Pair pair{std::move(item), std::move(sortValue)};
        const auto less = [](const Pair& a, const Pair& b) { return a.sortValue < b.sortValue; };
        const size_t place = InsertionPoint(items, pair, less);
        items.insert(items.begin() + place, std::move(pair));
    }

    /// Removes the first that equals `item`; false when there is none.
    bool RemoveItem(const TKey& item) {
        const int index = FindIndex(item);
        if (index != InvalidIndex) items.erase(items.begin() + index);
        return index != InvalidIndex;
    }

    void Clear() { items.clear(); }

    int FindIndex(const TKey& item) const {
        const auto found = std::ranges::find(items, item, &Pair::item);
        return found == items.end() ? InvalidIndex : static_cast<int>(found - items.begin());
    }

    bool Contains(const TKey& item) const { return FindIndex(item) != InvalidIndex; }
    bool ContainsKey(const TKey& key) const { return Contains(key); }
    bool ContainsValue(const TSortValue& sortValue) const {
        return std::ranges::find(items, sortValue, &Pair::sortValue) != items.end();
    }

private:
    struct Pair {
        TKey item;
        TSortValue sortValue;
    };

    std::vector<Pair> items;
};

/// Items in the order of a comparer, which says whether its first argument comes before its second.
template <class TItem, class TComparer = std::less<TItem>>
class SimpleSortedList {
public:
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    int Count() const { return static_cast<int>(items.size()); }
    const TItem& operator[](int index) const { return items.at(index); }

    void Add(TItem item) {
        const size_t place = InsertionPoint(items, item, comparer);
        items.insert(items.begin() + place, std::move(item));
    }

    /// Removes the first that equals `item`; false when there is none.
    bool RemoveItem(const TItem& item) {
        const auto found = std::ranges::find(items, item);
        if (found == items.end()) return false;
        items.erase(found);
        return true;
    }

    void Clear() { items.clear(); }

private:
    TComparer comparer;
    std::vector<TItem> items;
};

}  // namespace Halvane
