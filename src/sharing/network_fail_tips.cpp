/*
 * Shows one small failure panel over a screen, with an icon, a line of text and a close button.
 * `create` looks for a tip that is already on the stage before it builds a `Tip`, and the
 * constructor lays out the panel around the frame's bounds. `fitText` cuts the message before it
 * is measured and scaled to the frame.
 */
#include "sharing/network_fail_tips.h"

#include <algorithm>

#include "foundation/config/screen_metrics.h"
#include "foundation/graphics/display_ext.h"
#include "foundation/graphics/image.h"
#include "foundation/graphics/mod_color.h"
#include "ui/buttons/widget.h"
#include "ui/screens/popup.h"

namespace tolvo::sharing::network_fail_tips {
namespace {

constexpr std::size_t kMaxBytes = 39;
/// Of the canvas's width, and of the frame's.
constexpr double kFontSize = 0.025;
constexpr double kTextWidth = 0.6;
/// From the frame's edges to their centres, each in its own size.
constexpr double kIconInset = 1.5;
constexpr double kCloseInset = 0.1;

// True for the second and later bytes of a UTF-8 character, which have the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

class Tip : public Group {
public:
    Tip(ui::MyScene& ctx, const Images& images, std::string_view text, Callback onClose) {
        name = "networkTip";
        ui::addDimLayer(*this);
        Group& panel = display::newGroup(*this);
        const Bounds frame = Image().newImageRect(panel, images.frame).localBounds();
        addMessage(panel, frame, images.icon, text);
        const auto close = [this, onClose = std::move(onClose)] {
            removeSelf();
            if (onClose) onClose();
        };
        ui::addCloseButton(panel, frame, images.close, kCloseInset, ui::onTap(close)).name = "networkTipClose";
        panel.setPosition(screen().center());
        // When the screen goes, the tip goes too, but `onClose` does not run; that is kept for the
        // close button.
        ctx.view().removing.listen(*this, [this] { removeSelf(); });
    }

private:
    static void addMessage(Group& panel, const Bounds& frame, const std::string& iconImage, std::string_view text) {
        Text& message = display::newText(
            panel, {.text = fitText(text), .fontSize = screen().W * kFontSize, .color = hexColor("#3b3b3bff")});
        message.name = "networkTipText";
        // Stretches or shrinks the line to a fixed share of the frame: a text 300 wide in a frame
        // of 400 is scaled by 0.6 * 400 / 300 = 0.8. An empty text may have no width, and the test
        // avoids dividing by zero.
        if (message.width() > 0) message.setScale(kTextWidth * frame.width() / message.width());
        Picture& icon = Image().newImageRect(panel, iconImage);
        icon.setX(frame.xMin + kIconInset * icon.width());
        message.setX(icon.width() / 2);
    }
};

}  // namespace

Group& create(ui::MyScene& ctx, Group& parent, const Images& images, std::string_view text, Callback onClose) {
    Tip* shown = nullptr;
    // Searches the whole stage and not just `parent`, as another request may have put its tip
    // elsewhere.
    forEachInTree(stage(), [&shown](DisplayObject& object) {
        if (auto* tip = dynamic_cast<Tip*>(&object)) shown = tip;
    });
    // With a tip already up, the new text and `onClose` are dropped.
    return shown ? *shown : parent.add<Tip>(ctx, images, text, std::move(onClose));
}

std::string fitText(std::string_view text) {
    // Steps back from the middle of a character. With two-byte characters the cut at 39 falls
    // inside the twentieth, so the length becomes 38, or nineteen whole ones.
    std::size_t length = std::min(text.size(), kMaxBytes);
    while (length > 0 && length < text.size() && continuesCharacter(text[length])) --length;
    std::string line(text.substr(0, length));
    // Line breaks and tabs become spaces. The bytes are compared unsigned, since as signed chars
    // those of non-ASCII text would be negative and be replaced too.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

}  // namespace tolvo::sharing::network_fail_tips
