#include "engine/render/window.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <EGL/egl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/error.h"

namespace tolvo {

namespace {

constexpr const char* kTitle = "Tolvo";
constexpr const char* kOffScreenDriver = "offscreen";
constexpr int kSmallestSide = 240;
/// The share of the desktop that a new window may take, leaving room for its frame.
constexpr double kDesktopShare = 0.92;

Size fittedToDesktop(Size size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return size * std::min({1.0, kDesktopShare * desktop.w / size.width, kDesktopShare * desktop.h / size.height});
}

void askForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// With no display, SDL falls back on drawing off screen, where the game would run unseen.
bool hasFallenBackOffScreen() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == kOffScreenDriver && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// A graphics driver that is unloaded with its window loses what its globals hold, and leaks it again at every start.
void keepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    Names names;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<Names*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

bool hasWord(std::string_view list, std::string_view word) {
    for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
        const bool starts = at == 0 || list[at - 1] == ' ';
        const bool ends = at + word.size() == list.size() || list[at + word.size()] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

/// Asks that the window's surface keep its pixels when it is shown. Only EGL can be asked and say so; GLX may instead
/// show a part of the back buffer without a swap, which leaves the picture where it was drawn.
bool askToKeepPixels(const Window::Egl& egl) {
    const EGLDisplay display = egl.display;
    const EGLSurface surface = egl.surface;
    if (!display || !surface) return false;
    EGLint id = 0;
    EGLint count = 0;
    EGLConfig config = nullptr;
    if (!eglQuerySurface(display, surface, EGL_CONFIG_ID, &id)) return false;
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLint kinds = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &count) || count != 1 ||
        !eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &kinds)) {
        return false;
    }
    // A surface that can be neither a window nor a pixmap is a pixel buffer, which showing leaves as it is.
    if ((kinds & (EGL_WINDOW_BIT | EGL_PIXMAP_BIT)) == 0) return true;
    if ((kinds & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) == 0) return false;
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;

/// The surface of the current context, where SDL drives OpenGL through EGL.
Window::Egl findEgl() {
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) return {};
    return {.display = eglGetCurrentDisplay(), .surface = eglGetCurrentSurface(EGL_DRAW)};
}

