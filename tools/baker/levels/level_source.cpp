/*
 * Turns the parsed lines of a level source into a LevelPlan. Settings and road lines act at once,
 * in the order they come: road lines move a cursor along and, except for a step, append stretches
 * that begin where it stood. The remaining lines wait until all roads are laid, because their
 * heights are read off the finished surface. The cursor, the ground with its depth and the weather
 * are state that one line leaves for later ones. Coordinates grow to the right and downwards,
 * which is why heights from a source are negated or subtracted.
 */
#include <algorithm>

#include "tools/baker/levels/level_plan.h"
#include "tools/baker/track/block_shape.h"
#include "track/level/build_rules.h"
#include "track/level/piece_names.h"

namespace tolvo::baker {
namespace {

using Kind = TrackPiece::Kind;

constexpr double kShortestBlock = 250;
constexpr double kDefaultDepth = 500;
/// Scenery's pictures have a little room below them.
constexpr double kScenerySink = 15;
/// How high above the road a top prop's centre lies, unless it is lifted.
constexpr double kStarHeight = 130;
constexpr double kTopPropHeight = 54;

// Zero and negative lengths pass too, such as a step of 0 or a rise of -50. The comparison is
// exact, so 50.5 is no multiple of 50.
bool isMultiple(double length, double unit) {
    return std::fmod(length, unit) == 0;
}

/// The bare words of a line from `first` on, of which only `allowed` may appear.
class Flags {
public:
    // `first` counts the leading words that are read by position, the keyword included: for "road
    // 500 toy" it is 2, so only "toy" is checked. An unknown word fails the line instead of being
    // ignored.
    Flags(const Line& line, std::size_t first, std::initializer_list<std::string_view> allowed) {
        for (std::size_t index = first; index < line.words.size(); ++index) {
            const std::string& word = line.word(index);
            line.require(std::ranges::count(allowed, word) > 0, "'{}' means nothing here", word);
            words_.push_back(word);
        }
    }

    bool has(std::string_view word) const { return std::ranges::count(words_, word) > 0; }

private:
    std::vector<std::string> words_;
};

// Holds only the triggers that the line gives, so that addThing can still fill in an absent one.
level_doc::ActionScript scriptsOf(const Line& line) {
    level_doc::ActionScript scripts;
    for (const char* trigger : {"onLoad", "onRoleCollied", "onRepeatableCollided"}) {
        if (line.has(trigger)) scripts[trigger] = line.option(trigger);
    }
    return scripts;
}

/// Lays the road from left to right, and then sets things on it.
class SourceReader {
public:
    explicit SourceReader(PieceShelf& shelf) : shelf_(shelf) {}

    // Moves the plan out at the end, so a reader serves for a single call.
    LevelPlan read(const std::vector<Line>& lines) {
        // A thing may stand further on than the road has been laid when its line comes.
        std::vector<std::pair<const Line*, Origin>> things;
        for (const Line& line : lines) {
            // Whatever is neither a setting nor road counts as a thing, so a misspelt keyword is
            // refused in addThing at the latest.
            if (readSetting(line) || readRoad(line)) continue;
            line.require(!road().empty(), "lay some road before '{}'", line.keyword());
            // The road is kept as an index, since a later storey can make the vector of roads move
            // its elements.
            things.emplace_back(&line, Origin{plan_.roads.size() - 1, lineStart_});
        }
        // By now ground_ and weather_ hold what the last setting lines left, so the weather may be
        // given after the start mark, and blocks take the look of the final ground.
        for (const auto& [line, from] : things)
            line->keyword() == "block" ? addBlock(*line, from) : addThing(*line, from);
        return std::move(plan_);
    }

private:
    /// What a thing is measured from: its road, and the x at which the road line above it begins.
    struct Origin {
        std::size_t road = 0;
        double x = 0;
    };

    std::vector<Stretch>& road() { return plan_.roads.back().stretches; }

