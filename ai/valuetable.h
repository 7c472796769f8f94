#pragma once

// Learned worth of a line by its pattern: the points a line with that pattern ended with on
// average in self-play. A flat open-addressing map, since the search looks values up hundreds
// of thousands of times per decision.

#include "ai/linekey.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quintara::ai {

// One entry as the table is written out: a pattern's key and its worth in hundredths of a point.
struct LearnedValue
{
    std::uint32_t key;
    std::int16_t hundredths;
};

class ValueTable
{
public:
    ValueTable() = default;
    explicit ValueTable(std::span<const LearnedValue> values);

    void set(std::uint32_t key, float value);
    // False when the key is not in the table.
    bool find(std::uint32_t key, float& value) const;
    std::size_t size() const { return size_; }

    // The fine key's value, else the coarse key's, else nothing known: 0.
    float value(const LinePattern& p, Stage stage) const;

    // Every entry, for writing the table out.
    template <typename F> void forEach(F f) const
    {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] != kEmpty)
                f(keys_[i], values_[i]);
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    std::size_t slot(std::uint32_t key) const;
    void grow();

    std::vector<std::uint32_t> keys_;
    std::vector<float> values_;
    std::size_t size_ = 0;
    unsigned shift_ = 32;
};

} // namespace quintara::ai