/// GLX's way to ask the drawable's size, and to show a part of the back buffer without a swap if the driver has it.
Window::Glx findGlx() {
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using CurrentContext = void* (*)();
    using QueryContext = int (*)(void*, void*, int, int*);
    using QueryExtensions = const char* (*)(void*, int);
    constexpr int kGlxScreen = 0x800C;
    // Only where SDL drives OpenGL through GLX, as the names mean nothing to EGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || eglGetCurrentContext() != EGL_NO_CONTEXT) return {};
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto display = reinterpret_cast<CurrentDisplay>(find("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<CurrentDrawable>(find("glXGetCurrentDrawable"));
    const auto context = reinterpret_cast<CurrentContext>(find("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<QueryContext>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<QueryExtensions>(find("glXQueryExtensionsString"));
    if (!display || !drawable || !context || !queryContext || !extensions || !display() || !context()) return {};
    const auto queryDrawable = reinterpret_cast<Window::Glx::QueryDrawable>(find("glXQueryDrawable"));
    if (!queryDrawable) return {};
    Window::Glx glx{.display = display(), .drawable = drawable(), .queryDrawable = queryDrawable};
    int screen = 0;
    if (queryContext(display(), context(), kGlxScreen, &screen) != 0) return glx;
    const char* names = extensions(display(), screen);
    if (names && hasWord(names, "GLX_MESA_copy_sub_buffer")) {
        glx.copy = reinterpret_cast<Window::Glx::CopySubBuffer>(find("glXCopySubBufferMESA"));
    }
    return glx;
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

}  // namespace

Window::Window(Size size, bool isOffScreen, bool isFullScreen) {
    if (isOffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffScreenDriver, SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (open(size, isOffScreen, isFullScreen && !isOffScreen)) return;
    const std::string reason = SDL_GetError();
    close();
    throwError("{} needs a display with OpenGL ES 3.0, and cannot find one ({})", kTitle, reason);
}

void Window::updateSize() {
    const Size told = measure(window_, SDL_GL_GetDrawableSize);
    const Size points = measure(window_, SDL_GetWindowSize);
    pixelSize_ = drawableSize().value_or(told);
    // SDL's sizes may be out of date, but their ratio is the display's density.
    size_ = {pixelSize_.width * points.width / told.width, pixelSize_.height * points.height / told.height};
}

std::optional<Size> Window::drawableSize() const {
    const auto whole = [](auto width, auto height) -> std::optional<Size> {
        if (width <= 0 || height <= 0) return std::nullopt;
        return Size{static_cast<double>(width), static_cast<double>(height)};
    };
    if (egl_.surface) {
        EGLint width = 0;
        EGLint height = 0;
        if (!eglQuerySurface(egl_.display, egl_.surface, EGL_WIDTH, &width) ||
            !eglQuerySurface(egl_.display, egl_.surface, EGL_HEIGHT, &height)) {
            return std::nullopt;
        }
        return whole(width, height);
    }
    if (glx_.queryDrawable) {
        unsigned width = 0;
        unsigned height = 0;
        glx_.queryDrawable(glx_.display, glx_.drawable, kGlxWidth, &width);
        glx_.queryDrawable(glx_.display, glx_.drawable, kGlxHeight, &height);
        return whole(width, height);
    }
    return std::nullopt;
}

void Window::setIcon(Bitmap icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

bool Window::isFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullScreen(bool isFullScreen) {
    SDL_SetWindowFullscreen(window_, isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    updateSize();
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

bool Window::present(const std::vector<Bounds>& parts) {
    if (!glx_.copy) {
        SDL_GL_SwapWindow(window_);
        return true;
    }
    // The driver sizes the back buffer anew only at a swap, and the pixels are lost.
    if (pixelSize() != shownSize_) {
        shownSize_ = pixelSize();
        SDL_GL_SwapWindow(window_);
        return false;
    }
    // Only the parts go to the screen, and the picture stays where it was drawn. They are cut to the drawable as
    // the server has it now, which may differ for a moment from the size the window was last read at.
    const double drawn = pixelSize().height;
    const Size now = drawableSize().value_or(Size{});
    const Bounds drawable{0, 0, now.width, now.height};
    for (const Bounds& part : parts) {
        // From the bottom left corner, as OpenGL counts.
        const Bounds shown = Bounds{part.xMin, drawn - part.yMax, part.xMax, drawn - part.yMin}.within(drawable);
        if (!shown.hasArea()) continue;
        glx_.copy(glx_.display, glx_.drawable, static_cast<int>(shown.xMin), static_cast<int>(shown.yMin),
                  static_cast<int>(shown.width()), static_cast<int>(shown.height()));
    }
    return true;
}

bool Window::open(Size size, bool isOffScreen, bool isFullScreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (hasFallenBackOffScreen()) {
        SDL_SetError("no display is available");
        return false;
    }

    askForOpenGlEs3();
    if (!isOffScreen) size = fittedToDesktop(size);
    Uint32 kind = isOffScreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (isFullScreen) kind |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                               static_cast<int>(size.height), SDL_WINDOW_OPENGL | kind);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    keepLibrariesLoaded();
    if (SDL_GL_MakeCurrent(window_, context_) != 0) return false;
    egl_ = findEgl();
    glx_ = findGlx();
    keepsPixels_ = askToKeepPixels(egl_) || (!isOffScreen && glx_.copy != nullptr);

    if (!isOffScreen) {
        SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
        SDL_GL_SetSwapInterval(1);
    }
    updateSize();
    return true;
}

void Window::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace tolvo
