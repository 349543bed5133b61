#pragma once

#include <string>

#include "ui/screens/popup.h"

namespace tolvo::menus {

/// The parental gate, which stands before every way out of the game: it asks for the sum of two small numbers.
/// It belongs to no screen, and removes itself.
class Calculater : public ui::Popup {
public:
    Calculater();

    const int num1;
    const int num2;

    /// After the right answer both come, in this order; after the close button only the second.
    Event<> succeeded;
    Event<> closed;

    /// The digits tapped so far.
    const std::string& answer() const { return answer_; }
    /// Clears them.
    void reset();

private:
    void addSum(const Bounds& base);
    void addKeypad(const Bounds& base);
    void enterDigit(int digit);
    void finish(bool isPassed);

    const std::string ask_;
    std::string answer_;
    Handle<Group> panel_;
    Handle<Group> answerGroup_;
    Vec2 answerPlace_;
};

/// Shows the gate over everything. The callbacks may be empty, and neither runs once `owner` has ended.
Calculater& createACalculater(const Lifetime& owner, Callback onSuccess = {}, Callback onClose = {});

}  // namespace tolvo::menus
