#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace wenlo {

// A dictionary that the save file holds as two arrays of equal length, `keys` and `values`,
// where position i of both is one entry. Reading rejects arrays of different lengths and
// repeated keys, which makes the whole save unreadable rather than silently losing notes.
template <class K, class V>
class SerializableDictionary {
public:
    using Map = std::map<K, V>;

    bool ContainsKey(const K& key) const { return entries_.count(key) > 0; }
    // The value for `key`, or null when there is none.
    const V* TryGetValue(const K& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    V& operator[](const K& key) { return entries_[key]; }
    void Set(const K& key, V value) { entries_[key] = std::move(value); }
    bool Remove(const K& key) { return entries_.erase(key) > 0; }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

    typename Map::iterator begin() { return entries_.begin(); }
    typename Map::iterator end() { return entries_.end(); }
    typename Map::const_iterator begin() const { return entries_.begin(); }
    typename Map::const_iterator end() const { return entries_.end(); }

    const Map& Entries() const { return entries_; }
    Map& Entries() { return entries_; }

    bool operator==(const SerializableDictionary&) const = default;

private:
    Map entries_;
};

using SerializableIntStringDictionary = SerializableDictionary<int32_t, std::string>;

}  // namespace wenlo
