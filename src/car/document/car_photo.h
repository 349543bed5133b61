#pragma once

#include <string>

#include "car/document/loaders.h"

namespace tolvo::car {

/// A car posed for its two pictures. It is never seen on screen.
class CarPhoto : public Group {
public:
    explicit CarPhoto(const CarData& document);

    /// The car's width as it is stored, in canvas units.
    double carWidth() const { return car_->width(); }
    /// Scales the car, though never so far that a picture would be out of all proportion.
    void setCarScale(double scale);
    /// Removes the wheels and hides the equipment, which still counts in the car's size.
    void stripToBody();

    /// The pixels that the car takes up in a picture, at least one each way.
    Size pixels() const;
    /// A PNG of the car, with `margin` units more of width and of height around it.
    std::string take(double margin);

private:
    Handle<Group> frame_;
    Handle<CarGroup> car_;
};

}  // namespace tolvo::car
