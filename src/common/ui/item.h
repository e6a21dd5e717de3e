#pragma once

#include "engine/scene/component.h"

#include <any>

namespace Quilldeck::Scroller {

/// A list of row records of any one type. Copies share the records.
class Rows {
public:
    Rows() = default;
    /// Shows later changes to the records too, each time a row is filled.
    template <class Record>
    Rows(std::shared_ptr<std::vector<Record>> records)
        : _size([records] { return records->size(); }),
          _at([records](std::size_t index) { return std::any(records->at(index)); }) {}
    template <class Record>
    Rows(std::vector<Record> records) : Rows(std::make_shared<std::vector<Record>>(std::move(records))) {}

    int size() const { return _size ? static_cast<int>(_size()) : 0; }
    /// A copy of the record.
    std::any at(int index) const { return _at(static_cast<std::size_t>(index)); }

private:
    std::function<std::size_t()> _size;
    std::function<std::any(std::size_t)> _at;
};

namespace Common {

/// The base of a list's row views.
class Item : public Engine::Component {
public:
    /// Shows row number `count`, whose record is `std::any_cast<const Record&>(item_data)` during this call.
    virtual void UpdateItem(int /*count*/, const std::any& /*item_data*/) {}
};

} // namespace Common
} // namespace Quilldeck::Scroller
