#pragma once

#include <array>
#include <string_view>

namespace tolvo::ui::game_settings {

struct Animal {
    std::string_view family;
    std::string_view genus;
    std::string_view name;
    /// What a child calls it.
    std::string_view cname;
};

inline constexpr std::array<Animal, 3> animals{{
    {.family = "mammal", .genus = "pig", .name = "pig", .cname = "Pig"},
    {.family = "bird", .genus = "hen", .name = "brown_hen", .cname = "Brown hen"},
    {.family = "bird", .genus = "hen", .name = "white_hen", .cname = "White hen"},
}};

/// A game has no settings yet.
struct Game {};
inline constexpr std::array<Game, 1> games{};

}  // namespace tolvo::ui::game_settings
