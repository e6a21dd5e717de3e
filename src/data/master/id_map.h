#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// A table by id that is walked in the order in which its ids were first set, as (id, value) pairs.
template <class T>
class IdMap {
public:
    void set(int id, T value) {
        const auto [place, isNew] = _places.try_emplace(id, _entries.size());
        if (isNew)
            _entries.emplace_back(id, std::move(value));
        else
            _entries[place->second].second = std::move(value);
    }

    /// Null when there is no such id.
    const T* find(int id) const {
        const auto place = _places.find(id);
        return place != _places.end() ? &_entries[place->second].second : nullptr;
    }

    /// Throws when there is no such id.
    const T& at(int id) const {
        if (const T* value = find(id))
            return *value;
        throw std::out_of_range("No entry has the id " + std::to_string(id));
    }

    bool contains(int id) const { return _places.contains(id); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<int, T>> _entries;
    std::unordered_map<int, std::size_t> _places;
};
