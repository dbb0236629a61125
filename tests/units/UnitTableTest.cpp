#include "units/UnitTable.h"
#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace vuvovo;

namespace {

int groupIndex(const std::string& name) {
    const auto& g = unitGroups();
    for (size_t i = 0; i < g.size(); ++i)
        if (name == g[i].name) return static_cast<int>(i);
    ADD_FAILURE() << "no group " << name;
    return -1;
}

int unitIndex(int group, const std::string& name) {
    const auto& units = unitGroups()[static_cast<size_t>(group)].units;
    for (size_t i = 0; i < units.size(); ++i)
        if (name == units[i].name) return static_cast<int>(i);
    ADD_FAILURE() << "no unit " << name;
    return -1;
}

UnitConversion between(const std::string& group, const std::string& from, const std::string& to) {
    UnitConversion c;
    const int g = groupIndex(group);
    c.chooseGroup(g);
    c.chooseSource(unitIndex(g, from));
    c.chooseTarget(unitIndex(g, to));
    return c;
}

// What the calculator writes for a result: its number text.
std::string shown(double v) {
    return numberText(v);
}

} // namespace

TEST(UnitTable, TwentyGroupsInListOrderWithTheirUnitCounts) {
    const std::vector<std::pair<std::string, size_t>> expected = {
        {"Acceleration", 6}, {"Computer", 13},     {"Density", 8}, {"Torque", 13},
        {"Pressure", 19},    {"Flow", 34},         {"Energy", 29}, {"Area", 10},
        {"Speed", 18},       {"Concentration", 9}, {"Force", 8},   {"Distance", 17},
        {"Power", 10},       {"Light", 4},         {"Mass", 16},   {"Amt of Substance", 4},
        {"Temperature", 4},  {"Volume", 20},       {"Angle", 7},   {"Time", 14}};
    ASSERT_EQ(unitGroups().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(unitGroups()[i].name, expected[i].first);
        EXPECT_EQ(unitGroups()[i].units.size(), expected[i].second) << expected[i].first;
        std::set<std::string> names;
        for (const Unit& u : unitGroups()[i].units)
            EXPECT_TRUE(names.insert(u.name).second) << "twice in a list: " << u.name;
    }
}

// Every size against GNU units (the committed table written by make_units_reference.py).
// The differences listed here are the table's own figures, kept on purpose.
TEST(UnitTable, SizesAgreeWithGnuUnits) {
    const std::map<std::string, std::string> accepted = {
        {"ft/s²", "rounded; with its output factor 1 ft/s² gives 0.9999997292911"},
        {"mile/(h s)", "rounded, as ft/s²"},
        {"lbf*ft", "rounded to six digits"},
        {"acre", "the survey acre rounded"},
        {"dram", "a fluid dram of another definition"},
        {"eV", "an older electron charge"},
        {"k eV", "an older electron charge"},
        {"M eV", "an older electron charge"},
        {"lightyear", "a tropical year"},
        {"therm", "the EC therm"},
        {"drop", "no common definition"},
        {"calorie/s", "0.09 % below the IT calorie"},
        {"BTU/h", "0.09 % below the IT BTU"},
        {"BTU/min", "0.09 % below the IT BTU"},
        {"BTU/s", "0.09 % below the IT BTU"},
    };
    std::ifstream in(VUVOVO_UNITS_REFERENCE);
    ASSERT_TRUE(in) << VUVOVO_UNITS_REFERENCE;
    std::string line;
    int compared = 0;
    std::set<std::string> differing;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string group, name, size;
        std::getline(fields, group, '|');
        std::getline(fields, name, '|');
        std::getline(fields, size);
        const int g = std::stoi(group);
        const int u = unitIndex(g, name);
        if (u < 0) continue;
        const double ours = unitGroups()[static_cast<size_t>(g)].units[static_cast<size_t>(u)].size;
        double theirs = 0; // the file's numbers have points in every locale
        std::from_chars(size.data(), size.data() + size.size(), theirs);
        ++compared;
        if (std::abs(ours / theirs - 1) > 1e-6) {
            differing.insert(name);
            EXPECT_TRUE(accepted.count(name)) << name << ": " << ours << " against " << theirs;
        }
    }
    // Every unit but the four temperatures is compared, and the list holds no stale entry.
    EXPECT_EQ(compared, 259);
    for (const auto& [name, why] : accepted)
        EXPECT_TRUE(differing.count(name)) << name << " agrees now; take it off the list";
}

