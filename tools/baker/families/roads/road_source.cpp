/*
 * Turns the text of a road into a level. makeRoad has the ground and road lines laid out as a
 * plan, fills in the earth, and then lets RoadFurnisher walk through the lines in order to set
 * marks, wires, water, joints and things. The furnisher remembers where the latest road line
 * began, so the order of the lines decides where things stand. It also notes the boxes of things
 * and pools in the document, which the dressing needs, so dressing comes last.
 */
#include <algorithm>

#include "course_game/road_format.h"
#include "tools/baker/families/roads/flipbooks.h"
#include "tools/baker/families/roads/road_document.h"
#include "track/level/piece_names.h"

namespace tolvo::baker {
namespace {

using namespace level_doc;
using Depth = RoadDocument::Depth;

/// A wire or a wall reaches higher than a car can jump.
constexpr Size kWireSize{20, 8000};
/// From the road's ends: the wires that end a mood, and those that begin it. No car touches both.
constexpr double kOuterWire = 100;
constexpr double kInnerWire = 800;
/// How far the water's tiles stand above the surface that they show.
constexpr double kWaterCrest = 36;
constexpr double kDefaultPathSeconds = 6;
/// Small scenery fits under a thing that is this far above the road.
constexpr double kHeadroom = 150;

bool isAnyOf(const std::string& word, std::initializer_list<std::string_view> words) {
    return std::ranges::count(words, word) > 0;
}

bool laysRoad(const Line& line) {
    return isAnyOf(line.keyword(), {"road", "up", "down", "over"});
}

bool dresses(const Line& line) {
    return isAnyOf(line.keyword(), {"backdrop", "strew", "bury"});
}

bool hasFlag(const Line& line, std::string_view flag) {
    // The search skips the keyword, so a thing's own name is not taken for a flag.
    return std::find(line.words.begin() + 1, line.words.end(), flag) != line.words.end();
}

// A sprite that already has a class keeps it. A second script for the same trigger replaces the
// first.
void setScript(SpriteInfo& sprite, const std::string& trigger, const std::string& script) {
    if (!sprite.customClass) sprite.customClass = {.className = "Default"};
    sprite.customClass->properties[trigger] = script;
}

PhysicsInfo boxBody(Size size, bool isSensor) {
    return {.fixtures = {{.material = {.friction = 0, .isSensor = isSensor}, .size = size}}};
}

/// Curves that pass smoothly through the points.
std::vector<CurveInfo> curvesThrough(const std::vector<Vec2>& points) {
    // A control point lies a sixth of the distance between the two neighbours away from its point;
    // at either end, the point itself stands in for the neighbour it lacks. For points at x 0, 60
    // and 180 the tangents are 10, 30 and 20, so the first curve has its controls at 10 and 30.
    // Neighbouring curves share a tangent, which keeps the joins smooth.
    const auto tangent = [&points](std::size_t at) {
        return (points[std::min(at + 1, points.size() - 1)] - points[at == 0 ? 0 : at - 1]) / 6;
    };
    std::vector<CurveInfo> curves;
    for (std::size_t at = 0; at + 1 < points.size(); ++at) {
        curves.push_back({points[at], points[at] + tangent(at), points[at + 1] - tangent(at + 1), points[at + 1]});
    }
    return curves;
}

/// Sets all that a source names on a road that has been laid.
class RoadFurnisher {
public:
    RoadFurnisher(Content& content, RoadDocument& road)
        : content_(content), road_(road), list_(content.lines(kRoadThings)), flipbooks_(Flipbook::all(content)) {}

    void addBlocks() {
        for (const PlacedPiece& block : road_.plan.pieces) {
            SpriteInfo& sprite = road_.add(Depth::Road, *block.piece, block.box);
            sprite.texture.flipX = block.flipX;
            sprite.texture.tag = course_game::kGroundTag;
            sprite.physics = physicsOf(content_, *block.piece);
        }
    }

