#pragma once

#include <cstdint>

// The flat entries of `libKXCoreLite.so`.
//
// Objects pass by address, flags and enumerations as 32-bit integers, text as NUL-terminated UTF-8 that the
// kit copies. A `char*` result is the caller's to `free`; a `const char*` result is the object's own; either
// is null for a text that was never set. A `new_` or `build` result is the caller's to delete; any other
// object result is borrowed. A null or out-of-range argument is reported through the argument callback.
// Result callbacks run on the kit's threads, several at a time; their objects last only for the call.

#pragma GCC visibility push(default)
extern "C" {

// Failures inside a call, reported on the calling thread before the call returns.
using KitFailureCallback = void (*)(const char* message);
using KitArgumentFailureCallback = void (*)(const char* message, const char* parameter);
/// Makes a text result. Without one the kit uses `strdup`.
using KitStringCallback = char* (*)(const char* text);

void SWIGRegisterExceptionCallbacks_KXCoreLite(KitFailureCallback callback);
void SWIGRegisterExceptionArgumentCallbacks_KXCoreLite(KitArgumentFailureCallback callback);
void SWIGRegisterStringCallback_KXCoreLite(KitStringCallback callback);

using KitRetryLoginCallback = void (*)(void* api);
/// `state`: 0 success, 1 failure, 2 cancel. A guest's success has no `auth`.
using KitLoginCallback = void (*)(void* api, int32_t state, void* auth, void* error);
using KitDoneCallback = void (*)(int32_t succeeded, void* error, intptr_t context);
using KitProfileCallback = void (*)(int32_t succeeded, void* profile, void* error, intptr_t context);
using KitUsersCallback = void (*)(int32_t succeeded, int32_t offset, int32_t limit, int32_t total,
                                  void* profileList, void* error, intptr_t context);
using KitListenerCallback = void (*)(int32_t valid, void* error, intptr_t context);

void* KXCoreLiteAPIFactory_createInstance();
void* KXCoreLiteAPIFactory_getInstance();
/// Waits for the calls under way; no callback runs after it.
void KXCoreLiteAPIFactory_destroyInstance();

void KXCoreLiteAPI_setOnRetryLogin(void* api, KitRetryLoginCallback callback);
void KXCoreLiteAPI_setOnLoginResult(void* api, KitLoginCallback callback);
/// 0 on success, 1 on failure.
int32_t KXCoreLiteAPI_initialize(void* api, const char* appId, int32_t logLevel, int32_t phase,
                                 int32_t timeoutSeconds);
char* KXCoreLiteAPI_getApplicationId(void* api);
void KXCoreLiteAPI_enableCrashReport(void* api);
/// Between the two, calls wait and are not answered.
void KXCoreLiteAPI_pause(void* api);
void KXCoreLiteAPI_resume(void* api);
void KXCoreLiteAPI_login(void* api, void* loginInfo);
void KXCoreLiteAPI_deleteAuthInfo(void* api);
void KXCoreLiteAPI_isAuthValid__SWIG_0(void* api, KitDoneCallback callback, intptr_t context);
void KXCoreLiteAPI_isAuthValid__SWIG_1(void* api, void* listener);
void KXCoreLiteAPI_sendMessage(void* api, void* userIds, void* message, KitDoneCallback callback,
                               intptr_t context);
void KXCoreLiteAPI_getUserProfile(void* api, KitProfileCallback callback, intptr_t context);
void KXCoreLiteAPI_getUserFriends(void* api, int32_t offset, int32_t limit, KitUsersCallback callback,
                                  intptr_t context);
void KXCoreLiteAPI_getGameFriends(void* api, int32_t offset, int32_t limit, KitUsersCallback callback,
                                  intptr_t context);
void KXCoreLiteAPI_getNonGameFriends(void* api, KitUsersCallback callback, intptr_t context);
void KXCoreLiteAPI_getProfiles(void* api, void* userIds, KitUsersCallback callback, intptr_t context);

void* new_IsAuthValidListener();
void delete_IsAuthValidListener(void* listener);
/// The kit calls `callback` with `context` in place of the listener's own completion, which does nothing.
void IsAuthValidListener_director_connect(void* listener, KitListenerCallback callback, intptr_t context);
void IsAuthValidListener_onIsAuthValidAsyncComplete(void* listener, int32_t valid, void* error);

void* new_Error__SWIG_0();
void* new_Error__SWIG_1(void* other);
void delete_Error(void* error);
int32_t Error_getCode(void* error);
void Error_setCode(void* error, int32_t code);
const char* Error_getMessage(void* error);
void Error_setMessage(void* error, const char* message);

void* new_LoginInfo__SWIG_0();
void* new_LoginInfo__SWIG_1(int32_t type, const char* loginId);
void delete_LoginInfo(void* info);
void* LoginInfo_buildLoginInfo(int32_t type, const char* loginId);
void* LoginInfo_buildGuestLoginInfo(const char* loginId);
void* LoginInfo_buildVeskLoginInfo();
void LoginInfo_setGuestLogin(void* info, const char* loginId);
int32_t LoginInfo_getLoginType(void* info);

void* new_Message__SWIG_0();
void* new_Message__SWIG_1(void* other);
void delete_Message(void* message);
char* Message_getTemplateId(void* message);
void Message_setTemplateId(void* message, const char* id);
void* Message_mainText(void* message);
void* Message_getMainText(void* message);
void Message_setMainText(void* message, void* map);
void* Message_subText(void* message);
void* Message_getSubText(void* message);
void Message_setSubText(void* message, void* map);
void* Message_altText(void* message);
void* Message_getAltText(void* message);
void Message_setAltText(void* message, void* map);
void* Message_linkText(void* message);
void* Message_getLinkText(void* message);
void Message_setLinkText(void* message, void* map);
void* Message_getILinkUriParams(void* message);
void Message_setILinkUriParams(void* message, void* map);
void* Message_getALinkUriParams(void* message);
void Message_setALinkUriParams(void* message, void* map);
void* Message_getLinkUriParams(void* message);
void Message_setLinkUriParams(void* message, void* map);

void* new_User__SWIG_0();
void* new_User__SWIG_1(void* other);
void delete_User(void* user);
void* User_CopyData(void* user, void* other);
char* User_getUserId(void* user);
void User_setUserId(void* user, const char* id);
char* User_getDisplayName(void* user);
void User_setDisplayName(void* user, const char* name);
char* User_getPictureUrl(void* user);
void User_setPictureUrl(void* user, const char* url);

void* new_UserProfile__SWIG_0();
void* new_UserProfile__SWIG_1(void* other);
void delete_UserProfile(void* profile);
/// The address to give the `User_` entries.
void* UserProfile_SWIGUpcast(void* profile);
void* UserProfile_CopyData(void* profile, void* other);
char* UserProfile_getStatusMessage(void* profile);
void UserProfile_setStatusMessage(void* profile, const char* message);

void* new_UserAuth__SWIG_0();
void* new_UserAuth__SWIG_1(void* other);
void* new_UserAuth__SWIG_2(const char* accessToken, void* profile);
void delete_UserAuth(void* auth);
const char* UserAuth_getAccessToken(void* auth);
void UserAuth_setAccessToken(void* auth, const char* token);
void* UserAuth_getUserProfile(void* auth);
void* UserAuth_userProfile(void* auth);
void UserAuth_setUserProfile(void* auth, void* profile);

void* new_UserProfileList__SWIG_0();
void* new_UserProfileList__SWIG_1(void* other);
void delete_UserProfileList(void* list);
int32_t UserProfileList_size(void* list);
void* UserProfileList_getitem(void* list, int32_t index);

void* new_StringList__SWIG_0();
void delete_StringList(void* list);
void StringList_Add(void* list, const char* text);
void StringList_Clear(void* list);
int32_t StringList_size(void* list);
char* StringList_getitem(void* list, int32_t index);
void StringList_setitem(void* list, int32_t index, const char* text);
void StringList_RemoveAt(void* list, int32_t index);

void* new_StringStringMap__SWIG_0();
void delete_StringStringMap(void* map);
void StringStringMap_setitem(void* map, const char* key, const char* value);
char* StringStringMap_getitem(void* map, const char* key);
int32_t StringStringMap_ContainsKey(void* map, const char* key);
int32_t StringStringMap_Remove(void* map, const char* key);
void StringStringMap_Clear(void* map);
int32_t StringStringMap_size(void* map);

/// Tells the kit where the platform is, which certificates to trust (the system's when `caFile` is null or
/// empty) and where to keep this device's id and authorisation. Without it only guests can log in.
void KXCoreLite_configure(const char* platformUrl, const char* caFile, const char* folder);

// Controls for tests.

/// The next `initialize`, login, check, query or message fails with this error code. A login reports 12 as
/// a cancel; with 0 it reports a failure that carries no error.
void KXCoreLite_failNext(int32_t code);
/// The next `initialize`, login, check, query or message fails inside the call: the failure callback hears
/// of it before the call returns, and nothing is started.
void KXCoreLite_failNextCall();
/// The player cancels the next login; the result carries error 12 only when `withError` is set.
void KXCoreLite_cancelNextLogin(int32_t withError);
/// The stored authorisation expires: checks fail with error 21 until the next login.
void KXCoreLite_expireAuthorisation();
/// How many objects callers have made and not yet deleted.
int32_t KXCoreLite_liveObjects();
}
#pragma GCC visibility pop
