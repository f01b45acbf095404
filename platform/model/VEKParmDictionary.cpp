/*
 * Turns texts into stored values and back for the parameter types, and hands out the factory of
 * free parameters. Magnitudes and integers read through Read, with a table that gives each unit's
 * worth in stored units; magnitudes write through Write. Metres and radians come in at the edges,
 * in Unit::Format and Magnitude::Convert. Two flags, set through VEKTvrParmServices, decide
 * whether the factory can be had.
 */
#include <model/VEKParmDictionary.h>

#include <foundation/Numbers.h>
#include <model/VEKITvrMagnitude.h>
#include <model/VEKTvrParameter.h>
#include <model/VEKTvrParmServices.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>

namespace {

constexpr int DigitsThatMatter = 15;
constexpr double MillimetresInMetre = 1000;
constexpr double DegreesInRadian = 180 / std::numbers::pi;

struct UnitRow
{
    std::string_view symbol;
    double storedValue;
};

// The first unit of each magnitude is the one in which it is stored and shown.
constexpr UnitRow LengthUnits[] = {{"mm", 1}, {"cm", 10}, {"m", MillimetresInMetre}, {"in", 25.4}};
constexpr UnitRow AngleUnits[] = {{"deg", 1}, {"rad", DegreesInRadian}};
constexpr UnitRow NoUnits[] = {{"", 1}};

VEKUnicodeString Write(double number, int digits, std::string_view symbol)
{
    // The longest text at 15 digits, such as -1.23456789012345e-308, takes 22 characters, so the
    // result of to_chars needs no check.
    char text[32];
    const int precision = digits > 0 ? std::min(digits, DigitsThatMatter) : DigitsThatMatter;
    char* end = std::to_chars(text, text + sizeof text, number, std::chars_format::general, precision).ptr;
    return std::string(text, end).append(symbol);
}

std::optional<double> Read(std::string_view text, std::span<const UnitRow> units)
{
    const std::optional<double> number = VEKTakeNumber(text);
    // What is left after the number must be a unit's symbol as a whole; with nothing left the
    // first unit holds. As a length, "2in" gives 2 * 25.4 = 50.8 and "2" gives 2.
    const auto unit = text.empty() ? units.begin() : std::ranges::find(units, text, &UnitRow::symbol);
    // The number is tested first, since the product reads it. A product that overflows is refused
    // too: 1e308 metres would be infinite in millimetres.
    if (!number || unit == units.end() || !std::isfinite(*number * unit->storedValue))
        return std::nullopt;
    return *number * unit->storedValue;
}

class Unit final : public VEKITvrUnit
{
public:
    Unit(std::string_view symbol, double inBaseUnit) : _symbol(symbol), _inBaseUnit(inBaseUnit) {}

    VEKUnicodeString GetSymbol() const override { return VEKUnicodeString(_symbol); }
    VEKUnicodeString Format(double value, int digits) const override
    {
        // The factor says how many shown units make one base unit: 0.0254 metres * 1000 is written
        // as 25.4mm.
        return Write(value * _inBaseUnit, digits, _symbol);
    }

private:
    // A view is enough, because the symbols are literals in the tables above and outlast every
    // unit.
    std::string_view _symbol;
    double _inBaseUnit;
};

class Magnitude final : public VEKITvrMagnitude
{
public:
    Magnitude(std::span<const UnitRow> units, double inBaseUnit) : _units(units), _inBaseUnit(inBaseUnit) {}

    std::optional<double> Parse(const VEKUnicodeString& text) const override { return Read(text.Str(), _units); }
    VEKUnicodeString Show(double storedValue) const override { return Write(storedValue, 0, _units.front().symbol); }
    VEKITvrUnit_var GetUnit() const override { return VEKMake<Unit>(_units.front().symbol, _inBaseUnit); }

