#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvo {

/// A filter reads an object's fill; a composite reads its second fill too.
enum class EffectCategory { Filter, Composite };

struct EffectParameter {
    std::string name;
    double defaultValue = 0;
    /// What is set is kept within these.
    std::optional<double> min;
    std::optional<double> max;
};

/// An effect in GLSL ES 3.00. docs/rendering.md lists what a kernel can read.
struct EffectDefinition {
    EffectCategory category = EffectCategory::Filter;
    std::string name;
    /// Says that the picture moves by itself. A kernel that reads `time` is drawn again as that changes either way.
    bool isTimeDependent = false;
    /// Above 0, the kernels see `time` rounded down to whole steps of this many seconds, as a tone that changes once a
    /// second needs: the picture then changes, and is drawn again, only as a step begins.
    double timeStep = 0;
    /// At most four. A parameter's place in the list is its slot in the kernels' `params`.
    std::vector<EffectParameter> parameters;
    /// Declarations such as "vec4 tone;" of values that the vertex or varyings kernel works out for the fragment
    /// kernel.
    std::vector<std::string> varyings;
    /// Optional. Defines `void varyingsKernel(vec2 position, vec2 uv)`, which works out the varyings at each vertex
    /// and leaves it where it lies. So the object changes only the pixels it covers, where a vertex kernel might move
    /// it anywhere and every change of it costs the whole window.
    std::string varyingsKernel;
    /// Optional. Defines `vec2 vertexKernel(vec2 position, vec2 uv)`, which gives the position in pixels. Runs after
    /// the varyings kernel.
    std::string vertexKernel;
    /// Defines `vec4 fragmentKernel(vec2 uv)`. The object's colour and alpha multiply its result.
    std::string fragmentKernel;

    /// The name to apply it by, such as "filter.custom.circle".
    std::string fullName() const;
};

/// The engine's own blur. Its parameters, in texels: "horizontalSize", "horizontalSigma", "verticalSize" and
/// "verticalSigma".
inline constexpr std::string_view kGaussianBlur = "filter.gaussian_blur";

/// An effect on one object, with that object's parameters.
class Effect {
public:
    static constexpr int kMaxParameters = 4;

    explicit Effect(std::shared_ptr<const EffectDefinition> definition);

    const EffectDefinition& definition() const { return *definition_; }

    /// Both throw for a name that the effect does not have.
    Effect& set(std::string_view parameter, double value);
    double get(std::string_view parameter) const { return values_[slotOf(parameter)]; }

    const std::array<double, kMaxParameters>& values() const { return values_; }

private:
    std::size_t slotOf(std::string_view parameter) const;

    std::shared_ptr<const EffectDefinition> definition_;
    std::array<double, kMaxParameters> values_{};
};

}  // namespace tolvo
