#pragma once

#include "signin/kit/proxy.h"

namespace KXCoreLite {

class StringList : public Proxy<"delete_StringList"> {
public:
    using Proxy::Proxy;
    StringList() : Proxy(Kit::call<"new_StringList__SWIG_0", void*>(), kOwned) {}

    int Count() const { return Kit::call<"StringList_size", int>(handle()); }
    Text Get(int index) const {
        return Kit::take(Kit::checked<"StringList_getitem", char*>(handle(), index));
    }
    void Set(int index, const Text& text) { Kit::checked<"StringList_setitem">(handle(), index, text); }
    void Add(const Text& text) { Kit::checked<"StringList_Add">(handle(), text); }
    void RemoveAt(int index) { Kit::checked<"StringList_RemoveAt">(handle(), index); }
    void Clear() { Kit::call<"StringList_Clear">(handle()); }
};

class StringStringMap : public Proxy<"delete_StringStringMap"> {
public:
    using Proxy::Proxy;
    StringStringMap() : Proxy(Kit::call<"new_StringStringMap__SWIG_0", void*>(), kOwned) {}

    int Count() const { return Kit::call<"StringStringMap_size", int>(handle()); }
    Text Get(const Text& key) const {
        return Kit::take(Kit::checked<"StringStringMap_getitem", char*>(handle(), key));
    }
    void Set(const Text& key, const Text& value) {
        Kit::checked<"StringStringMap_setitem">(handle(), key, value);
    }
    bool ContainsKey(const Text& key) const {
        return Kit::checked<"StringStringMap_ContainsKey", int>(handle(), key) != 0;
    }
    bool Remove(const Text& key) { return Kit::checked<"StringStringMap_Remove", int>(handle(), key) != 0; }
    void Clear() { Kit::call<"StringStringMap_Clear">(handle()); }
};

} // namespace KXCoreLite
