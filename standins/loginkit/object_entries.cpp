#include "standins/loginkit/boundary.h"

using namespace Standins::Kit;

namespace {

template <typename Object>
char* getText(void* address, Text Object::*member) {
    return with<Object>(address, [&](Object& object) { return copyOut(object.*member); });
}

template <typename Object>
const char* peekText(void* address, Text Object::*member) {
    return with<Object>(address,
                        [&](Object& object) { return object.*member ? (object.*member)->c_str() : nullptr; });
}

template <typename Object>
void setText(void* address, Text Object::*member, const char* value) {
    with<Object>(address, [&](Object& object) { object.*member = text(value); });
}

template <typename Object, typename Part>
void* getPart(void* address, Part Object::*member) {
    return with<Object>(address, [&](Object& object) { return &(object.*member); });
}

template <typename Object, typename Part>
void setPart(void* address, Part Object::*member, void* value) {
    with<Object>(address, [&](Object& object) { object.*member = as<Part>(value); });
}

template <typename Object>
void* assign(void* address, void* other) {
    return with<Object>(address, [&](Object& object) { return &(object = as<Object>(other)); });
}

template <typename Container>
int32_t sizeOf(void* address) {
    return with<Container>(address, [](Container& items) { return static_cast<int32_t>(items.size()); });
}

} // namespace

// One entry to a line reads as the table that this is.
// clang-format off

void* new_Error__SWIG_0() { return create<Error>(); }
void* new_Error__SWIG_1(void* other) { return clone<Error>(other); }
void delete_Error(void* error) { destroy<Error>(error); }
int32_t Error_getCode(void* error) { return with<Error>(error, [](Error& self) { return self.code; }); }
void Error_setCode(void* error, int32_t code) { with<Error>(error, [&](Error& self) { self.code = code; }); }
const char* Error_getMessage(void* error) { return peekText(error, &Error::message); }
void Error_setMessage(void* error, const char* message) { setText(error, &Error::message, message); }

void* new_LoginInfo__SWIG_0() { return create<LoginInfo>(); }
void* new_LoginInfo__SWIG_1(int32_t type, const char* id) {
    return guarded([&] { return create<LoginInfo>({type, text(id)}); });
}
void delete_LoginInfo(void* info) { destroy<LoginInfo>(info); }
void* LoginInfo_buildLoginInfo(int32_t type, const char* id) { return new_LoginInfo__SWIG_1(type, id); }
void* LoginInfo_buildGuestLoginInfo(const char* id) { return new_LoginInfo__SWIG_1(LoginInfo::kGuest, id); }
void* LoginInfo_buildVeskLoginInfo() { return create<LoginInfo>(); }
void LoginInfo_setGuestLogin(void* info, const char* id) {
    with<LoginInfo>(info, [&](LoginInfo& self) { self = {LoginInfo::kGuest, text(id)}; });
}
int32_t LoginInfo_getLoginType(void* info) {
    return with<LoginInfo>(info, [](LoginInfo& self) { return self.type; });
}

void* new_Message__SWIG_0() { return create<Message>(); }
void* new_Message__SWIG_1(void* other) { return clone<Message>(other); }
void delete_Message(void* message) { destroy<Message>(message); }
char* Message_getTemplateId(void* message) { return getText(message, &Message::templateId); }
void Message_setTemplateId(void* message, const char* id) { setText(message, &Message::templateId, id); }
void* Message_mainText(void* message) { return getPart(message, &Message::mainText); }
void* Message_getMainText(void* message) { return getPart(message, &Message::mainText); }
void Message_setMainText(void* message, void* map) { setPart(message, &Message::mainText, map); }
void* Message_subText(void* message) { return getPart(message, &Message::subText); }
void* Message_getSubText(void* message) { return getPart(message, &Message::subText); }
void Message_setSubText(void* message, void* map) { setPart(message, &Message::subText, map); }
void* Message_altText(void* message) { return getPart(message, &Message::altText); }
void* Message_getAltText(void* message) { return getPart(message, &Message::altText); }
void Message_setAltText(void* message, void* map) { setPart(message, &Message::altText, map); }
void* Message_linkText(void* message) { return getPart(message, &Message::linkText); }
void* Message_getLinkText(void* message) { return getPart(message, &Message::linkText); }
void Message_setLinkText(void* message, void* map) { setPart(message, &Message::linkText, map); }
void* Message_getILinkUriParams(void* message) { return getPart(message, &Message::iLinkUriParams); }
void Message_setILinkUriParams(void* message, void* map) { setPart(message, &Message::iLinkUriParams, map); }
void* Message_getALinkUriParams(void* message) { return getPart(message, &Message::aLinkUriParams); }
void Message_setALinkUriParams(void* message, void* map) { setPart(message, &Message::aLinkUriParams, map); }
void* Message_getLinkUriParams(void* message) { return getPart(message, &Message::linkUriParams); }
void Message_setLinkUriParams(void* message, void* map) { setPart(message, &Message::linkUriParams, map); }

