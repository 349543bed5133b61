/*
 * Turns the JSON text of a skeleton into checked `SkeletonData`. Small helpers read one field each
 * and throw when its type or value is wrong, while a field that is left out gets a default where
 * one exists. `SkeletonReader` uses them to read bones, then slots, then animations, because each
 * stage turns names into indices of lists filled earlier. `readSkeleton` runs it all and adds the
 * file's name to an error.
 */
#include "engine/skeleton/skeleton_reader.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/files/json.h"

namespace tolvo {
namespace {

constexpr double kMaxNumber = 1e6;

// The limit also refuses NaN, since a comparison with it is false, and keeps the later cast of an
// event's number within the range of int.
double checkedNumber(const Json& value, std::string_view what) {
    const std::optional<double> number = json::number(value);
    require(number && std::abs(*number) <= kMaxNumber, "\"{}\" is not a usable number", what);
    return *number;
}

// Only a field that is left out gets the fallback; one of the wrong type throws. The fallback
// itself is not checked.
double numberField(const Json& object, std::string_view key, double fallback = 0) {
    const Json& value = json::field(object, key);
    return value.is_null() ? fallback : checkedNumber(value, key);
}

// A value of another type throws, so it cannot pass for a field that was left out.
std::optional<std::string> optionalText(const Json& object, std::string_view key) {
    const Json& value = json::field(object, key);
    require(value.is_null() || value.is_string(), "\"{}\" is not text", key);
    return json::text(value);
}

std::string textField(const Json& object, std::string_view key) {
    std::optional<std::string> text = optionalText(object, key);
    require(text.has_value(), "\"{}\" is missing", key);
    return std::move(*text);
}

/// The records of a list that may be left out.
std::span<const Json> records(const Json& value, std::string_view what) {
    if (value.is_null()) return {};
    const auto list = json::list(value);
    require(list && std::ranges::all_of(*list, &Json::is_object), "\"{}\" is not a list of records", what);
    return *list;
}

/// A field that is a record, or null when it is left out.
const Json& recordField(const Json& object, std::string_view key) {
    const Json& value = json::field(object, key);
    require(value.is_null() || value.is_object(), "\"{}\" is not a record", key);
    return value;
}

/// Calls `visit` with the name and the record of each entry of a map that may be left out.
template <typename Visit>
void forEachEntry(const Json& object, std::string_view key, const Visit& visit) {
    // A map that is left out is null here, and iterating over a null value visits nothing. Entries
    // go through `recordField` so that one which is neither a record nor null throws before
    // `visit` sees it.
    const Json& map = recordField(object, key);
    for (auto entry = map.begin(); entry != map.end(); ++entry) visit(entry.key(), recordField(map, entry.key()));
}

// Finds an item by the text member that `name` points to, so the same search serves bones, slots
// and attachments. `what` is the noun for the error message. The index stays right because the
// lists only grow at their end.
template <typename Item>
int indexOf(const std::vector<Item>& items, std::string Item::*name, std::string_view wanted, std::string_view what) {
    const auto found = std::ranges::find(items, wanted, name);
    require(found != items.end(), "unknown {} \"{}\"", what, wanted);
    return static_cast<int>(found - items.begin());
}

// Compares with the items read so far. Calling it for each new item keeps the names in a list
// unique, so a later search by name has one possible answer.
template <typename Item>
std::string freshName(const Json& record, const std::vector<Item>& items) {
    std::string name = textField(record, "name");
    require(std::ranges::count(items, name, &Item::name) == 0, "the name \"{}\" is used twice", name);
    return name;
}

BonePose readPose(const Json& record) {
    return {.position = {numberField(record, "x"), numberField(record, "y")},
            .rotation = numberField(record, "rotation"),
            .scale = {numberField(record, "scaleX", 1), numberField(record, "scaleY", 1)}};
}

// Reads eight hex digits as red, green, blue and alpha: "ff800040" gives 1, about 0.5, 0 and about
// 0.25. A colour that is left out is opaque white.
Color readColor(const Json& record) {
    constexpr std::size_t kDigits = 8;
    const std::string text = optionalText(record, "color").value_or("ffffffff");
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // Eight digits fill the 32 bits exactly, so the number cannot overflow. Comparing the end
    // pointer refuses text that is only partly hex, such as "ff00zz80".
    require(text.size() == kDigits && std::from_chars(text.data(), end, rgba, 16).ptr == end, "\"{}\" is no colour",
            text);
    const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

BlendMode readBlendMode(const Json& record) {
    const std::string name = optionalText(record, "blend").value_or("normal");
    // "additive" is translated here; other names are looked up as they stand.
    const std::optional<BlendMode> mode = name == "additive" ? kBlendAdd : BlendMode::named(name);
    require(mode.has_value(), "unknown blend \"{}\"", name);
    return *mode;
}

// Gives the index of the chosen attachment, or nothing when the field is null or left out. The
// slot's attachments must be in place first, as an unknown key throws.
std::optional<int> readAttachmentChoice(const Json& record, std::string_view field, const SlotData& slot) {
    const std::optional<std::string> key = optionalText(record, field);
    if (!key) return std::nullopt;
    return indexOf(slot.attachments, &SlotAttachment::key, *key, "attachment");
}

KeyCurve readCurve(const Json& key) {
    const Json& curve = json::field(key, "curve");
    if (curve.is_null() || curve == "linear") return {};
    if (curve == "stepped") return {.kind = KeyCurve::Kind::Stepped};
    require(curve.is_array() && curve.size() == 4, "a curve is \"linear\", \"stepped\" or four numbers");
    const auto point = [&](std::size_t at) {
        // Holding x between 0 and 1 stops the curve from turning back in time. y is free within
        // the number limit, so a value may overshoot its keys.
        return Vec2{std::clamp(checkedNumber(curve[at], "curve"), 0.0, 1.0), checkedNumber(curve[at + 1], "curve")};
    };
    return {KeyCurve::Kind::Bezier, point(0), point(2)};
}

// Reads one document into `data_`. It holds only a reference to the root, which must outlive it.
class SkeletonReader {
public:
    explicit SkeletonReader(const Json& root) : root_(root) {}

    // Callable only on an rvalue because it moves the result out, which leaves the reader with
    // nothing to read into again.
    SkeletonData read() && {
        for (const Json& bone : records(json::field(root_, "bones"), "bones")) readBone(bone);
        require(!data_.bones.empty(), "it has no bones");
        const Json& skins = recordField(root_, "skins");
        for (const Json& slot : records(json::field(root_, "slots"), "slots")) {
            readSlot(slot, recordField(skins, "default"));
        }
        // `readSlot` looks up the skin by the names of known slots, so an entry for an unknown
        // slot would go unnoticed. This lookup is made only for the error it throws.
        forEachEntry(skins, "default", [this](const std::string& slot, const Json&) { slotIndex(slot); });
        forEachEntry(root_, "animations", [this](const std::string& name, const Json& record) {
            data_.animations.push_back(readAnimation(name, record));
        });
        return std::move(data_);
    }

private:
    int boneIndex(std::string_view name) const { return indexOf(data_.bones, &BoneData::name, name, "bone"); }
    int slotIndex(std::string_view name) const { return indexOf(data_.slots, &SlotData::name, name, "slot"); }

    void readBone(const Json& record) {
        BoneData bone{.name = freshName(record, data_.bones), .setup = readPose(record)};
        // The bone is not in the list yet, so it can name neither itself nor a later bone as its
        // parent. `Skeleton::updateWorldTransform` relies on that order.
        if (const auto parent = optionalText(record, "parent")) bone.parent = boneIndex(*parent);
        data_.bones.push_back(std::move(bone));
    }

    void readSlot(const Json& record, const Json& skin) {
        SlotData slot{.name = freshName(record, data_.slots),
                      .bone = boneIndex(textField(record, "bone")),
                      .color = readColor(record),
                      .blendMode = readBlendMode(record)};
        forEachEntry(skin, slot.name, [&](const std::string& key, const Json& attachment) {
            slot.attachments.push_back({.key = key,
                                        .name = optionalText(attachment, "name").value_or(key),
                                        .offset = readPose(attachment),
                                        .size = {numberField(attachment, "width"), numberField(attachment, "height")}});
        });
        // Must follow the loop above, which fills the list that this searches.
        slot.attachment = readAttachmentChoice(record, "attachment", slot);
        data_.slots.push_back(std::move(slot));
    }

    // Slots and bones must be complete by now, since the timelines store their indices. The
    // duration starts from the animation's default and is raised by each key and event through
    // `readTime`.
    Animation readAnimation(const std::string& name, const Json& record) const {
        Animation animation{.name = name};
        forEachEntry(record, "bones", [&](const std::string& bone, const Json& timelines) {
            readTimeline(animation, timelines, "rotate", {KeyedProperty::Rotation, boneIndex(bone)});
            readTimeline(animation, timelines, "translate", {KeyedProperty::Position, boneIndex(bone)});
            readTimeline(animation, timelines, "scale", {KeyedProperty::Scale, boneIndex(bone)});
        });
        forEachEntry(record, "slots", [&](const std::string& slot, const Json& timelines) {
            readTimeline(animation, timelines, "color", {KeyedProperty::Color, slotIndex(slot)});
            readTimeline(animation, timelines, "attachment", {KeyedProperty::Attachment, slotIndex(slot)});
        });
        for (const Json& key : records(json::field(record, "events"), "events")) {
            SkeletonEvent event{.time = readTime(key, animation.events, animation), .name = textField(key, "name")};
            // The number on the key wins, then the one listed under the event's name at the root,
            // then 0. The cast drops a fraction, so 2.7 becomes 2.
            const double usual = numberField(recordField(recordField(root_, "events"), event.name), "int");
            event.intValue = static_cast<int>(numberField(key, "int", usual));
            animation.events.push_back(std::move(event));
        }
        return animation;
    }

    /// The time of a key that follows `earlier`. The animation grows to hold it.
    template <typename Key>
    static double readTime(const Json& key, const std::vector<Key>& earlier, Animation& animation) {
        const double time = numberField(key, "time");
        // Equal times are allowed and negative ones are not: 0, 0.5, 0.5 passes, but a following
        // 0.4 throws. A time that is left out counts as 0, so it fits only while the earlier keys
        // are at 0 too.
        require(time >= (earlier.empty() ? 0 : earlier.back().time), "keys of \"{}\" are out of order", animation.name);
        animation.duration = std::max(animation.duration, time);
        return time;
    }

    void readTimeline(Animation& animation, const Json& timelines, std::string_view field, KeyedTarget target) const {
        Timeline timeline{.target = target};
        for (const Json& key : records(json::field(timelines, field), field)) {
            Keyframe frame{readTime(key, timeline.keys, animation), readValue(key, target), readCurve(key)};
            // An attachment's value is an index, and blending 0 with 2 would pass through 1, a
            // different picture. The key's own curve is still checked before it is replaced.
            if (target.property == KeyedProperty::Attachment) frame.curve = {.kind = KeyCurve::Kind::Stepped};
            timeline.keys.push_back(frame);
        }
        // An empty list adds no timeline, so the animation has no claim on that target.
        if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
    }

    // Adds the setup pose to keys for rotation and position and multiplies it into scale, so that
    // playback can assign the results directly. A setup rotation of 30 with an angle of 15 gives
    // 45; a setup scale of 2 with a key of 0.5 gives 1. Colours and attachments replace the setup
    // value instead.
    KeyedValue readValue(const Json& key, KeyedTarget target) const {
        const KeyedValue setup = data_.setupValue(target);
        switch (target.property) {
            case KeyedProperty::Rotation: return {setup[0] + numberField(key, "angle")};
            case KeyedProperty::Position: return {setup[0] + numberField(key, "x"), setup[1] + numberField(key, "y")};
            case KeyedProperty::Scale:
                return {setup[0] * numberField(key, "x", 1), setup[1] * numberField(key, "y", 1)};
            case KeyedProperty::Attachment:
                // -1 stands for an empty slot, as in `SkeletonData::setupValue`; `Skeleton::set`
                // turns it into a null attachment.
                return {1.0 * readAttachmentChoice(key, "name", data_.slots[target.index]).value_or(-1)};
            case KeyedProperty::Color: break;
        }
        const Color color = readColor(key);
        return {color.r, color.g, color.b, color.a};
    }

    const Json& root_;
    SkeletonData data_;
};

}  // namespace

SkeletonData readSkeleton(std::string_view text, std::string_view fileName) {
    try {
        const std::optional<Json> root = json::parse(text);
        require(root.has_value(), "it is not JSON");
        return SkeletonReader(*root).read();
    } catch (const Error& fault) {
        throwError("cannot read the skeleton {}: {}", fileName, fault.what());
    }
}

}  // namespace tolvo