    VEKTvr::Boolean Convert(const VEKUnicodeString& text, double& oValue) const override
    {
        const std::optional<double> stored = Parse(text);
        if (!stored)
            return VEKTvr::False;
        // The way back from Format: "1in" is stored as 25.4 and handed out as 25.4 / 1000 = 0.0254
        // metres. On failure oValue keeps what it had.
        oValue = *stored / _inBaseUnit;
        return VEKTvr::True;
    }

private:
    std::span<const UnitRow> _units;
    double _inBaseUnit;
};

class Integer final : public VEKITvrType
{
    std::optional<double> Parse(const VEKUnicodeString& text) const override
    {
        const std::optional<double> number = Read(text.Str(), NoUnits);
        // The value must be whole, however it is written: 2.0 passes and 2.5 is refused rather
        // than rounded.
        return number && *number == VEKNearestInteger(*number) ? number : std::nullopt;
    }
    VEKUnicodeString Show(double storedValue) const override
    {
        return VEKUnicodeString::FromNumber(VEKNearestInteger(storedValue));
    }
};

class Boolean final : public VEKITvrType
{
    std::optional<double> Parse(const VEKUnicodeString& text) const override
    {
        // Comparing with Show keeps reading and writing in step: a text is accepted if it is one
        // that Show writes, so "1" is refused.
        for (const double value : {0, 1})
            if (text == Show(value))
                return value;
        return std::nullopt;
    }
    VEKUnicodeString Show(double storedValue) const override { return storedValue != 0 ? "Yes" : "No"; }
};

class VolatileFactory final : public VEKITvrParmFactory
{
    VEKITvrParm_var CreateLength(const VEKUnicodeString& name, double value) override
    {
        return VEKMake<VEKTvrParameter>(name, VEKParmDictionary::LengthType(), value);
    }
    VEKITvrParm_var CreateReal(const VEKUnicodeString& name, double value) override
    {
        return VEKMake<VEKTvrParameter>(name, VEKParmDictionary::RealType(), value);
    }
    VEKITvrParm_var CreateInteger(const VEKUnicodeString& name, int value) override
    {
        return VEKMake<VEKTvrParameter>(name, VEKParmDictionary::IntegerType(), value);
    }
    VEKITvrParm_var CreateParameter(const VEKUnicodeString& name, const VEKITvrType_var& type) override
    {
        return VEKMake<VEKTvrParameter>(name, type, 0);
    }
    VEKRef<VEKTvrManipulator> CreateManipulator() override { return VEKMake<VEKTvrManipulator>(); }
};

// Made at load and never destroyed, so that they neither disturb a count of live objects nor end before a parameter.
VEKITvrType* const lengthType = new Magnitude(LengthUnits, MillimetresInMetre);
VEKITvrType* const angleType = new Magnitude(AngleUnits, DegreesInRadian);
VEKITvrType* const realType = new Magnitude(NoUnits, 1);
VEKITvrType* const integerType = new Integer;
VEKITvrType* const booleanType = new Boolean;

bool servicesArePresent = true;
bool dictionaryIsReady = false;

} // namespace

VEKITvrType_var VEKParmDictionary::LengthType()
{
    return lengthType;
}

VEKITvrType_var VEKParmDictionary::AngleType()
{
    return angleType;
}

VEKITvrType_var VEKParmDictionary::RealType()
{
    return realType;
}

VEKITvrType_var VEKParmDictionary::IntegerType()
{
    return integerType;
}

VEKITvrType_var VEKParmDictionary::BooleanType()
{
    return booleanType;
}

VEKITvrParmFactory_var VEKParmDictionary::GetVolatileFactory()
{
    // Both flags are needed. Withdrawing the services after the dictionary is ready empties the
    // answer again, and restoring them needs no second initialisation.
    return servicesArePresent && dictionaryIsReady ? VEKMake<VolatileFactory>() : nullptr;
}

void VEKTvrParmServices::ForceDictionaryInit()
{
    dictionaryIsReady = true;
}

void VEKTvrParmServices::SetPresent(bool present)
{
    servicesArePresent = present;
}
