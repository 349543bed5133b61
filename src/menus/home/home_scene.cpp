#include "menus/home/home_scene.h"

#include "car/physics/car_world.h"
#include "engine/physics/physics.h"
#include "foundation/config/screen_metrics.h"
#include "foundation/geometry/poly.h"
#include "foundation/graphics/display_ext.h"
#include "menus/common/clouds.h"
#include "menus/home/home_cars.h"

namespace tolvo::menus {
namespace {

constexpr double kOutlineCoarseness = 8;
/// How far below the road's picture its body lies, so that wheels run on the tarmac and not on its far edge.
constexpr double kRoadDrop = 60;
constexpr double kFloorDrop = 130;
/// The floor's size, in screen widths and road heights.
constexpr Size kFloorSize{16, 0.2};

Fixture groundMaterial() {
    return {.density = 0.2, .friction = 1, .bounce = 0};
}

Rect& newGround(Group& parent, Vec2 center, Size size) {
    Rect& ground = display::newRect(parent, center, size);
    ground.isVisible = false;
    return ground;
}

}  // namespace

HomeScene::HomeScene(ui::MyScene& scene, Group& view, ui::PsdUiManager layout)
    : BaseGame({scene, view, {.name = "HOME"}}, makeOwned<car::CarContext>()), layout_(std::move(layout)) {}

void HomeScene::onCreate() {
    car::startCarWorld();
    physicsGroup_ = display::newGroup(parent());
    DisplayObject& road = layout_.getChild({"home", "road"});
    display::spanSafeArea(road, display::Span::ScaleUp);
    addRoad(road);
    addFloor(road);
    physicsGroup_->attach<Clouds>(layout_.getGroup({"home", "yun"}), CloudMotion{.bob = 10, .fastestRate = 3});
}

void HomeScene::onStart() {
    physicsGroup_->add<HomeCars>(static_cast<car::CarContext&>(context())).createCars();
}

void HomeScene::onPause() {
    physics().pause();
}

void HomeScene::onResume() {
    physics().start();
}

void HomeScene::onExit() {
    clearChildren(parent());
    physics().stop();
}

void HomeScene::addRoad(DisplayObject& layer) {
    // A body takes no notice of its object's scale, so the outline itself is scaled.
    Rect& road = newGround(*physicsGroup_, layer.position() + Vec2{0, kRoadDrop}, layer.size() * layer.xScale());
    const Poly outline = Poly::createByImage(ui::layerInfo(layer).filePath, kOutlineCoarseness, road,
                                             layer.xScale() / screen().IPAD_SCALE);
    physics().addBody(road, {.type = BodyType::Static, .fixtures = outline.toTriangles(road, groundMaterial())});
}

void HomeScene::addFloor(const DisplayObject& road) {
    Rect& floor = newGround(*physicsGroup_, {screen().CX, road.y() + kFloorDrop},
                            {kFloorSize.width * screen().RW, kFloorSize.height * road.contentHeight()});
    physics().addBody(floor, {.type = BodyType::Static, .fixtures = {groundMaterial()}});
}

}  // namespace tolvo::menus
