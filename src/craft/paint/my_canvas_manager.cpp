#include "craft/paint/my_canvas_manager.h"

namespace tolvo::craft {

Shape& MyCanvasManager::onBrushTranslate(Shape& stamp, Vec2 onScreen) {
    CanvasManager::onBrushTranslate(stamp, onScreen);
    // Through the layer's whole transform, so that a turned or scaled piece still finds its track.
    if (const PaintLayer* layer = currentCanvas.get()) recordPos = layer->localToContent(stamp.position());
    return stamp;
}

bool MyCanvasManager::touch(PaintLayer& layer, const TouchEvent& event) {
    const bool handled = CanvasManager::touch(layer, event);
    if (!layer.canDraw || event.phase != TouchPhase::Moved) return handled;
    quiet_.cancel();
    quiet_ = timers_.setTimeout(layer, kQuietMs, [this] { stopStrokeSound(); });
    return handled;
}

}  // namespace tolvo::craft
