#pragma once

#include <concepts>
#include <functional>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace Kavo::Common {

template <class T>
concept ILRUDictionaryValue = requires(const T& value) {
    { value.Size() } -> std::convertible_to<int>;
};

/// A cache that drops its least recently used values once their sizes add up to more than a maximum.
/// Every operation takes constant time for each value that it touches, on any thread.
template <class Key, ILRUDictionaryValue Value>
class LRUDictionary {
public:
    /// `dispose` gets each value that is evicted, removed or replaced. It runs under the lock, and may use
    /// the cache.
    explicit LRUDictionary(int maxCapacity, std::function<void(Value&)> dispose = {})
        : _maxCapacity(maxCapacity), _dispose(std::move(dispose)) {}

    int MaxCapacity() const { return _maxCapacity; }
    int Capacity() const {
        const std::lock_guard lock(_lock);
        return static_cast<int>(_capacity);
    }

    void Add(const Key& key, Value value) {
        const std::lock_guard lock(_lock);
        while (_dict.contains(key))
            Remove(key);
        const int size = value.Size();
        _dict.emplace(key, _queue.insert(_queue.end(), {key, std::move(value), size}));
        _capacity += size;
        while (_capacity > _maxCapacity && !_queue.empty())
            release(_queue.begin());
    }

    /// Counts as a use.
    std::optional<Value> GetValue(const Key& key) {
        const std::lock_guard lock(_lock);
        const auto found = _dict.find(key);
        if (found == _dict.end())
            return std::nullopt;
        _queue.splice(_queue.end(), _queue, found->second);
        return found->second->value;
    }

    void Remove(const Key& key) {
        const std::lock_guard lock(_lock);
        if (const auto found = _dict.find(key); found != _dict.end())
            release(found->second);
    }

    bool ContainsKey(const Key& key) const {
        const std::lock_guard lock(_lock);
        return _dict.contains(key);
    }

    /// The keys, least recently used first.
    void Dump() const {
        const std::lock_guard lock(_lock);
        for (const Entry& entry : _queue)
            std::cout << entry.key << '\n';
    }

private:
    struct Entry {
        Key key;
        Value value;
        /// As it was counted, should the value's own change.
        int size;
    };
    using Place = typename std::list<Entry>::iterator;

    void release(Place place) {
        Entry entry = std::move(*place);
        _dict.erase(entry.key);
        _queue.erase(place);
        _capacity -= entry.size;
        if (_dispose)
            _dispose(entry.value);
    }

    mutable std::recursive_mutex _lock;
    std::list<Entry> _queue;
    std::unordered_map<Key, Place> _dict;
    const int _maxCapacity;
    long long _capacity = 0;
    std::function<void(Value&)> _dispose;
};

} // namespace Kavo::Common