    /// Places count from where the latest line of road began.
    void read(const Line& line) {
        // Lines before the first road line count from the road's start, since from_ begins at 0.
        const std::string& keyword = line.keyword();
        if (laysRoad(line)) {
            // The plan was laid from these same lines, and the search relies on each road line
            // having a stretch there. If a line laid several, the first one counts.
            const auto isLaidHere = [&line](const Stretch& stretch) { return stretch.place.line == line.line; };
            from_ = std::ranges::find_if(road_.lane().stretches, isLaidHere)->left();
        } else if (keyword == "mood") {
            addMoods(line);
        } else if (keyword == "mark") {
            road_.addMark(line, from_ + line.number(2)).texture.tag = tagOf(line, line.word(1));
        } else if (keyword == "wall") {
            road_.addMark(line, from_ + line.number(1)).physics = boxBody(kWireSize, false);
        } else if (keyword == "wire") {
            addWire(line, from_ + line.number(1), "onRoleCollied", line.word(2));
        } else if (keyword == "water") {
            addWater(line);
        } else if (keyword == "joint") {
            // The ends are looked up at once, so a joint line must stand below the lines of the
            // things it names.
            addJoint(line);
        } else if (keyword != "ground" && !dresses(line)) {
            // Whatever is no other keyword is taken for the name of a thing.
            addThings(withHabit(line));
        }
    }

private:
    static int tagOf(const Line& line, const std::string& word) {
        line.require(isAnyOf(word, {"car", "goal", "balloon"}), "a tag is car, goal or balloon");
        // The check above leaves just three words, so the last case can only be a balloon.
        return word == "car" ? course_game::kCarTag : word == "goal" ? course_game::kGoalTag : course_game::kBalloonTag;
    }

    const Line* listed(std::string_view keyword, const std::string& name) const {
        const auto found = std::ranges::find_if(
            list_, [&](const Line& entry) { return entry.keyword() == keyword && entry.word(1) == name; });
        return found == list_.end() ? nullptr : &*found;
    }

    /// The line with the flags and options that its thing has by habit. Its own options win.
    Line withHabit(Line line) const {
        if (const Line* habit = listed("habit", line.keyword())) {
            // The first two words of a habit are its keyword and the thing's name; the rest are
            // flags. They join the thing's flags and are checked with them in addThings.
            line.words.insert(line.words.end(), habit->words.begin() + 2, habit->words.end());
            // insert leaves keys alone that are already there: a thing with scale 2 keeps it
            // though its habit says 1.
            line.options.insert(habit->options.begin(), habit->options.end());
        }
        return line;
    }

    void addWire(const Line& line, double x, const std::string& trigger, const std::string& script) {
        SpriteInfo& wire = road_.addMark(line, x);
        wire.physics = boxBody(kWireSize, true);
        setScript(wire, trigger, script);
    }

    /// The moods last while the car is on this road, from whichever end it comes.
    void addMoods(const Line& line) {
        for (const auto& [key, inset] : {std::pair{"begin", kInnerWire}, std::pair{"end", kOuterWire}}) {
            std::string script;
            // The scripts of the moods named are joined with semicolons in the order of the line.
            // A mood without a script for this key adds nothing, and if none has one, no wire is
            // set.
            for (std::size_t index = 1; index < line.words.size(); ++index) {
                const Line* mood = listed("mood", line.word(index));
                if (!mood) line.fail(fmt::format("there is no mood '{}'", line.word(index)));
                if (mood->has(key)) script += mood->option(key) + ";";
            }
            if (script.empty()) continue;
            // On a road 5000 long the "begin" wires stand at 800 and 4200 and the "end" wires at
            // 100 and 4900. A car that enters from either side meets an "end" wire before a
            // "begin" wire, and when it leaves at the other side it meets them the other way
            // round.
            for (const double x : {inset, road_.length() - inset}) addWire(line, x, "onRepeatableCollided", script);
        }
    }

