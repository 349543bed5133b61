/*
 * Keeps the settings that outlast a world, makes and drops the world, and answers queries about
 * it. Queries bring the bodies to their objects first, so they see what the game has moved since
 * the last step. A frame is solved completely before its contacts are sent out one at a time, so
 * listeners run outside Box2D's callbacks and may change the world or stop it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/world.h"

namespace tolvo {

using namespace physics_internal;

namespace {

DisplayObject& objectOf(b2Fixture& fixture) {
    return ownerOf<Body>(*fixture.GetBody())->object();
}

struct RegionQuery : b2QueryCallback {
    b2AABB region{};
    std::vector<DisplayObject*> objects;

    bool ReportFixture(b2Fixture* fixture) override {
        // The broad phase knows only padded boxes.
        b2AABB exact{};
        fixture->GetShape()->ComputeAABB(&exact, fixture->GetBody()->GetTransform(), 0);
        DisplayObject* object = &objectOf(*fixture);
        // An object with several shapes is reported once for each, hence the search for it among
        // those already found.
        if (b2TestOverlap(exact, region) && std::ranges::count(objects, object) == 0) objects.push_back(object);
        return true;
    }
};

struct RayQuery : b2RayCastCallback {
    Units units;
    std::vector<RayHit> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // Box2D reports hits in no fixed order; rayCast sorts them afterwards. An object appears
        // once for each of its shapes that is hit.
        hits.push_back({objectOf(*fixture), units.units(point), {normal.x, normal.y}, fraction});
        return 1;  // The ray keeps its whole length.
    }
};

}  // namespace

Physics::Physics() = default;

Physics::~Physics() {
    stop();
}

void Physics::start() {
    // A world that already exists is kept, so after a pause its bodies carry on.
    if (!world_) world_ = std::make_unique<World>(Units{scale_}, bounded(gravity_, kMaxCoefficient));
    isRunning_ = true;
}

void Physics::stop() {
    isRunning_ = false;
    // One event, so that work put off until after it never sees half a world.
    guarded([this] { world_.reset(); });
}

void Physics::setScale(double unitsPerMetre) {
    // Rejects zero, negative, subnormal, infinite and NaN scales, by which lengths could not be
    // divided.
    require(std::isnormal(unitsPerMetre) && unitsPerMetre > 0, "{} units a metre is no scale", unitsPerMetre);
    // Bodies keep their places in metres, so a new scale would shift them: 3 m is 90 units at a
    // scale of 30 but 180 at 60. Setting the same scale again is allowed.
    require(unitsPerMetre == scale_ || bodyCount() == 0, "the physics scale cannot change while there are bodies");
    scale_ = unitsPerMetre;
    if (world_) world_->units = {scale_};
}

void Physics::setGravity(Vec2 gravity) {
    // Without this, setting the same gravity every frame would keep all bodies from falling
    // asleep.
    if (gravity == gravity_) return;
    gravity_ = gravity;
    if (!world_) return;
    world_->native.SetGravity(bounded(gravity, kMaxCoefficient));
    // Sleeping bodies are not moved by gravity, so they would not notice the change.
    for (b2Body* body = world_->native.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

Body& Physics::addBody(DisplayObject& object, const BodyOptions& options) {
    removeBody(object);
    require(isStarted(), "physics must be started before a body is added");
    require(object.isAlive(), "cannot give a body to an object that is gone");
    return object.attach<Body>(*world_, object, options);
}

int Physics::bodyCount() const {
    return world_ ? world_->bodyCount() : 0;
}

int Physics::jointCount() const {
    return world_ ? world_->native.GetJointCount() : 0;
}

std::vector<DisplayObject*> Physics::queryRegion(const Bounds& region) {
    if (!world_) return {};
    world_->followObjects();
    RegionQuery query;
    query.region = {world_->units.metres({region.xMin, region.yMin}), world_->units.metres({region.xMax, region.yMax})};
    world_->native.QueryAABB(&query, query.region);
    // A member of a local is not moved by itself on return; without the move the list would be
    // copied.
    return std::move(query.objects);
}

std::vector<RayHit> Physics::rayCast(Vec2 from, Vec2 to) {
    if (!world_) return {};
    const b2Vec2 start = world_->units.metres(from);
    const b2Vec2 end = world_->units.metres(to);
    // Box2D cannot cast a ray without length. Two distinct points can also end up as one here,
    // when both lie beyond the limit that metres() clamps to.
    if (b2Distance(start, end) <= b2_epsilon) return {};
    world_->followObjects();
    RayQuery query;
    query.units = world_->units;
    world_->native.RayCast(&query, start, end);
    // Hits at the same fraction stay in the order in which Box2D reported them.
    std::ranges::stable_sort(query.hits, {}, &RayHit::fraction);
    return std::move(query.hits);
}

void Physics::step() {
    // While this flag is set there is a world: start makes it first, and stop clears the flag
    // before dropping it. A listener that pauses does not hold back the remaining events of this
    // step.
    if (!isRunning_) return;
    world_->step();
    // A listener may stop the world.
    while (const auto notice = world_ ? world_->takeNotice() : std::nullopt) {
        (notice->isGlobal ? collision : notice->event.target->collision).emit(notice->event);
    }
}

}  // namespace tolvo