    bool readSetting(const Line& line) {
        if (line.keyword() == "ground") {
            line.allowOptions({"depth"});
            ground_ = line.word(1);
            // The lookup falls back to another look if it lacks the wanted one, so the look of its
            // result has to be compared.
            line.require(shelf_.block(line, "earth", ground_).look == ground_, "there is no ground '{}'", ground_);
            // Without the option the depth returns to 500 and does not keep the previous ground's
            // value.
            depth_ = line.number("depth", kDefaultDepth);
            line.require(depth_ >= 0 && isMultiple(depth_, track::kCellSide), "a depth is a multiple of 50");
        } else if (line.keyword() == "weather") {
            weather_ = line.word(1);
            line.require(weather_ == "rain" || weather_ == "snow", "the weather is rain or snow");
        } else if (line.keyword() == "storey") {
            beginStorey(line);
        } else {
            return false;
        }
        return true;
    }

    void beginStorey(const Line& line) {
        line.allowOptions({"height"});
        line.require(!road().empty(), "lay some road before 'storey'");
        // The place is absolute, not counted from the last road: 400 with a height of 100 puts the
        // cursor at (400, -100).
        cursor_ = {line.number(1), -line.number("height", 0)};
        line.require(isMultiple(cursor_.x, track::kCellSide) && isMultiple(cursor_.y, track::kCellSide),
                     "a storey's place is a multiple of 50");
        // road() means the newest road, so from here on lines build this one, and a thing needs a
        // stretch on it first.
        plan_.roads.emplace_back();
    }

    bool readRoad(const Line& line) {
        const std::string& keyword = line.keyword();
        // Taken before the line moves the cursor. A step has no width, so things below it are
        // measured from the road's end.
        const double start = cursor_.x;
        if (keyword == "road") {
            layFlat(line);
        } else if (keyword == "up" || keyword == "down" || keyword == "over") {
            layNamed(line);
        } else if (keyword == "gap") {
            layGap(line);
        } else if (keyword == "step") {
            layStep(line);
        } else {
            return false;
        }
        lineStart_ = start;
        return true;
    }

    // Covers the length greedily: as many blocks of one label as fit, then the next label for what
    // is left.
    void layFlat(const Line& line) {
        line.allowOptions({});
        const Flags flags(line, 2, {"toy"});
        double length = line.number(1);
        line.require(length > 0 && isMultiple(length, kShortestBlock), "a road's length is a multiple of 250");
        for (const char* label : {"flat-longest", "flat-long", "flat", "flat-short"}) {
            const TrackPiece& block = shelf_.block(line, label, flags.has("toy") ? "" : ground_);
            // `length` carries over between labels. If the first were 1000 wide and the last 250,
            // a length of 1500 would take one and two of them.
            for (const double width = shelf_.sizeOf(block).width; length >= width; length -= width) {
                lay({.place = line, .piece = &block});
            }
        }
    }

    void layNamed(const Line& line) {
        line.allowOptions({"times", "onLoad", "onRoleCollied", "onRepeatableCollided"});
        const Flags flags(line, 2, {"loose", "backwards", "toy"});
        const TrackPiece& block =
            shelf_.block(line, line.word(1), flags.has("loose") || flags.has("toy") ? "" : ground_);
        const BlockShape shape(block.line);
        // Positive if the block climbs to the right, since a smaller y is higher: ends at 100 and
        // 0 give a rise of 100.
        const double rise = shape.top.at(0) - shape.top.at(shape.size.width);
        line.require((rise == 0) == (line.keyword() == "over"), "'{}' is laid by {}", line.word(1),
                     rise == 0 ? "over" : "up or down");
        // Each turn starts at the cursor that the last one left, so repeated slopes go on climbing
        // or falling.
        for (int count = 0; count < line.number("times", 1); ++count) {
            // A slope is flipped when it runs against the keyword: a rise of 100 stays as it is
            // for "up" and is mirrored for "down".
            lay({.place = line,
                 .piece = &block,
                 .isLoose = flags.has("loose"),
                 .flipX = rise != 0 && (rise > 0) != (line.keyword() == "up"),
                 .isBackwards = flags.has("backwards"),
                 .scripts = scriptsOf(line)});
        }
    }

