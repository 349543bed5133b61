/*
 * Holds one object's values for an effect: a name is looked up in the definition's parameter list,
 * and its place there is also its slot in the value array.
 */
#include "engine/display/effect.h"

#include <algorithm>

#include "engine/core/error.h"

namespace tolvo {

std::string EffectDefinition::fullName() const {
    return (category == EffectCategory::Filter ? "filter.custom." : "composite.custom.") + name;
}

Effect::Effect(std::shared_ptr<const EffectDefinition> definition) : definition_(std::move(definition)) {
    // Checked before the copy below, as `values_` has a fixed number of places. Slots without a
    // parameter stay 0.
    require(definition_->parameters.size() <= kMaxParameters, "the effect {} has too many parameters",
            definition_->name);
    std::ranges::transform(definition_->parameters, values_.begin(), &EffectParameter::defaultValue);
}

Effect& Effect::set(std::string_view parameter, double value) {
    const std::size_t slot = slotOf(parameter);
    const EffectParameter& range = definition_->parameters[slot];
    // A missing limit falls back to the value itself and so changes nothing: with a min of 0 and
    // no max, -2 becomes 0 and 7 stays 7.
    value = std::max(value, range.min.value_or(value));
    values_[slot] = std::min(value, range.max.value_or(value));
    return *this;
}

std::size_t Effect::slotOf(std::string_view parameter) const {
    const auto& parameters = definition_->parameters;
    const auto found = std::ranges::find(parameters, parameter, &EffectParameter::name);
    require(found != parameters.end(), "the effect {} has no parameter \"{}\"", definition_->name, parameter);
    return found - parameters.begin();
}

}  // namespace tolvo
