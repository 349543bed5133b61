#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace tolvo::ui {

class ButtonView;

enum class ButtonPhase {
    Press,
    Release,
    /// The finger lifted, and it was no release. A button on a component tells of it only with `ensureReleased`.
    ReleasedOut,
};

struct ButtonEvent {
    ButtonPhase phase = ButtonPhase::Press;
    /// Not to be kept.
    ButtonView& target;
    /// Only from a plain button that has one.
    std::optional<int> id;
};

/// A button's callback, which may be empty. It answers whether a plain button keeps the touch from what lies
/// beneath; a function that returns nothing keeps it.
template <typename Input>
class Responder {
public:
    Responder() = default;

    template <std::invocable<const Input&> Function>
    Responder(Function function) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, const Input&>>) {
            std::function<void(const Input&)> plain = std::move(function);
            if (!plain) return;
            function_ = [plain = std::move(plain)](const Input& input) {
                plain(input);
                return true;
            };
        } else {
            function_ = std::move(function);
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }
    bool operator()(const Input& input) const { return function_ && function_(input); }

private:
    std::function<bool(const Input&)> function_;
};

using ButtonHandler = Responder<ButtonEvent>;

/// A handler that passes presses to one callback and releases to the other.
inline ButtonHandler byPhase(ButtonHandler onPress, ButtonHandler onRelease) {
    return [onPress = std::move(onPress), onRelease = std::move(onRelease)](const ButtonEvent& event) {
        if (event.phase == ButtonPhase::Press) return onPress(event);
        return event.phase == ButtonPhase::Release && onRelease(event);
    };
}

}  // namespace tolvo::ui