    void layGap(const Line& line) {
        line.allowOptions({"rise"});
        const Vec2 step{line.number(1), -line.number("rise", 0)};
        line.require(step.x > 0 && isMultiple(step.x, track::kCellSide) && isMultiple(step.y, track::kCellSide),
                     "a gap's width and rise are multiples of 50");
        // The gap gets a stretch but no piece, so the road's surface goes on across it as a
        // straight line between its two ends.
        road().push_back({.place = line, .surface = {cursor_, cursor_ + step}});
        cursor_ += step;
    }

    // Only the cursor moves: the next road line starts at the same x, 50 higher after a step of
    // 50. A negative height leads down.
    void layStep(const Line& line) {
        line.allowOptions({});
        line.require(isMultiple(line.number(1), track::kCellSide), "a step's height is a multiple of 50");
        cursor_.y -= line.number(1);
    }

    /// Joins the block's surface to the road's end.
    void lay(PlacedPiece block) {
        const BlockShape shape(block.piece->line);
        std::vector<Vec2> surface = shape.top.points();
        // Mirroring x alone would leave the surface running from right to left, so the order is
        // turned round as well. In a block 200 wide, the x values 0, 50, 200 become 0, 150, 200.
        if (block.flipX) {
            std::ranges::reverse(surface);
            for (Vec2& point : surface) point.x = shape.size.width - point.x;
        }
        // The top left corner that brings the surface's first point onto the cursor.
        const Vec2 corner = cursor_ - surface.front();
        for (Vec2& point : surface) point += corner;
        block.box = Bounds::between(corner, corner + Vec2{shape.size.width, shape.size.height});
        // The surface's last point takes the same rounded y as the cursor, so the next stretch
        // begins exactly where this one ends and fractions do not add up along the road.
        cursor_ = {block.box.xMax, std::round(surface.back().y)};
        surface.back() = cursor_;

        // A block whose look is not the ground's gets no earth, and neither does one whose own
        // line has a `bottom`.
        const bool hasEarth = block.piece->look == ground_ && !block.piece->line.has("bottom");
        road().push_back({block.place, surface, !block.isLoose, hasEarth ? ground_ : "", block.box.yMax, depth_});
        // Comes last because it moves from `block`, which the lines above still read.
        add(std::move(block));
    }

    void addBlock(const Line& line, Origin from) {
        line.allowOptions({"up", "onLoad", "onRoleCollied", "onRepeatableCollided"});
        const Flags flags(line, 3, {"loose", "backwards", "flip", "upside-down", "toy"});
        const TrackPiece& block =
            shelf_.block(line, line.word(1), flags.has("loose") || flags.has("toy") ? "" : ground_);
        const Size size = shelf_.sizeOf(block);
        const double left = from.x + line.number(2);
        // Snaps to the grid, so that a block can stand on a slope: a surface at -130 becomes -150,
        // and with `up` at 50 the block's bottom lies at -200.
        const double surface = std::round(plan_.roads[from.road].surfaceAt(left) / track::kCellSide) * track::kCellSide;
        const double bottom = surface - line.number("up", 0);
        line.require(isMultiple(left, track::kCellSide) && isMultiple(bottom, track::kCellSide),
                     "a block's place is a multiple of 50");
        add(placed(line, flags, block, {left, bottom - size.height, left + size.width, bottom}));
    }

