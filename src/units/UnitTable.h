#pragma once
// The converter's twenty unit groups and the conversion state the converter window keeps
// between clicks. Each unit is its size in the group's base unit, so a conversion is two
// multiplications; temperature alone converts through degrees Celsius with offsets.
#include <string>
#include <vector>

namespace vuvovo {

struct Unit {
    const char* name; // shown as it stands, in both languages
    double size;      // one unit in the group's base unit
    // The factor a conversion into this unit multiplies by; 0 means 1 / size. Three
    // acceleration units carry a rounded factor of their own.
    double outFactor = 0;

    double targetFactor() const { return outFactor != 0 ? outFactor : 1 / size; }
};

struct UnitGroup {
    const char* name;     // English; the window shows it translated
    const char* baseUnit; // what `size` is measured in
    std::vector<Unit> units;
};

constexpr int kUnitGroupCount = 20;
constexpr int kTemperatureGroup = 16;

// The groups in list order; the index is the list position.
const std::vector<UnitGroup>& unitGroups();

// Parameters of the temperature rule: the source side takes x to degrees Celsius, the
// target side takes degrees Celsius to the unit.
struct TemperatureSource {
    double a1 = 1, a2 = 1, b1 = 0, b2 = 0, b3 = 0;
};
struct TemperatureTarget {
    double d1 = 1, d2 = 1, e1 = 0, e2 = 0, e3 = 0;
};

// What the converter window remembers between clicks: the group and the factors of the last
// chosen source and target units. A new group keeps the factors until new units are chosen.
class UnitConversion {
public:
    int group() const { return group_; }
    double s() const { return s_; }
    double t() const { return t_; }
    const TemperatureSource& source() const { return source_; }
    const TemperatureTarget& target() const { return target_; }

    // Remembers the group; the unit lists of an index outside 0..19 stay empty.
    void chooseGroup(int index) { group_ = index; }
    // The unit at this list position of the current group; a position outside the list
    // leaves the reset values.
    void chooseSource(int position);
    void chooseTarget(int position);

    // Level 1's value converted. Throws CalcError(6) when the result is not finite.
    double convert(double x) const;

private:
    int group_ = 0;
    double s_ = 1, t_ = 1;
    TemperatureSource source_;
    TemperatureTarget target_;
};

} // namespace vuvovo
