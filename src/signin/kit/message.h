#pragma once

#include "signin/kit/containers.h"

namespace KXCoreLite {

/// A message to friends: a template and the texts that fill it. The maps it hands out are borrowed.
class Message : public Proxy<"delete_Message"> {
public:
    using Proxy::Proxy;
    Message() : Proxy(Kit::call<"new_Message__SWIG_0", void*>(), kOwned) {}
    Message(const Message& rhs) : Proxy(Kit::checked<"new_Message__SWIG_1", void*>(rhs.handle()), kOwned) {}

    Text getTemplateId() const { return Kit::take(Kit::call<"Message_getTemplateId", char*>(handle())); }
    void setTemplateId(const Text& value) { Kit::checked<"Message_setTemplateId">(handle(), value); }

    StringStringMap mainText() const { return map<"Message_mainText">(); }
    StringStringMap getMainText() const { return map<"Message_getMainText">(); }
    void setMainText(const StringStringMap& value) { setMap<"Message_setMainText">(value); }

    StringStringMap subText() const { return map<"Message_subText">(); }
    StringStringMap getSubText() const { return map<"Message_getSubText">(); }
    void setSubText(const StringStringMap& value) { setMap<"Message_setSubText">(value); }

    StringStringMap altText() const { return map<"Message_altText">(); }
    StringStringMap getAltText() const { return map<"Message_getAltText">(); }
    void setAltText(const StringStringMap& value) { setMap<"Message_setAltText">(value); }

    StringStringMap linkText() const { return map<"Message_linkText">(); }
    StringStringMap getLinkText() const { return map<"Message_getLinkText">(); }
    void setLinkText(const StringStringMap& value) { setMap<"Message_setLinkText">(value); }

    StringStringMap getILinkUriParams() const { return map<"Message_getILinkUriParams">(); }
    void setILinkUriParams(const StringStringMap& value) { setMap<"Message_setILinkUriParams">(value); }
    StringStringMap getALinkUriParams() const { return map<"Message_getALinkUriParams">(); }
    void setALinkUriParams(const StringStringMap& value) { setMap<"Message_setALinkUriParams">(value); }
    StringStringMap getLinkUriParams() const { return map<"Message_getLinkUriParams">(); }
    void setLinkUriParams(const StringStringMap& value) { setMap<"Message_setLinkUriParams">(value); }

private:
    template <EntryName Name>
    StringStringMap map() const {
        return {Kit::call<Name, void*>(handle()), kBorrowed};
    }

    template <EntryName Name>
    void setMap(const StringStringMap& value) {
        Kit::checked<Name>(handle(), value.handle());
    }
};

} // namespace KXCoreLite