void* new_User__SWIG_0() { return create<User>(); }
void* new_User__SWIG_1(void* other) { return clone<User>(other); }
void delete_User(void* user) { destroy<User>(user); }
void* User_CopyData(void* user, void* other) { return assign<User>(user, other); }
char* User_getUserId(void* user) { return getText(user, &User::id); }
void User_setUserId(void* user, const char* id) { setText(user, &User::id, id); }
char* User_getDisplayName(void* user) { return getText(user, &User::displayName); }
void User_setDisplayName(void* user, const char* name) { setText(user, &User::displayName, name); }
char* User_getPictureUrl(void* user) { return getText(user, &User::pictureUrl); }
void User_setPictureUrl(void* user, const char* url) { setText(user, &User::pictureUrl, url); }

void* new_UserProfile__SWIG_0() { return create<UserProfile>(); }
void* new_UserProfile__SWIG_1(void* other) { return clone<UserProfile>(other); }
void delete_UserProfile(void* profile) { destroy<UserProfile>(profile); }
void* UserProfile_SWIGUpcast(void* profile) { return static_cast<User*>(static_cast<UserProfile*>(profile)); }
void* UserProfile_CopyData(void* profile, void* other) { return assign<UserProfile>(profile, other); }
char* UserProfile_getStatusMessage(void* profile) { return getText(profile, &UserProfile::statusMessage); }
void UserProfile_setStatusMessage(void* profile, const char* message) {
    setText(profile, &UserProfile::statusMessage, message);
}

void* new_UserAuth__SWIG_0() { return create<UserAuth>(); }
void* new_UserAuth__SWIG_1(void* other) { return clone<UserAuth>(other); }
void* new_UserAuth__SWIG_2(const char* token, void* profile) {
    return guarded([&] { return create<UserAuth>({text(token), as<UserProfile>(profile)}); });
}
void delete_UserAuth(void* auth) { destroy<UserAuth>(auth); }
const char* UserAuth_getAccessToken(void* auth) { return peekText(auth, &UserAuth::accessToken); }
void UserAuth_setAccessToken(void* auth, const char* token) { setText(auth, &UserAuth::accessToken, token); }
void* UserAuth_getUserProfile(void* auth) { return getPart(auth, &UserAuth::profile); }
void* UserAuth_userProfile(void* auth) { return getPart(auth, &UserAuth::profile); }
void UserAuth_setUserProfile(void* auth, void* profile) { setPart(auth, &UserAuth::profile, profile); }

void* new_UserProfileList__SWIG_0() { return create<UserProfileList>(); }
void* new_UserProfileList__SWIG_1(void* other) { return clone<UserProfileList>(other); }
void delete_UserProfileList(void* list) { destroy<UserProfileList>(list); }
int32_t UserProfileList_size(void* list) { return sizeOf<UserProfileList>(list); }
void* UserProfileList_getitem(void* list, int32_t index) {
    return with<UserProfileList>(list, [&](UserProfileList& self) { return &self.at(index); });
}

void* new_StringList__SWIG_0() { return create<StringList>(); }
void delete_StringList(void* list) { destroy<StringList>(list); }
int32_t StringList_size(void* list) { return sizeOf<StringList>(list); }
void StringList_Clear(void* list) { with<StringList>(list, [](StringList& self) { self.clear(); }); }
void StringList_Add(void* list, const char* item) {
    with<StringList>(list, [&](StringList& self) { self.push_back(text(item)); });
}
char* StringList_getitem(void* list, int32_t index) {
    return with<StringList>(list, [&](StringList& self) { return copyOut(self.at(index)); });
}
void StringList_setitem(void* list, int32_t index, const char* item) {
    with<StringList>(list, [&](StringList& self) { self.at(index) = text(item); });
}
void StringList_RemoveAt(void* list, int32_t index) {
    with<StringList>(list, [&](StringList& self) { self.erase(self.begin() + (&self.at(index) - self.data())); });
}

void* new_StringStringMap__SWIG_0() { return create<StringMap>(); }
void delete_StringStringMap(void* map) { destroy<StringMap>(map); }
int32_t StringStringMap_size(void* map) { return sizeOf<StringMap>(map); }
void StringStringMap_Clear(void* map) { with<StringMap>(map, [](StringMap& self) { self.clear(); }); }
void StringStringMap_setitem(void* map, const char* key, const char* value) {
    with<StringMap>(map, [&](StringMap& self) { self.insert_or_assign(text(key), text(value)); });
}
char* StringStringMap_getitem(void* map, const char* key) {
    return with<StringMap>(map, [&](StringMap& self) { return copyOut(self.at(text(key))); });
}
int32_t StringStringMap_ContainsKey(void* map, const char* key) {
    return with<StringMap>(map, [&](StringMap& self) { return self.contains(text(key)); });
}
int32_t StringStringMap_Remove(void* map, const char* key) {
    return with<StringMap>(map, [&](StringMap& self) { return self.erase(text(key)) > 0; });
}

void* new_IsAuthValidListener() { return create<AuthListener>(); }
void delete_IsAuthValidListener(void* listener) { destroy<AuthListener>(listener); }
void IsAuthValidListener_director_connect(void* listener, KitListenerCallback callback, intptr_t context) {
    with<AuthListener>(listener, [&](AuthListener& self) { self = {callback, context}; });
}
void IsAuthValidListener_onIsAuthValidAsyncComplete(void*, int32_t, void*) {}