    /// Floods the hollow just laid. The rows of tiles end behind the ground on either side.
    void addWater(const Line& line) {
        line.allowOptions({"below", "dir"});
        const Flipbook& water = flipbooks_.at("water");
        const double x = from_ + line.number(1);
        // As y is down, "below" lowers the water from the road's height at the start of the
        // hollow. With that height at 0 and the default of 60, the water shows at 60 and the tiles
        // begin at 24.
        const double top = road_.lane().surfaceAt(from_) + line.number("below", 60) - kWaterCrest;
        SpriteInfo& tile = road_.add(Depth::Road, water.sprite());
        tile.texture.position = {x, top + water.size().height / 2};
        // The place must lie on the road, in the stretch to be flooded, because the pool takes its
        // sides and bottom from the stretch found there.
        const Stretch& hollow = *road_.lane().stretchAt(x);
        road_.pools.push_back({hollow.left(), top, hollow.right(), hollow.bottom});
        const bool flowsLeft = line.number("dir", 1) < 0;
        // Shifts the first tile by its own width. With x at 300 and a width of 100, the tile is
        // centred at 300 when the water flows right and at 200 when it flows left; the wire stands
        // at 250, between the two, in both cases.
        if (flowsLeft) tile.texture.position.x -= water.size().width;
        setScript(tile, "onLoad", fmt::format("water,amount=1,gravity=0.8,dir={}", flowsLeft ? -1 : 1));
        addWire(line, x - water.size().width / 2, "onRepeatableCollided", "audio,name=car_into_water1");
    }

    void addJoint(const Line& line) {
        line.allowOptions({"at", "name"});
        line.require(isAnyOf(line.word(1), {"pivot", "weld"}), "a joint is a pivot or a weld");
        // Without a name of its own, a joint is named after its first end: "lamp" gives
        // "lamp-joint".
        road_.addJoint(line, {.uniqueName = line.option("name", line.word(2) + "-joint"),
                              .kind = line.word(1) == "pivot" ? JointKind::Pivot : JointKind::Weld,
                              .objectA = line.word(2),
                              .objectB = line.word(3),
                              .anchorA = line.toPoint(line.option("at", "0,0"))});
    }

    void addThings(const Line& line) {
        line.allowOptions({"up", "scale", "turn", "times", "every", "name", "tag", "path", "seconds", "onLoad",
                           "onRoleCollied", "onRepeatableCollided", "onCollidedWith"});
        // Words 0 and 1 are the thing and its place, so flags begin at 2.
        for (std::size_t index = 2; index < line.words.size(); ++index) {
            line.require(isAnyOf(line.word(index), {"flip", "front", "sensor", "dynamic", "turns"}),
                         "'{}' means nothing here", line.word(index));
        }
        for (int count = 0; count < line.number("times", 1); ++count) {
            // With place 100, times 3 and every 50, the copies stand at 100, 150 and 200 from the
            // start of the latest road line.
            SpriteInfo& sprite = addThing(line, from_ + line.number(1) + count * line.number("every", 0));
            if (line.has("name")) sprite.uniqueName = line.option("name");
            if (line.has("tag")) sprite.texture.tag = tagOf(line, line.option("tag"));
            if (!line.option("path").empty()) addPath(line, sprite);
            // The remaining options that begin with "on" are triggers, and their values are the
            // scripts.
            for (const auto& [key, script] : line.options) {
                if (key.starts_with("on")) setScript(sprite, key, script);
            }
        }
    }

