/*
 * Uploads a picture and posts photos or lottery wins to the timeline. The upload goes to another
 * server by a web request of its own, without `perform`, so it offers no retry and sets
 * `isApiError` itself. The object id it receives is stored as "VeskOBSOID". Both kinds of post
 * share `post` and differ in their type and one field.
 */
#include "common/utils/debug.h"
#include "data/account_state.h"
#include "data/calls/server_call.h"
#include "data/net/wire_json.h"
#include "device/base64.h"
#include "engine/net/web_request.h"

namespace Kavo::Pomu::App {

using Engine::Routine;

namespace {

// The HTTP status "Created"; any other, even 200, counts as a failed upload.
constexpr int kCreated = 201;

Routine post(int type, const Field& subject) {
    const auto store = [](Answer& answer) {
        answer.keepIfGiven("timeline", "Timeline");
        answer.keepNumber("new_present_box", "newPresentBox");
    };
    return perform({Const::TIMELINE_API, {tokenField(), {"timeline_type", type}, subject}, store});
}

// The parameters travel as JSON in base64 within one header, so quotes or other special characters
// in the file name cannot break the header.
Engine::HttpHeaders uploadHeaders(const std::string& fileName) {
    const Engine::Json parameters{{"ver", "2.0"}, {"type", "image"}, {"name", fileName}};
    return {{"Content-Type", "image/png"},
            {Const::HEADER_VESK_X_VESKGAME_APPID, Const::VESK_APP_ID},
            {Const::HEADER_VESK_X_VESKGAME_TOKEN_TYPE, "0"},
            {Const::HEADER_VESK_X_VESKGAME_USER_TOKEN, Common::AccountState::AccessToken().value_or("")},
            {Const::HEADER_VESK_X_OBS_PARAM, Device::toBase64(Kavo::Common::Net::toWireJson(parameters))}};
}

} // namespace

Routine PomuData::CallVeskOBSApi(std::string fileName, Engine::Bytes bytes) {
    isApiError = false;
    const Engine::WebRequest upload(Const::OBS_UPLOAD_URL, {.body = std::string(Engine::asText(bytes)),
                                                            .headers = uploadHeaders(fileName)});
    co_await upload;
    Debug::Log(upload.ok() ? "Form upload complete!" : upload.error());
    Debug::Log(fmt::format("Status Code: {}", upload.status()));

    const auto objectId = Engine::findHeader(upload.response().headers, "x-obs-oid");
    // Both the status and the object id are needed, as a picture without an id could not be named
    // later. On failure the id stored before stays.
    isApiError = upload.status() != kCreated || !objectId;
    if (!isApiError)
        Kavo::Common::Data::SetStatic("VeskOBSOID", *objectId);
}

Routine PomuData::CallTimeLinePhotoApi(const Text& oid) {
    return post(Const::TIMELINE_TEMPLATE_PHOTO, {"oid", oid});
}

Routine PomuData::CallTimeLineGachaApi(int prop_id) {
    return post(Const::TIMELINE_TEMPLATE_GACHA, {"prop_id", prop_id});
}

} // namespace Kavo::Pomu::App
