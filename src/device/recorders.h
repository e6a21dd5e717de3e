#pragma once

#include "engine/core/callback.h"

#include <string>
#include <vector>

namespace Device {

/// The base of the clients that stand for outside services. They note their calls; nothing leaves the
/// machine.
class CallRecorder {
public:
    /// Each call's name, followed by its argument unless that is a key: "sendEvent registration".
    const std::vector<std::string>& calls() const { return _calls; }

protected:
    void record(std::string call) { _calls.push_back(std::move(call)); }

private:
    std::vector<std::string> _calls;
};

class PushClient : public CallRecorder {
public:
    void start(const std::string& applicationId) { record("start " + applicationId); }
    /// No notification reaches a desktop, so the handler is never called.
    void setOpenedHandler(const Engine::Callback<void()>& /*handler*/) { record("setOpenedHandler"); }
    void finishSetUp() { record("finishSetUp"); }
    void registerDevice() { record("registerDevice"); }
    void setSubscription(bool on) { record(on ? "setSubscription on" : "setSubscription off"); }
};

class AttributionClient : public CallRecorder {
public:
    void start(const std::string& advertiserId, const std::string& /*conversionKey*/) {
        record("start " + advertiserId);
    }
    void measureUsage() { record("measureUsage"); }
    void sendEvent(const std::string& name) { record("sendEvent " + name); }
};

class InterstitialClient : public CallRecorder {
public:
    void setKey(const std::string& /*key*/) { record("setKey"); }
    void initialize() { record("initialize"); }
    void loadRewarded() { record("loadRewarded"); }
};

} // namespace Device