    SpriteInfo& addThing(const Line& line, double x) {
        // Flipbooks are looked up first, so a flipbook hides a shelf piece of the same name.
        const auto book = flipbooks_.find(line.keyword());
        const TrackPiece* piece = book == flipbooks_.end() ? &road_.shelf.thing(line, line.keyword()) : nullptr;
        const bool isProp = piece && piece->kind == TrackPiece::Kind::Prop;
        SpriteInfo sprite = piece ? SpriteInfo{.spriteName = piece->name} : book->second.sprite();
        const Size size =
            piece ? road_.shelf.sizeOf(*piece) * (1 / track::iconScaleOf(piece->name)) : book->second.size();

        // Props keep the scale that the line gives, while scenery is shrunk as well: scale 1.5
        // becomes 1.2.
        const double scale = line.number("scale", 1) * (isProp ? 1 : kSceneryScale);
        const double reach = size.width * scale / 2;
        // The next road begins where this one's pictures end.
        line.require(x - reach >= 0 && x + reach <= road_.length(), "it reaches past an end of the road");
        // The lift goes from the road's surface up to the middle of the picture. Scenery 100 high
        // at scale 1 is drawn 80 high, so its lift is 40 - 12 = 28 and its lower edge is 12 below
        // the surface. A prop stands right on the surface unless "up" says otherwise.
        const double lift = line.number("up", isProp ? 0 : -kScenerySink) + size.height * scale / 2;
        sprite.texture = {.position = {x, road_.lane().surfaceAt(x) - lift},
                          .scale = {scale, scale},
                          .flipX = hasFlag(line, "flip"),
                          .angle = line.number("turn", 0)};

        // Half the height cancels out, so this asks whether the lower edge is less than 150 above
        // the road. Higher things are not noted, and small scenery may stand under them.
        if (lift < size.height * scale / 2 + kHeadroom)
            road_.standing.push_back(Bounds::around(sprite.texture.position, size * scale));
        // The order matters: a sensor's box replaces the body of a prop, and "dynamic" then
        // changes whichever body is there. Scenery has a body only as a sensor, so "dynamic" alone
        // fails for it.
        if (isProp) sprite.physics = physicsOf(content_, *piece);
        if (hasFlag(line, "sensor")) sprite.physics = boxBody(size, true);
        if (hasFlag(line, "dynamic")) {
            line.require(sprite.physics.has_value(), "it has no body");
            sprite.physics->kind = BodyKind::Dynamic;
        }
        return road_.add(hasFlag(line, "front") ? Depth::Front : Depth::Scenery, std::move(sprite));
    }

    /// To and fro, from the sprite's place through points that count from there.
    void addPath(const Line& line, SpriteInfo& sprite) {
        // The path is written in the document's coordinates: for a sprite at (500, -40) the point
        // (100, 0) becomes (600, -40).
        std::vector<Vec2> points{sprite.texture.position};
        for (const std::string& point : split(line.option("path"), ' ')) {
            points.push_back(sprite.texture.position + line.toPoint(point));
        }
        sprite.path = {.name = road_.addPath(curvesThrough(points)),
                       .flipX = hasFlag(line, "turns"),
                       .isCyclic = true,
                       .isRelative = true,
                       .speed = line.number("seconds", kDefaultPathSeconds),
                       .startsAtLaunch = true};
    }

    Content& content_;
    RoadDocument& road_;
    std::vector<Line> list_;
    std::map<std::string, Flipbook> flipbooks_;
    double from_ = 0;
};

}  // namespace

LevelInfo makeRoad(Content& content, const std::string& source, const std::string& name) {
    const std::vector<Line> lines = content.lines(source);
    // The first line also names the ground that addSubsoil uses below.
    Place{source}.require(!lines.empty() && lines.front().keyword() == "ground", "a road begins with its ground");
    std::vector<Line> layout;
    // The plan is read from the lines that lay ground or road; the furnisher and the dressing
    // handle the others.
    std::ranges::copy_if(lines, std::back_inserter(layout),
                         [](const Line& line) { return laysRoad(line) || line.keyword() == "ground"; });
    PieceShelf shelf(content);
    const LevelPlan plan = readLevelPlan(shelf, layout);
    Place{source}.require(plan.roads.size() == 1, "a course has one storey");
    const std::vector<Stretch>& stretches = plan.roads.front().stretches;
    // The road begins at the origin, so its last point must be at exactly 0.
    Place{source}.require(!stretches.empty() && stretches.back().surface.back().y == 0,
                          "a road must end at the height at which it begins");

    // The document keeps references to the shelf and the plan, so both must outlive it.
    RoadDocument road(shelf, plan, name);
    addSubsoil(road, lines.front().word(1));
    RoadFurnisher furnisher(content, road);
    furnisher.addBlocks();
    for (const Line& line : lines) furnisher.read(line);
    // Dressing waits for a second pass because it keeps clear of the boxes in standing and pools,
    // and things further down the source may still add to them.
    for (const Line& line : lines) {
        if (dresses(line)) addDressing(road, line);
    }
    return road.level();
}

}  // namespace tolvo::baker
