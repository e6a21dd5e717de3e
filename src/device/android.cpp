/*
 * Stands in for the Android side with objects that answer method calls by name. The activity is a
 * tree of fixed answers describing a device without radios, and the gallery copies image files
 * into a folder. A gallery call returns its result at once and also reports to a named scene
 * object one frame later. Unknown classes and methods throw `std::invalid_argument`.
 */
#include "device/android.h"

#include "device/host.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Device {
namespace {

using Engine::Path;

[[noreturn]] void throwUnknown(const std::string& name) {
    throw std::invalid_argument("Android has no " + name);
}

/// An object whose answers never change. They are listed by method, followed by its arguments if they matter.
class FixedAnswers : public AndroidObject {
public:
    using Answers = std::map<std::string, AndroidValue>;

    explicit FixedAnswers(Answers answers) : _answers(std::move(answers)) {}

    AndroidValue call(const std::string& method, const std::vector<std::string>& arguments) override {
        // The entry with the first argument wins over the bare method name. "getSystemService"
        // with "wifi" finds its own entry, whereas "hasSystemFeature" with any feature falls back
        // to the one answer listed for the method.
        auto found = _answers.find(arguments.empty() ? method : method + ' ' + arguments[0]);
        if (found == _answers.end())
            found = _answers.find(method);
        if (found == _answers.end())
            throwUnknown(method);
        return found->second;
    }

private:
    Answers _answers;
};

AndroidObjectPtr answering(FixedAnswers::Answers answers) {
    return std::make_shared<FixedAnswers>(std::move(answers));
}

// The strings are taken by value because the routine outlives the call that started it. The
// receiver is looked up after the wait, so one that has gone by then is skipped.
Engine::Routine answerLater(std::string object, std::string method, std::string message) {
    co_await Engine::NextFrame{};
    if (Engine::SceneObject* receiver = Engine::World::find(object))
        receiver->call(method, message);
}

class Gallery : public AndroidObject {
public:
    explicit Gallery(Path folder) : _folder(std::move(folder)) {}

    AndroidValue call(const std::string& method, const std::vector<std::string>& arguments) override {
        if ((method != "SavePNG" && method != "SaveGIF") || arguments.size() != 4)
            throwUnknown(method);
        std::string answer;
        bool stored = false;
        try {
            // Only the last part of the requested name is used, so "a/b.png" is stored as "b.png".
            answer = store(arguments[0], Path(arguments[1]).filename());
            // Reached only if `store` did not throw, so a file system failure returns false and
            // sends the error text as the answer.
            stored = true;
        } catch (const std::filesystem::filesystem_error& failure) {
            answer = fmt::format("error: {}", failure.what());
            Engine::Log::error("Gallery " + answer);
        }
        if (!arguments[2].empty())
            runAside(answerLater(arguments[2], arguments[3], answer));
        return stored;
    }

private:
    Path store(const Path& source, const Path& name) const {
        Path target = _folder / name;
        // If photo.png is taken, photo-2.png is tried, then photo-3.png. Each try starts from the
        // original name, so the numbers do not pile up.
        for (int number = 2; exists(target); ++number)
            target =
                _folder / fmt::format("{}-{}{}", name.stem().string(), number, name.extension().string());
        Engine::Files::replace(target, Engine::Files::read(source));
        return target;
    }

    Path _folder;
};

} // namespace

AndroidObjectPtr AndroidBridge::create(const std::string& className) {
    if (className != kGalleryClass)
        throwUnknown(className);
    return std::make_shared<Gallery>(galleryFolder());
}

AndroidObjectPtr AndroidBridge::currentActivity() {
    // What Android reports where it has no address to give.
    const std::string noAddress = "02:00:00:00:00:00";
    const AndroidObjectPtr adapter = answering({{"getAddress", noAddress},
                                                {"isMultipleAdvertisementSupported", false},
                                                {"isOffloadedFilteringSupported", false},
                                                {"isOffloadedScanBatchingSupported", false}});
    // Callers walk down this tree, for example from the "wifi" service through "getConnectionInfo"
    // to "getMacAddress". A service other than the two listed throws, as there is no entry for the
    // bare method.
    return answering({{"getSystemService wifi",
                       answering({{"getConnectionInfo", answering({{"getMacAddress", noAddress}})}})},
                      {"getSystemService bluetooth", answering({{"getAdapter", adapter}})},
                      {"getPackageManager", answering({{"hasSystemFeature", false}})}});
}

Path AndroidBridge::galleryFolder() const {
    return _galleryFolder.empty() ? Engine::Application::dataFolder() / "gallery" : _galleryFolder;
}

} // namespace Device
