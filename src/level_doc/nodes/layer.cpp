/*
 * Builds the tree of layers and batches from parsed nodes, and searches it by name or tag. A
 * layer's constructor makes its nested layers, and these make theirs; sprites are created at once
 * or queued when loading is dynamic. The searches all go through nodesIn, whose second type says
 * which children are searched inside. Nothing is cached, so a search sees the tree as it is at
 * that moment.
 */
#include "level_doc/nodes/layer.h"

#include "level_doc/runtime.h"

namespace tolvo::level_doc {
namespace {

/// The children that are a Node, and those of the children that are a Within.
template <typename Node, typename Within = void>
std::vector<Node*> nodesIn(const Group& group) {
    std::vector<Node*> nodes;
    // A child is listed before what lies inside it. One that is both a Node and a Within is listed
    // and also searched, as when layers are sought within layers.
    for (const auto& child : group.childList()) {
        if (auto* node = dynamic_cast<Node*>(child.get())) nodes.push_back(node);
        // Without a Within this part is not compiled, and only direct children are listed.
        if constexpr (!std::is_void_v<Within>) {
            if (const auto* inner = dynamic_cast<const Within*>(child.get())) {
                for (Node* node : nodesIn<Node, Within>(*inner)) nodes.push_back(node);
            }
        }
    }
    return nodes;
}

template <typename Node>
Node* firstNamed(const std::vector<Node*>& nodes, std::string_view uniqueName) {
    // If names repeat, the first in tree order wins.
    for (Node* node : nodes) {
        if (node->ldUniqueName == uniqueName) return node;
    }
    return nullptr;
}

template <typename Node>
std::vector<Node*> tagged(std::vector<Node*> nodes, int tag) {
    // The list was passed by value, so the caller's own is untouched.
    std::erase_if(nodes, [tag](const Node* node) { return node->ldTag != tag; });
    return nodes;
}

}  // namespace

LDContainer::LDContainer(const ContainerInfo& info) {
    ldUniqueName = info.uniqueName;
    ldZOrder = info.zOrder;
    setCustomClass(info.customClass);
}

void LDContainer::addSprite(const SpriteInfoPtr& info) {
    if (ldSettings().isDynamicLoad) {
        // The sprite is queued with this container as its parent. It is no child yet, so searches
        // do not find it until it is created.
        sharedInfo().addDynamicLoadedSprite({info, *this});
    } else {
        LDSprite::create(*this, info);
    }
}

std::vector<LDSprite*> LDContainer::allSprites() const {
    return nodesIn<LDSprite, LDContainer>(*this);
}

LDSprite* LDContainer::spriteWithUniqueName(std::string_view uniqueName) const {
    return firstNamed(allSprites(), uniqueName);
}

std::vector<LDSprite*> LDContainer::spritesWithTag(int tag) const {
    // Looks into batches but not into nested layers, unlike allSprites. With sprite S in the
    // layer, T in a batch and U in a nested layer, allSprites gives S, T, U, while only S and T
    // are checked for the tag here.
    return tagged(nodesIn<LDSprite, LDBatch>(*this), tag);
}

LDBatch::LDBatch(const BatchInfo& info) : LDContainer(info), ldImagePath(info.sheetImage) {
    for (const SpriteInfoPtr& sprite : info.children) addSprite(sprite);
}

LDLayer::LDLayer(const LayerInfo& info) : LDContainer(info) {
    // A node holds one kind at a time, so at most one of these tests succeeds.
    for (const NodeInfo& node : info.children) {
        if (const auto* sprite = std::get_if<SpriteInfoPtr>(&node)) addSprite(*sprite);
        if (const auto* bezier = std::get_if<BezierInfo>(&node)) add<LDBezier>(*bezier);
        if (const auto* batch = std::get_if<BatchInfo>(&node)) add<LDBatch>(*batch);
        if (const auto* layer = std::get_if<LayerInfo>(&node)) add<LDLayer>(*layer);
    }
}

LDLayer* LDLayer::layerWithUniqueName(std::string_view uniqueName) const {
    return firstNamed(nodesIn<LDLayer, LDLayer>(*this), uniqueName);
}

LDBatch* LDLayer::batchWithUniqueName(std::string_view uniqueName) const {
    // Goes down through nested layers, so the batch need not be a direct child.
    return firstNamed(nodesIn<LDBatch, LDLayer>(*this), uniqueName);
}

LDBezier* LDLayer::bezierWithUniqueName(std::string_view uniqueName) const {
    return firstNamed(nodesIn<LDBezier, LDLayer>(*this), uniqueName);
}

std::vector<LDLayer*> LDLayer::allLayers() const {
    // Direct children only. A deeper layer can be found by its name and still be absent from this
    // list; batches and beziers behave the same way.
    return nodesIn<LDLayer>(*this);
}

std::vector<LDBatch*> LDLayer::allBatches() const {
    return nodesIn<LDBatch>(*this);
}

std::vector<LDBezier*> LDLayer::allBeziers() const {
    return nodesIn<LDBezier>(*this);
}

std::vector<LDBezier*> LDLayer::beziersWithTag(int tag) const {
    // Built on allBeziers, so beziers of nested layers are not considered.
    return tagged(allBeziers(), tag);
}

}  // namespace tolvo::level_doc
