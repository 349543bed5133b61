#pragma once

#include <map>
#include <vector>

#include "track/script/level_context.h"

namespace tolvo::track {

class ObjectTriggers;
class ScriptRun;

/// Runs the behaviour scripts of a level's objects for one run; docs/scripts.md describes them. The host keeps it
/// as `Owned<CustomClassParser>` and lets it go when the run ends, before the context.
///
/// That removes what the actions made (joints, figures, weather) and cancels every timer and tween of the context.
/// The objects stay as the actions left them: moved, scaled, faded, tinted, hidden, perhaps without their body.
class CustomClassParser : public Owner {
public:
    explicit CustomClassParser(LevelContext& ctx);

    /// Parses the scripts of those objects that are a `level_doc::LevelObject`, runs their "onLoad" actions, and
    /// from then on fires their triggers. Call it once, when the objects have their bodies and the context's car
    /// counts its contacts. Throws for a bad script.
    void registerObjects(const std::vector<Handle<DisplayObject>>& objects);

private:
    void addCarCollisionTrigger();

    ScriptRun& run_;
    std::map<const DisplayObject*, Handle<ObjectTriggers>> triggers_;
};

}  // namespace tolvo::track
