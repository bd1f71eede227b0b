#pragma once
// MasterPartTable: one master list of parts, in which parts of exactly equal
// sizes are counted together and entries stay in the order in which their
// sizes first appeared. The equal entry is found through an index keyed by
// the exact 32-bit sizes, so merging a job costs time in proportion to its
// parts however many distinct sizes it has; the list has no size limit.

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace orbeny {

template <std::size_t SizeCount>
class MasterPartTable {
public:
    using Sizes = std::array<float, SizeCount>;
    struct Entry {
        float quantity = 0;
        Sizes sizes{};

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // MergeBySize: the quantity is added (a 32-bit sum) to the entry whose
    // sizes all equal the part's as 32-bit values, with no tolerance; without
    // one the part becomes the new last entry. The quantity is never compared:
    // a part of quantity 0 makes or meets an entry like any other.
    void MergeBySize(float quantity, const Sizes& sizes)
    {
        if (Entry* equal = Find(sizes))
            equal->quantity += quantity;
        else
            Append(quantity, sizes);
    }

    // Adds the quantity to the equal entry when there is one; otherwise the
    // part is left out of the list. Whether it was counted.
    bool AddToEqual(float quantity, const Sizes& sizes)
    {
        Entry* equal = Find(sizes);
        if (equal)
            equal->quantity += quantity;
        return equal != nullptr;
    }

    // A new last entry of quantity and sizes 0: the place that a seed cabinet
    // without a part of this list holds.
    void AppendEmpty() { Append(0, Sizes{}); }

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    using Key = std::array<std::uint32_t, SizeCount>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            std::uint64_t h = 0;
            for (std::uint32_t bits : key)
                h ^= bits + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
            return static_cast<std::size_t>(h);
        }
    };

    // Equal sizes have equal keys: 0 and -0 compare equal and share one key.
    // A NaN equals nothing, so sizes holding one have no key.
    static std::optional<Key> KeyOf(const Sizes& sizes)
    {
        Key key{};
        for (std::size_t i = 0; i < SizeCount; ++i) {
            if (std::isnan(sizes[i]))
                return std::nullopt;
            key[i] = sizes[i] == 0 ? 0u : std::bit_cast<std::uint32_t>(sizes[i]);
        }
        return key;
    }

    Entry* Find(const Sizes& sizes)
    {
        const auto key = KeyOf(sizes);
        if (!key)
            return nullptr;
        const auto it = index_.find(*key);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }

    void Append(float quantity, const Sizes& sizes)
    {
        entries_.push_back(Entry{quantity, sizes});
        // The first entry of some sizes stays the one that is found.
        if (const auto key = KeyOf(sizes))
            index_.emplace(*key, entries_.size() - 1);
    }

    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

}  // namespace orbeny
