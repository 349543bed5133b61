#pragma once

#include <string>

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace tolvo::ui {

struct LabelOptions {
    /// The text hangs from the top edge; the bottom edge plays no part.
    Bounds bounds;
    std::string text;
    double size = 20;
    std::string font = kDefaultFont;
    Color textColor = kWhite;
    TextAlign align = TextAlign::Center;
};

/// A text kept to the left, the middle or the right of a box.
class Label : public Group {
public:
    explicit Label(const LabelOptions& options);

    void setText(const std::string& text) { text_->setText(text); }
    void setTextColor(Color color) { text_->fillColor = color; }

private:
    Handle<Text> text_;
};

}  // namespace tolvo::ui
