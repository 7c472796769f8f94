/*
 * Stores pattern values in two parallel arrays, probed linearly from a hash of the key. Set grows
 * the table so it is at most half full, so slot always meets an empty cell and every probe ends.
 * Entries loaded as LearnedValue are turned from hundredths into points.
 */
#include "ai/valuetable.h"

namespace quintara::ai {

ValueTable::ValueTable(std::span<const LearnedValue> values)
{
    for (const LearnedValue& v : values)
        set(v.key, static_cast<float>(v.hundredths) / 100.0f);
}

std::size_t ValueTable::slot(std::uint32_t key) const
{
    // Fibonacci hashing: the top bits of the product spread neighbouring keys apart.
    std::size_t i = static_cast<std::size_t>((key * 2654435769u) >> shift_);
    const std::size_t mask = keys_.size() - 1;
    while (keys_[i] != kEmpty && keys_[i] != key)
        i = (i + 1) & mask;
    return i;
}

void ValueTable::grow()
{
    std::vector<std::uint32_t> oldKeys = std::move(keys_);
    std::vector<float> oldValues = std::move(values_);
    // Capacity starts at 1024 and doubles; shift_ ends as 32 minus log2 of the capacity (22 for
    // 1024), so the top bits of the 32-bit product index the table.
    const std::size_t capacity = oldKeys.empty() ? 1024 : oldKeys.size() * 2;
    keys_.assign(capacity, kEmpty);
    values_.assign(capacity, 0.0f);
    shift_ = 32;
    for (std::size_t c = capacity; c > 1; c >>= 1)
        --shift_;
    // Re-inserting through set recounts size_; it cannot grow again, since the old entries fill at
    // most a quarter of the new table.
    size_ = 0;
    for (std::size_t i = 0; i < oldKeys.size(); ++i)
        if (oldKeys[i] != kEmpty)
            set(oldKeys[i], oldValues[i]);
}

void ValueTable::set(std::uint32_t key, float value)
{
    if ((size_ + 1) * 2 > keys_.size())
        grow();
    const std::size_t i = slot(key);
    if (keys_[i] == kEmpty) {
        keys_[i] = key;
        ++size_;
    }
    values_[i] = value;
}

bool ValueTable::find(std::uint32_t key, float& value) const
{
    if (keys_.empty())
        return false;
    const std::size_t i = slot(key);
    if (keys_[i] == kEmpty)
        return false;
    value = values_[i];
    return true;
}

float ValueTable::value(const LinePattern& p, Stage stage) const
{
    float v = 0.0f;
    if (find(fineKey(p, stage), v) || find(coarseKey(p, stage), v))
        return v;
    return 0.0f;
}

} // namespace quintara::ai
