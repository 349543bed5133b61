/*
 * Builds a column of wheel buttons and two sliders for choosing a size. The buttons are first
 * described as entries, and their pictures are scaled once the bar exists. The sliders differ in
 * their pictures and their direction.
 */
#include "workshop/palettes/size_controls.h"

#include "ui/buttons/ui.h"

namespace tolvo::workshop {
namespace {

constexpr double kWheelPitch = 220;

}  // namespace

ui::ButtonBar& createWheelPanel(Group& parent, const std::function<void(double)>& onSelect) {
    const std::vector<double> factors{1, 0.75, 0.5};
    std::vector<ui::ButtonBarEntry> entries;
    entries.reserve(factors.size());
    for (const double factor : factors) {
        // The number of entries so far serves as the index: the wheels lie at 0, 220 and 440, and
        // the first is selected because the list is still empty.
        entries.push_back({.y = kWheelPitch * static_cast<double>(entries.size()),
                           .defaultImage = image("/scene/draw/layout/dian-1.png"),
                           .overImage = image("/scene/draw/layout/dian-2.png"),
                           .selected = entries.empty(),
                           .tiedAudioId = "cut_hit_color",
                           .onPress = [onSelect, factor](ui::BarButton&) {
                               // The default for `onSelect` is an empty function, which would
                               // throw if it were called.
                               if (onSelect) onSelect(factor);
                           }});
    }
    ui::ButtonBar& panel = ui::newButtonBar(parent, std::move(entries));
    // Both pictures get the same factor, so that a wheel keeps its size when its state changes.
    for (int index = 0; index < std::ssize(factors); ++index) {
        panel.entry(index).defImage().setScale(factors[index]);
        panel.entry(index).overImage().setScale(factors[index]);
    }
    return panel;
}

Slider& createSlider(Group& parent) {
    return parent.add<Slider>(
        SliderParams{.top = image("/scene/draw/brs.png"), .bottom = image("/scene/draw/brsBase.png")});
}

Slider& createHorizontalSlider(Group& parent) {
    return parent.add<Slider>(SliderParams{
        .top = image("/scene/draw/brs_h.png"), .bottom = image("/scene/draw/brsBase_h.png"), .isHorizontal = true});
}

}  // namespace tolvo::workshop