TEST(UnitTable, Conversions) {
    struct Case {
        const char *group, *from, *to;
        double x;
        std::string expected;
    };
    const Case cases[] = {
        {"Computer", "Byte", "Bit", 1, " 8"},
        {"Computer", "Kilobyte", "Byte", 1, " 1024"},
        {"Distance", "mile", "km", 1, " 1.609344"},
        {"Mass", "lb", "kg", 2, " .9071848"},
        // The three acceleration units divide by a rounded factor of their own.
        {"Acceleration", "ft/s²", "ft/s²", 1, " .9999997292911"},
        {"Acceleration", "g", "g", 1, shown(9.80665 * 0.1019716)},
        {"Acceleration", "mile/(h s)", "mile/(h s)", 1, shown(0.4470392 * 2.23694)},
        {"Acceleration", "m/s²", "cm/s²", 1, " 100"},
        // A short ton per cubic yard, and a kilogram-force centimetre.
        {"Density", "ton/yard³", "kg/m³", 1, shown(907184.74 / 0.764554857984 / 1000)},
        {"Torque", "kgf*cm", "N*m", 100, " 9.80665"},
        {"Temperature", "Celsius", "Fahrenheit", 100, " 212"},
        {"Temperature", "Kelvin", "Celsius", 0, "-273.15"},
        {"Temperature", "Fahrenheit", "Kelvin", 32, " 273.15"},
        {"Temperature", "Celsius", "Rankine", 0, " 491.67"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(shown(between(k.group, k.from, k.to).convert(k.x)), k.expected)
            << k.x << " " << k.from << " to " << k.to;
    // Rankine goes through 5/9 rounded to 16 digits: zero and 32 only up to that rounding.
    EXPECT_NEAR(between("Temperature", "Rankine", "Celsius").convert(491.67), 0, 1e-12);
    EXPECT_NEAR(between("Temperature", "Rankine", "Fahrenheit").convert(491.67), 32, 1e-12);
}

TEST(UnitTable, TemperatureRoundsItsCelsiusValueThroughTheNumberText) {
    // 1/3 degree Fahrenheit above freezing: the Celsius value keeps 15 digits only.
    const UnitConversion c = between("Temperature", "Fahrenheit", "Celsius");
    const double celsius = 32.6 * 0.5555555555555556 - 17.77777777777778;
    EXPECT_EQ(c.convert(32.6), readNumber(numberText(celsius)));
}

TEST(UnitTable, ChoicesSurviveAGroupSwitchUntilNewUnitsAreChosen) {
    UnitConversion c = between("Distance", "km", "m");
    c.chooseGroup(groupIndex("Time"));
    EXPECT_EQ(c.convert(2), 2000);
    // Temperature units keep the factors neutral: another group then leaves the value.
    c = between("Temperature", "Fahrenheit", "Celsius");
    c.chooseGroup(groupIndex("Mass"));
    EXPECT_EQ(c.convert(7), 7);
    // A position outside the list resets the factor, as a choice does before it sets one.
    c = between("Mass", "kg", "g");
    c.chooseSource(-1);
    EXPECT_EQ(c.convert(7), 0);
    // Before any choice the factors are neutral.
    EXPECT_EQ(UnitConversion().convert(7), 7);
}

TEST(UnitTable, AResultBeyondTheDoubleRangeIsErrorSix) {
    try {
        between("Computer", "Yottabyte", "Bit").convert(1e300);
        FAIL() << "no error";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.number(), ErrOverflow);
    }
}
