#pragma once

#include "tools/content/model/model.h"
#include "tools/content/model/solids.h"
#include "tools/content/recipe/interpreter.h"

namespace Content {

/// A creature's part in a play of a goods item, as a row of the motion table casts it.
struct Role {
    /// The goods item's model.
    std::string goods;
    int play = 1;
    /// 1 or 2.
    int seat = 1;

    bool operator==(const Role&) const = default;
};

/// For each creature's model, the role that each of its motion numbers stands for.
using Casting = std::map<std::string, std::map<int, Role>>;

/// The name of the state and trigger of a motion number.
std::string motionState(int number);

/// Makes a model from its recipe; `detail` 1 is for the game, and more makes it finer. Throws SourceError.
Model buildModel(const Cookbook& cookbook, const Casting& casting, const std::string& name, float detail = 1);

/// The commands of docs/recipes.md, at work on one model.
class Builder {
public:
    /// A creature that takes a role in the goods item being built, and gets a state for it.
    struct Rider {
        Model* creature;
        Role role;
        std::string state;
    };

    /// `depth` counts the models that this one is being placed in.
    Builder(const Cookbook& cookbook, const Casting& casting, float detail, int depth = 0);
    Model build(const std::string& name, std::optional<Rider> rider = {}) &&;

private:
    /// Where and how the solids of a block are made.
    struct Context {
        int node = 0;
        /// From the block's coordinates to its node's.
        glm::mat4 frame{1};
        float detail = 1;
        bool flat = false;
        std::string material = kToon;
        glm::vec2 uv{0};
    };

    /// One frame of a state: how far nodes are moved from their rest.
    struct Frame {
        explicit Frame(const Model& posed) : model(&posed) {}
        Pose pose(int node) const;
        /// From a node's coordinates to the root's.
        glm::mat4 toRoot(int node) const;

        const Model* model;
        std::map<int, Pose> moves;
        std::map<int, bool> shown;
        Json events = Json::array();
    };

    /// Takes `at`, `turn` and `size` from a call.
    static Pose takePose(Call& call);
    /// Runs `action` in the context that the call's named arguments describe.
    void within(Call& call, const std::function<void()>& action);
    void within(Context context, const std::function<void()>& action);

    // builder.cpp
    void teachNodes();
    void addNode(Call& call);
    void place(Call& call);
    // builder_extras.cpp
    void teachExtras();
    void fill(Json& object, Call& call);
    // builder_solids.cpp
    void teachSolids();
    void teachSolid(const std::string& name, std::function<Solid(Call&, const Solids&)> make);
    Solids solids() const;
    void add(const Solid& solid, const std::function<glm::vec4(glm::vec3)>& colourAt);
    // builder_decals.cpp
    void teachDecals();
    Solid::Point surfaceAt(glm::vec2 point) const;
    Solid patch(glm::vec2 centre, glm::vec2 radii, float bulge, const Solids& solids) const;
    // builder_motion.cpp
    void teachMotion();
    void addState(const std::string& name, Call& call, const Rider* rider);
    Frame& frame() const;
    static State record(State state, const std::vector<Frame>& frames);

    const Cookbook& _cookbook;
    const Casting& _casting;
    int _depth;
    Interpreter _interpreter;
    Model _model;
    Context _context;
    std::optional<Rider> _rider;
    /// The extras object that `items` adds to.
    Json* _extras = nullptr;
    /// What `move` and `show` act on; within `rider`, the creature's frame.
    Frame* _frame = nullptr;
    Frame* _ridersFrame = nullptr;
};

} // namespace Content
