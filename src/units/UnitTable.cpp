/*
 * Holds the unit table and turns a choice of group, source unit and target unit into the
 * conversion of one number. Each group has a translatable name, its base unit, and units whose
 * first number is their size in that base, for example km at 1000 in Distance, whose base is m.
 * chooseSource and chooseTarget each reset and refill only their own half, against the group
 * already held in group_. For every group but temperature, convert multiplies by the two factors.
 * Temperature instead goes through Celsius with scale and offset terms.
 */
#include "units/UnitTable.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"

#include <QtGlobal>

namespace vuvovo {

// Group names are marked for the German table; the window translates them in this context.
const std::vector<UnitGroup>& unitGroups() {
    // A function-local static, built once on first use and then shared by reference. The unit
    // order is the order of the lists in the window, and the positions passed to chooseSource and
    // chooseTarget index it. In Computer the sizes are bits, so Kilobyte is 8 × 1024 = 8192.
    // Entries with a second number carry it for targetFactor.
    static const std::vector<UnitGroup> groups = {
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Acceleration"),
         "m/s²",
         {{"cm/s²", 0.01},
          {"ft/s²", 0.3047987, 3.280853},
          {"g", 9.80665, 0.1019716},
          {"m/s²", 1},
          {"mile/(h s)", 0.4470392, 2.23694},
          {"mm/s²", 0.001}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Computer"),
         "Bit",
         {{"Bit", 1},
          {"Byte", 8},
          {"Exabyte", 9.223372e18},
          {"Gigabyte", 8.589935e9},
          {"Kilobit", 1024},
          {"Kilobyte", 8192},
          {"Megabit", 1048576},
          {"Megabyte", 8388608},
          {"Nibble", 4},
          {"Petabyte", 9.007199e15},
          {"Terrabyte", 8.796093e12},
          {"Yottabyte", 9.671407e24},
          {"Zettabyte", 9.444733e21}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Density"),
         "g/m³",
         {{"g/cm³", 1000000},
          {"g/m³", 1},
          {"kg/m³", 1000},
          {"mg/m³", 0.001},
          {"ounce/gallon", 7489.150093801605},
          {"pound/foot³", 16018.46352179376},
          {"pound/inch³", 27679906.242621575},
          // A short ton (907184.74 g) per cubic yard (0.764554857984 m³).
          {"ton/yard³", 907184.74 / 0.764554857984}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Torque"),
         "N*m",
         {{"dyn*cm", 1e-7},
          {"gf*cm", 9.80665e-5},
          {"kgf*cm", 0.0980665},
          {"kN*m", 1000},
          {"kp*m", 9.80665},
          {"MN*m", 1000000},
          {"µN*m", 1e-6},
          {"mN*m", 0.001},
          {"N*m", 1},
          {"ozf*ft", 0.0847386},
          {"ozf*in", 0.00706155},
          {"lbf*ft", 1.35582},
          {"lbf*in", 0.1129848}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Pressure"),
         "Pa",
         {{"atm", 101325},
          {"bar", 100000},
          {"cm Hg", 1333.224},
          {"dyne/cm²", 0.1},
          {"in Hg", 3386.388},
          {"kg/cm²", 98066.5},
          {"kg/m²", 9.80665},
          {"kPa", 1000},
          {"Mpa", 1000000},
          {"µbar", 0.1},
          {"mbar", 100},
          {"mm Hg", 133.3224},
          {"Pa", 1},
          {"pound/ft²", 47.88026},
          {"pound/in²", 6894.757},
          {"PSI", 6894.757},
          {"ton/ft²", 95760.52},
          {"ton/in²", 13789510},
          {"torr", 133.3224}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Flow"),
         "m³/s",
         {{"cm³/h", 2.777778e-10},
          {"cm³/min", 1.666667e-8},
          {"cm³/s", 1e-6},
          {"ft³/h", 7.865791e-6},
          {"ft³/min", 0.0004719474},
          {"ft³/s", 0.02831685},
          {"gallon (UK)/d", 5.261681e-8},
          {"gallon (UK)/h", 1.262803e-6},
          {"gallon (UK)/min", 7.57682e-5},
          {"gallon (UK)/s", 0.004546092},
          {"gallon/d", 4.381264e-8},
          {"gallon/h", 1.051503e-6},
          {"gallon/min", 6.30902e-5},
          {"gallon/s", 0.003785412},
          {"m³/d", 1.157407e-5},
          {"m³/h", 0.0002777778},
          {"m³/min", 0.01666667},
          {"m³/s", 1},
          {"l/d", 1.157407e-8},
          {"l/h", 2.777778e-7},
          {"l/min", 1.666667e-5},
          {"l/s", 0.001},
          {"mm³/h", 1e-9 / 3600},
          {"mm³/min", 1e-9 / 60},
          {"mm³/s", 1e-9},
          {"oz (UK)/h", 7.892521e-9},
          {"oz (UK)/min", 4.735512e-7},
          {"oz (UK)/s", 2.841307e-5},
          {"oz/h", 8.214869e-9},
          {"oz/min", 4.928922e-7},
          {"oz/s", 2.957353e-5},
          {"yard³/h", 0.0002123763},
          {"yard³/min", 0.01274258},
          {"yard³/s", 0.7645549}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Energy"),
         "J",
         {{"aJ", 1e-18},
          {"BTU", 1055.056},
          {"calorie", 4.1868},
          {"dyne cm", 1e-7},
          {"eV", 1.60219e-19},
          {"erg", 1e-7},
          {"GJ", 1e9},
          {"GWh", 3.6e12},
          {"g force cm", 9.80665e-5},
          {"HP h", 2684520},
          {"J", 1},
          {"k calorie", 4186.8},
          {"k eV", 1.60219e-16},
          {"kJ", 1000},
          {"kWh", 3600000},
          {"M eV", 1.60219e-13},
          {"MJ", 1000000},
          {"MWh", 3.6e9},
          {"µJ", 1e-6},
          {"mJ", 0.001},
          {"nJ", 1e-9},
          {"Nm", 1},
          {"oz force in", 0.007061552},
          {"pound force ft", 1.355818},
          {"pound force in", 0.1129848},
          {"poundal ft", 0.04214011},
          {"therm", 1.05506e8},
          {"Wh", 3600},
          {"Ws", 1}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Area"),
         "m²",
         {{"acre", 4046.825},
          {"cm²", 0.0001},
          {"ft²", 0.09290304},
          {"hectare", 10000},
          {"in²", 0.00064516},
          {"km²", 1000000},
          {"m²", 1},
          {"mile²", 2589988},
          {"mm²", 1e-6},
          {"yard²", 0.8361274}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Speed"),
         "m/s",
         {{"C", 2.997925e8},
          {"cm/h", 2.777778e-6},
          {"cm/min", 0.0001666667},
          {"cm/s", 0.01},
          {"ft/h", 8.466667e-5},
          {"ft/min", 0.00508},
          {"ft/s", 0.3048},
          {"km/h", 0.2777778},
          {"km/min", 16.66667},
          {"km/s", 1000},
          {"knot", 0.5144444},
          {"mach", 331.46},
          {"m/h", 0.0002777778},
          {"m/min", 0.01666667},
          {"m/s", 1},
          {"mile/h", 0.44704},
          {"mile/min", 26.8224},
          {"mile/s", 1609.344}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Concentration"),
         "mol/m³",
         {{"kmol/m³", 1000},
          {"µmol/cm³", 1},
          {"µmol/L", 0.001},
          {"mmol/cm³", 1000},
          {"mmol/L", 1},
          {"mmol/mL", 1000},
          {"mol/L", 1000},
          {"mol/m³", 1},
          {"one elementary entity/m³", 1.66054e-24}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Force"),
         "N",
         {{"dyne", 1e-5},
          {"g force", 0.00980665},
          {"kg force", 9.80665},
          {"kN", 1000},
          {"mN", 0.001},
          {"N", 1},
          {"ozf", 0.2780139},
          {"lbf", 4.448222}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Distance"),
         "m",
         {{"cm", 0.01},
          {"dm", 0.1},
          {"ft", 0.3048},
          {"forlong", 201.168},
          {"hectometer", 100},
          {"in", 0.0254},
          {"km", 1000},
          {"lightyear", 9.460528e15},
          {"m", 1},
          {"µm", 1e-6},
          {"mil", 2.54e-5},
          {"mile", 1609.344},
          {"mm", 0.001},
          {"nm", 1e-9},
          {"nautical mile", 1852},
          {"parsec", 3.085678e16},
          {"yard", 0.9144}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Power"),
         "W",
         {{"BTU/h", 0.2928104},
          {"BTU/min", 17.56863},
          {"BTU/s", 1054.118},
          {"calorie/s", 4.183076},
          {"HP", 745.6999},
          {"kW", 1000},
          {"MW", 1000000},
          {"pound ft/min", 0.02259697},
          {"pound ft/s", 1.355818},
          {"W", 1}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Light"),
         "Lux",
         {{"flame", 43.05564}, {"ft candles", 10.76391}, {"Lux", 1}, {"m candles", 1}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Mass"),
         "g",
         {{"carat", 0.2},
          {"gr", 0.06479891},
          {"g", 1},
          {"kg", 1000},
          {"Mg", 1000000},
          {"µg", 1e-6},
          {"mg", 0.001},
          {"oz", 28.34952},
          {"ozt", 31.10348},
          {"pennyweigt", 1.555174},
          {"lb", 453.5924},
          {"troy", 373.2417},
          {"stone", 6350.293},
          {"ton (long)", 1016047},
          {"ton (short)(tn)", 907184.7},
          {"tonne (metric ton)(t)", 1000000}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Amt of Substance"),
         "mole",
         {{"kmol", 1000}, {"µmol", 1e-6}, {"mmol", 0.001}, {"mole", 1}}},
        // Temperature converts by its own rule; the sizes are not used.
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Temperature"),
         "Celsius",
         {{"Celsius", 1}, {"Fahrenheit", 1}, {"Kelvin", 1}, {"Rankine", 1}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Volume"),
         "m³",
         {{"cm³", 1e-6},
          {"ft³", 0.02831685},
          {"in³", 1.638706e-5},
          {"m³", 1},
          {"yard³", 0.7645549},
          {"cup", 0.0002365882},
          {"dram", 3.696716e-6},
          {"drop", 6.48524e-8},
          {"gallon", 0.003785412},
          {"gallon (UK)", 0.004546092},
          {"liter", 0.001},
          {"ml", 1e-6},
          {"minium (US)", 6.161152e-8},
          {"oz", 2.957353e-5},
          {"oz (UK)", 2.841307e-5},
          {"pt", 0.0004731765},
          {"pt (UK)", 0.000568261},
          {"quart", 0.0009463529},
          {"tablespoon", 1.478676e-5},
          {"teaspoon", 4.928922e-6}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Angle"),
         "degree",
         {{"degree", 1},
          {"grad", 0.9000009},
          {"minute", 0.01666667},
          {"radian", 57.2958},
          {"revolution", 360},
          {"right angle", 90},
          {"secound", 0.0002777778}}},
        {QT_TRANSLATE_NOOP("vuvovo::FormUnits", "Time"),
         "s",
         {{"century", 3.1536e9},
          {"day", 86400},
          {"decade", 3.1536e8},
          {"fortnight", 1209600},
          {"hour", 3600},
          {"leap-year", 31622400},
          {"millenium", 3.1536e10},
          {"ms", 0.001},
          {"min", 60},
          {"month (30d)", 2592000},
          {"ns", 1e-9},
          {"s", 1},
          {"week", 604800},
          {"year", 31536000}}},
    };
    return groups;
}

namespace {

// With 17.77777777777778 this turns Fahrenheit into Celsius: 212 × 0.5555555555555556 − 17.78 =
// 100.
constexpr double kFifths = 0.5555555555555556;

// Null for a group or position outside the table, including -1 for "nothing chosen".
const Unit* unitAt(int group, int position) {
    if (group < 0 || group >= kUnitGroupCount) return nullptr;
    const auto& units = unitGroups()[static_cast<size_t>(group)].units;
    if (position < 0 || position >= static_cast<int>(units.size())) return nullptr;
    return &units[static_cast<size_t>(position)];
}

} // namespace

// Both the factor and the temperature terms are cleared first, so a choice always replaces the
// previous one and never adds to it.
void UnitConversion::chooseSource(int position) {
    s_ = 0;
    source_ = {};
    if (group_ == kTemperatureGroup) {
        // A temperature unit leaves the factor neutral: after a switch to another group,
        // Convert then keeps the value instead of turning it into 0.
        s_ = 1;
        // Positions follow the table: 0 Celsius keeps the cleared terms, 1 Fahrenheit, 2 Kelvin
        // and 3 Rankine. As a trace, 373.15 Kelvin gives 373.15 − 273.15 = 100, and 671.67 Rankine
        // gives 671.67 × 0.5556 − 273.15 = 100.
        switch (position) {
        case 1:
            source_.a1 = kFifths, source_.b1 = 17.77777777777778;
            break;
        case 2:
            source_.b3 = 273.15;
            break;
        case 3:
            source_.a2 = kFifths, source_.b2 = 273.15;
            break;
        default:
            break;
        }
        return;
    }
    // An invalid position leaves s_ at 0, so convert then yields 0 until a valid unit is chosen.
    if (const Unit* u = unitAt(group_, position)) s_ = u->size;
}

void UnitConversion::chooseTarget(int position) {
    t_ = 0;
    target_ = {};
    // The target terms map Celsius out again, and t_ = 1 plays the same neutral part as s_ above.
    if (group_ == kTemperatureGroup) {
        t_ = 1;
        // Traced from 100 Celsius: 1 gives 100 × 1.8 + 32 = 212, 2 gives 100 + 273.15 = 373.15,
        // and 3 gives 100 × 1.8 + 491.67 = 671.67.
        switch (position) {
        case 1:
            target_.d1 = 1.8, target_.e1 = 32;
            break;
        case 2:
            target_.e3 = 273.15;
            break;
        case 3:
            target_.d2 = 1.8, target_.e2 = 491.67;
            break;
        default:
            break;
        }
        return;
    }
    // As with the source, an invalid position leaves t_ at 0.
    if (const Unit* u = unitAt(group_, position)) t_ = u->targetFactor();
}

// The scale terms multiply and the offsets subtract on the way in and add on the way out, so each
// temperature unit sets only its own terms and the others stay at whatever the cleared state
// holds.
double UnitConversion::convert(double x) const {
    // Two factor steps, each passed through checked: first into the group's base unit with s_,
    // then out of it with t_.
    if (group_ != kTemperatureGroup) return checked(checked(x * s_) * t_);
    const TemperatureSource& a = source_;
    const TemperatureTarget& d = target_;
    const double celsius = checked(x * a.a1 * a.a2 - a.b1 - a.b2 - a.b3);
    // The intermediate value passes through the number text, which rounds it to 15 digits.
    const double c = readNumber(alignRight(numberText(celsius)));
    // The Celsius value, rounded by the text step, is then scaled and offset into the target unit.
    return checked(c * d.d1 * d.d2 + d.e1 + d.e2 + d.e3);
}

} // namespace vuvovo