    void addThing(const Line& line, Origin from) {
        line.allowOptions({"up", "scale", "turn", "times", "every", "onLoad", "onRoleCollied", "onRepeatableCollided"});
        const TrackPiece& piece = shelf_.thing(line, line.keyword());
        const Flags flags(line, 2, {"loose", "backwards", "flip", "upside-down", "front"});
        // The outline that add() leaves for a loose piece takes neither a scale nor a turn.
        line.require(!flags.has("loose") || !(line.has("scale") || line.has("turn")),
                     "a loose piece is not scaled or turned");
        line.require(line.has("times") == line.has("every"), "times and every go together");
        const Size size = shelf_.sizeOf(piece) * line.number("scale", 1);
        for (int count = 0; count < line.number("times", 1); ++count) {
            // Each copy looks up the surface at its own x, so a row follows the road. Starting at
            // 100, three copies every 200 stand at 100, 300 and 500 from the origin.
            const double x = from.x + line.number(1) + count * line.number("every", 0);
            const double y = plan_.roads[from.road].surfaceAt(x) - line.number("up", 0) - centerHeight(piece, size);
            PlacedPiece thing = placed(line, flags, piece, Bounds::around({x, y}, size));
            thing.rotation = line.number("turn", 0);
            // emplace does not replace an entry, so an onLoad from the line itself wins over this
            // one and the next.
            if (piece.label == "fountain") thing.scripts.emplace("onLoad", "fountain,play=true");
            if (piece.name == track::kStartMark && !weather_.empty()) {
                thing.scripts.emplace("onLoad", fmt::format("weather,name={},play=true", weather_));
            }
            add(std::move(thing));
        }
    }

    // How far the centre lies above the surface. A prop 200 high gives 100, so its lower edge
    // meets the road; scenery of that height with a sinkOf of 5 gives 100 - 10 = 90. Top props
    // ignore their size, and so their scale.
    static double centerHeight(const TrackPiece& piece, Size size) {
        if (track::isTopProp(piece.name)) return piece.label == "star" ? kStarHeight : kTopPropHeight;
        return size.height / 2 - (piece.kind == Kind::Scenery ? kScenerySink - track::sinkOf(piece.name) : 0);
    }

    static PlacedPiece placed(const Line& line, const Flags& flags, const TrackPiece& piece, const Bounds& box) {
        return {.place = line,
                .piece = &piece,
                .box = box,
                .isLoose = flags.has("loose"),
                .flipX = flags.has("flip"),
                .flipY = flags.has("upside-down"),
                .isBackwards = flags.has("backwards"),
                .isInFront = flags.has("front"),
                .scripts = scriptsOf(line)};
    }

    /// A loose piece leaves its outline behind.
    void add(PlacedPiece piece) {
        // Checked here because laid blocks, set blocks and things all pass through.
        piece.place.require(piece.isLoose || !piece.isBackwards, "only a loose piece can be backwards");
        if (piece.isLoose) {
            // The outline goes in ahead of its piece. It shares the centre and the flips but has
            // its own size and no scripts.
            const TrackPiece& hint = shelf_.hintOf(piece.place, *piece.piece);
            plan_.pieces.push_back({.place = piece.place,
                                    .piece = &hint,
                                    .box = Bounds::around(piece.box.center(), shelf_.sizeOf(hint)),
                                    .flipX = piece.flipX,
                                    .flipY = piece.flipY});
        }
        plan_.pieces.push_back(std::move(piece));
    }

    PieceShelf& shelf_;
    LevelPlan plan_{.roads = {Road{}}};
    std::string ground_ = "meadow";
    double depth_ = kDefaultDepth;
    std::string weather_;
    /// The road's end so far, and the x at which its latest line began.
    Vec2 cursor_;
    double lineStart_ = 0;
};

}  // namespace

// The plan's pieces point into `shelf`, which therefore has to outlive the plan.
LevelPlan readLevelPlan(PieceShelf& shelf, const std::vector<Line>& lines) {
    return SourceReader(shelf).read(lines);
}

}  // namespace tolvo::baker
