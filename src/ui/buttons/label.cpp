/*
 * Keeps a text to one side of a box by using the same share, 0, 0.5 or 1, for the text's anchor
 * and for the point across the box.
 */
#include "ui/buttons/label.h"

namespace tolvo::ui {
namespace {

double shareAcross(TextAlign align) {
    if (align == TextAlign::Center) return 0.5;
    return align == TextAlign::Left ? 0 : 1;
}

}  // namespace

Label::Label(const LabelOptions& options)
    : text_(add<Text>(TextOptions{
          .text = options.text, .fontSize = options.size, .color = options.textColor, .font = {options.font}})) {
    const double across = shareAcross(options.align);
    text_->setAnchor({across, 0.5});
    // The anchor is at mid-height, so half the height brings the text's top to the box's edge.
    text_->setPosition(options.bounds.at(Vec2{across, 0}) + Vec2{0, text_->height() / 2});
}

}  // namespace tolvo::ui
