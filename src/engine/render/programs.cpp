/*
 * Writes the GLSL source for a material, compiles and links it, and keeps the program for later
 * materials of the same kind. A lookup that misses in programFor goes to build, which joins the
 * shared declarations, the effect's kernels and a main function into a vertex and a fragment
 * shader. Macros in the preamble cut out what the material does not use. Sampler units are set
 * once at the build, while the other uniforms are left to the caller through the locations handed
 * back.
 */
#include "engine/render/programs.h"

#include <string>

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace tolvo {

namespace {

/// VARYING is `out` in the vertex shader and `in` in the fragment shader.
constexpr const char* kDeclarations = R"(
precision highp float;
precision highp sampler2D;
VARYING vec2 vUv;
VARYING vec4 vColor;
#if MASKS
VARYING vec2 vPixel;
#endif
#if EFFECT
uniform float time;
flat VARYING vec4 params;
flat VARYING vec4 texelSize;
flat VARYING vec4 vRegion;
flat VARYING vec4 vSecondRegion;
#endif
)";

// varyingsKernel gets the position before vertexKernel moves it. vPixel is taken after the move,
// so that masks are sampled where the vertex ends up.
constexpr const char* kVertexMain = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
#if EFFECT
layout(location = 3) in vec4 aParams;
layout(location = 4) in vec4 aTexelSize;
layout(location = 5) in vec4 aRegion;
layout(location = 6) in vec4 aSecondRegion;
#endif
uniform vec4 uProjection;

void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 position = aPosition;
#if EFFECT
    params = aParams;
    texelSize = aTexelSize;
    vRegion = aRegion;
    vSecondRegion = aSecondRegion;
#endif
#if VARYINGS_KERNEL
    varyingsKernel(position, aUv);
#endif
#if VERTEX_KERNEL
    position = vertexKernel(position, aUv);
#endif
#if MASKS
    vPixel = position;
#endif
    gl_Position = vec4(position * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

// In coverage, a mask fades out over one of its texels at each edge. Along an axis of 100 texels,
// uv 0 gives 0 * 100 + 0.5 = 0.5, uv 0.005 gives 1 and uv -0.005 gives 0.
constexpr const char* kFragmentHelpers = R"(
uniform sampler2D uPaint;
out vec4 oColor;

vec4 within(sampler2D picture, vec4 region, vec2 uv) {
    return texture(picture, region.xy + clamp(uv, 0.0, 1.0) * region.zw);
}

#if EFFECT
uniform sampler2D uSecondPaint;
vec4 paint(vec2 uv) { return within(uPaint, vRegion, uv); }
vec4 secondPaint(vec2 uv) { return within(uSecondPaint, vSecondRegion, uv); }
#endif

#if MASKS
uniform sampler2D uMask[MASKS];
uniform mat3x2 uMaskFromPixels[MASKS];
uniform vec4 uMaskRegion[MASKS];
uniform vec2 uMaskSize[MASKS];

float coverage(sampler2D mask, int index) {
    vec2 uv = uMaskFromPixels[index] * vec3(vPixel, 1.0);
    vec2 inside = clamp(min(uv, 1.0 - uv) * uMaskSize[index] + 0.5, 0.0, 1.0);
    return within(mask, uMaskRegion[index], uv).r * inside.x * inside.y;
}
#endif
)";

// GLSL ES wants the version line first. MASKS is both a switch and an array size, so 0 removes the
// mask code altogether.
std::string preamble(const Material& material, const char* direction) {
    const EffectDefinition* effect = material.effect;
    std::string source = fmt::format(
        "#version 300 es\n#define VARYING {}\n#define MASKS {}\n#define EFFECT {:d}\n#define VARYINGS_KERNEL {:d}\n"
        "#define VERTEX_KERNEL {:d}\n{}",
        direction, material.maskCount, effect != nullptr, material.hasVaryingsKernel(), material.movesVertices(),
        kDeclarations);
    if (effect) {
        for (const std::string& varying : effect->varyings) source += "VARYING " + varying + "\n";
    }
    return source;
}

std::string vertexSource(const Material& material) {
    const EffectDefinition* effect = material.effect;
    return preamble(material, "out") + (effect ? effect->varyingsKernel + effect->vertexKernel : "") + kVertexMain;
}

std::string fragmentSource(const Material& material) {
    std::string color = "vColor";
    if (material.effect) {
        color += " * clamp(fragmentKernel(vUv), 0.0, 1.0)";
    } else if (material.texture != 0) {
        color += " * texture(uPaint, vUv)";
    }
    // Each mask gets a factor of its own, as GLSL ES 3.00 takes only constant indices into an
    // array of samplers. A texture with one mask gives vColor * texture(uPaint, vUv) *
    // coverage(uMask[0], 0).
    for (int i = 0; i < material.maskCount; ++i) color += fmt::format(" * coverage(uMask[{0}], {0})", i);
    return fmt::format("{}{}{}\nvoid main() {{ oColor = {}; }}\n", preamble(material, "in"), kFragmentHelpers,
                       material.effect ? material.effect->fragmentKernel : "", color);
}

std::string logOf(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::array<char, 1024> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

/// Gives the compiler's messages.
std::string attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string messages = logOf(shader, glGetShaderInfoLog);
    // The shader is still attached, so OpenGL frees it only when the program goes.
    glDeleteShader(shader);
    return messages;
}

Program build(const Material& material) {
    const GLuint id = glCreateProgram();
    std::string messages = attachShader(id, GL_VERTEX_SHADER, vertexSource(material));
    messages += attachShader(id, GL_FRAGMENT_SHADER, fragmentSource(material));
    glLinkProgram(id);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    // This one check covers compilation too: a shader that did not compile cannot be linked, and
    // its messages are already gathered.
    if (isLinked == GL_FALSE) {
        messages += logOf(id, glGetProgramInfoLog);
        glDeleteProgram(id);
        throwError("cannot compile the shader {}: {}", material.effect ? material.effect->name : "for pictures",
                   messages);
    }

    const auto location = [id](const std::string& name) { return glGetUniformLocation(id, name.c_str()); };
    glUseProgram(id);
    // A program keeps its sampler units, so once is enough. uPaint stays at the default unit 0,
    // and OpenGL ignores the location -1 of a uniform that the program lacks.
    glUniform1i(location("uSecondPaint"), 1);
    for (int i = 0; i < material.maskCount; ++i) glUniform1i(location(fmt::format("uMask[{}]", i)), kFirstMaskUnit + i);
    return {id,
            location("uProjection"),
            location("time"),
            location("uMaskFromPixels"),
            location("uMaskRegion"),
            location("uMaskSize")};
}

}  // namespace

const Program& Programs::programFor(const Material& material) {
    // The entry goes in before build runs. If build throws, the entry stays with its default id 0,
    // and the next call gives that instead of compiling again. A map does not move its entries, so
    // references given out earlier stay valid.
    const auto [entry, isNew] = programs_.try_emplace({material.effect, material.texture != 0, material.maskCount});
    if (isNew) entry->second = build(material);
    return entry->second;
}

}  // namespace tolvo
