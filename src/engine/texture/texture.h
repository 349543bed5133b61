#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/files/file_path.h"
#include "engine/texture/bitmap.h"

namespace tolvo {

class TextureStore;
struct TextureView;

/// A picture that objects can show. It is shared by them and freed with the last.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    /// A file's size in pixels; a canvas's or a text's in units.
    Size size() const { return size_; }
    /// Where it was loaded from; without a name when it is not from a file.
    const FilePath& file() const { return file_; }

    /// A copy of the picture, premultiplied.
    virtual Bitmap pixels() = 0;

    /// For the renderer: the picture on the graphics card, fit to be shown at `scale` times its size. A
    /// texture that has to defer work to the store gives a stand-in, and is asked again.
    virtual const TextureView& view(TextureStore& store, double scale) = 0;
    /// For the renderer, drawing the window: as `view`, but a texture that has the picture on the card at another size
    /// may show that one for a frame while the size wanted is unpacked beside it, rather than hold the frame up.
    virtual const TextureView& viewSoon(TextureStore& store, double scale) { return view(store, scale); }
    /// For the renderer: the texture is about to be shown at `scale`, but not yet. What it does to get ready must not
    /// hold up the frame.
    virtual void prepare(TextureStore& store, double scale) { view(store, scale); }

protected:
    explicit Texture(Size size, FilePath file = {}) : size_(size), file_(std::move(file)) {}

private:
    Size size_;
    FilePath file_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The texture of a PNG file, shared with its other users unless the file has changed. Holding it keeps it
/// loaded. Throws an Error that names a missing or damaged file.
TexturePtr loadTexture(const FilePath& file);

/// A texture of the pixels packed as a PNG, unpacked again when it is shown.
TexturePtr makeTexture(const Bitmap& bitmap);
/// A texture of premultiplied pixels held unpacked, for a picture that is put back where it came from a short while
/// later: quick to make and to store, whatever it shows, and meant to be drawn at its own size. It holds the pixels
/// in memory until it is freed.
TexturePtr makeUnpackedTexture(Bitmap premultiplied);

}  // namespace tolvo
