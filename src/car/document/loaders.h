#pragma once

#include "car/catalogue/piece.h"
#include "car/document/car_data.h"

namespace tolvo::car {

/// A loaded car. Its children are Pieces, back to front; none of them listens to touches.
class CarGroup : public Group {
public:
    explicit CarGroup(CarData document = {});

    /// The document that it was made from.
    const CarData data;
    /// Of the grid that its pieces stand on.
    double gridScale;

    /// Puts the centre of the car's box on a point of its parent. The pieces keep their positions.
    void moveCenterTo(Vec2 point) { translate(point - transform().apply(localBounds().center())); }
};

/// What a car is put onto this screen's grid for.
enum class LoadType {
    Edit,    ///< Full pictures; wheels and stickers are OutlineGroups with their outline hidden.
    Save,    ///< Thumbnails.
    Course,  ///< Full pictures.
};

/// Builds the car of `save::load`.
class DataLoader {
public:
    DataLoader(Group& parent, const CarData& document, LoadType type);

    CarGroup& getView() const { return *view_; }

private:
    Handle<CarGroup> view_;
};

enum class WheelPictures { Thumbnails, Full };

/// Each loader makes its car on top of the children of `parent`. A missing or damaged document gives an empty car.
namespace save {

/// Puts a car of any grid version onto this screen's grid, with mesh bricks. A piece without a picture, and a brick
/// without a cell, is left out.
CarGroup& load(Group& parent, const CarData& document, LoadType type = LoadType::Edit);
CarGroup& load(Group& parent, const FilePath& document, LoadType type = LoadType::Edit);

/// Places the pieces as they are stored. Each is a centred thumbnail at its listed size, fitted by its scale; a wheel
/// component gives one piece for each of its parts, and a piece without a picture gives a placeholder.
CarGroup& loadSimpleCar(Group& parent, const CarData& document, WheelPictures wheels = WheelPictures::Thumbnails);
CarGroup& loadSimpleCar(Group& parent, const FilePath& document, WheelPictures wheels = WheelPictures::Thumbnails);

/// The car for a level: `loadSimpleCar` with full wheels, shrunk to its size on the track, on the canvas's centre.
CarGroup& loadExt(Group& parent, const FilePath& document);

/// Places the pieces as they are stored, as mesh bricks and full pictures. One without a picture is left out.
CarGroup& loadBrickCar(Group& parent, const CarData& document);
CarGroup& loadBrickCar(Group& parent, const FilePath& document);

}  // namespace save
}  // namespace tolvo::car
