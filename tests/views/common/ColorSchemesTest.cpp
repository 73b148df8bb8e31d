/*
 * Checks the named colour schemes that turn a float into an opaque-free TColor with red in the
 * lowest byte and blue in the third. A table fixes the colours of single values, a sweep watches
 * the top byte, and the bulk call of TColorSchemeRamp must agree with its call for one value. The
 * last test hands in settings that supply the colours of the user scheme, which is black when no
 * settings are given.
 */
#include "views/common/ColorSchemes.h"

#include "persistence/NullSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace lamivex {
namespace {

// Expected channels for one value. Out-of-range values take the colour of the nearer end and NaN
// that of 0. The coloured ramps cut fractions, 127.5 to 127, while grey rounds, 63.75 to 64.
struct SchemeCase {
    const char* scheme;
    float value;
    int r, g, b;
};

// NaN compares false with everything, so a clamp made of plain comparisons can let it through to
// the conversion to an integer.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Every scheme at the quarter points, above 1, below 0 and NaN.
const SchemeCase kCases[] = {
    {"color1", 0.0f, 0, 0, 255},
    {"color1", 0.25f, 127, 0, 127},
    {"color1", 0.5f, 255, 0, 0},
    {"color1", 0.75f, 255, 127, 0},
    {"color1", 1.0f, 255, 255, 0},
    {"color1", 1.5f, 255, 255, 0},
    {"color1", -3.0f, 0, 0, 255},
    {"color1", kNaN, 0, 0, 255},
    {"color2", 0.0f, 0, 255, 0},
    {"color2", 0.25f, 127, 255, 0},
    {"color2", 0.5f, 255, 255, 0},
    {"color2", 0.75f, 255, 127, 0},
    {"color2", 1.0f, 255, 0, 0},
    {"color2", 7.0f, 255, 0, 0},
    {"color2", -3.0f, 0, 255, 0},
    {"color2", kNaN, 0, 255, 0},
    {"color3", 0.0f, 0, 255, 0},
    {"color3", 0.5f, 255, 255, 0},
    {"color3", 0.75f, 255, 127, 0},
    {"color3", 1.0f, 255, 0, 0},
    {"rainbow", 0.0f, 0, 0, 255},
    {"rainbow", 0.125f, 0, 127, 127},
    {"rainbow", 0.25f, 0, 255, 0},
    {"rainbow", 0.375f, 127, 255, 0},
    {"rainbow", 0.5f, 255, 255, 0},
    {"rainbow", 0.75f, 255, 127, 0},
    {"rainbow", 1.0f, 255, 0, 0},
    {"rainbow", 2.0f, 255, 0, 0},
    {"rainbow", -3.0f, 0, 0, 255},
    {"rainbow", kNaN, 0, 0, 255},
    {"onlyGray", 0.0f, 192, 192, 192},
    {"onlyGray", 0.5f, 192, 192, 192},
    {"onlyGray", 1.0f, 192, 192, 192},
    {"onlyGray", kNaN, 192, 192, 192},
    {"gray", 0.0f, 0, 0, 0},
    {"gray", 0.25f, 64, 64, 64},
    {"gray", 0.5f, 128, 128, 128},
    {"gray", 0.75f, 191, 191, 191},
    {"gray", 1.0f, 255, 255, 255},
    {"gray", 1.5f, 255, 255, 255},
    {"gray", -3.0f, 0, 0, 0},
    {"gray", kNaN, 0, 0, 0},
    // Names compare exactly: anything unlisted is the grey ramp.
    {"Rainbow", 0.5f, 128, 128, 128},
    {"", 1.0f, 255, 255, 255},
    {"user", 0.5f, 0, 0, 0},
    {"user", 1.0f, 0, 0, 0},
};

TEST(ColorSchemes, EveryScheme)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.scheme) + " at " + std::to_string(c.value));
        // With null settings the user scheme has no source to ask and gives black.
        const TColor color = getColorForScheme(c.value, c.scheme, nullptr);
        EXPECT_EQ(redOf(color), c.r);
        EXPECT_EQ(greenOf(color), c.g);
        EXPECT_EQ(blueOf(color), c.b);
        // The fourth byte must stay zero, since comparisons of whole TColor values include it.
        EXPECT_EQ(color >> 24, 0u);
    }
}

TEST(ColorSchemes, ChannelsStayInRangeOverTheWholeInterval)
{
    // A blue of 256 would spill into the top byte, which the three channel getters alone would not
    // reveal.
    for (const char* scheme : {"color1", "color2", "rainbow", "gray"}) {
        for (int i = 0; i <= 1000; ++i) {
            const TColor c = getColorForScheme(static_cast<float>(i) / 1000.0f, scheme, nullptr);
            ASSERT_EQ(c >> 24, 0u) << scheme << " " << i;
        }
    }
}

// Many values at once are coloured as one by one, in every scheme, also
// outside the interval, at the steps' edges and for NaN.
TEST(ColorSchemes, ManyValuesAtOnceAsOneByOne)
{
    // The nextafter values are the largest floats below 0.25 and 0.5, where a wrongly chosen ramp
    // segment would show.
    std::vector<float> values = {
        kNaN, -1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f, std::nextafter(0.25f, 0.0f), std::nextafter(0.5f, 0.0f)};
    // Since 4000 is divisible by 4, the grid also lands exactly on the quarter points.
    for (int i = 0; i <= 4000; ++i)
        values.push_back(static_cast<float>(i) / 4000.0f);
    for (const char* scheme : {"color1", "color2", "color3", "rainbow", "onlyGray", "gray", "user"}) {
        const TColorSchemeRamp ramp(scheme, nullptr);
        // The bulk call writes through a bare pointer, so the output needs its full size
        // beforehand.
        std::vector<TColor> many(values.size());
        ramp(values.data(), values.size(), many.data());
        // Counting the differences gives one failure per scheme instead of up to thousands of
        // lines.
        int differing = 0;
        for (std::size_t i = 0; i < values.size(); ++i)
            differing += many[i] != ramp(values[i]);
        EXPECT_EQ(differing, 0) << scheme;
    }
}

// Settings that also implement the user colour interfaces, in contrast to the null pointer passed
// by the tests above.
class UserColors : public TNullSetting, public IUserDefinedColorSettings, public IUserDefinedColorSource {
public:
    // Two colours with a strict cut: exactly 0.5 still gets the second one.
    TColor getUserDefinedColor(double value) const override { return value > 0.5 ? 0x123456 : 0x654321; }
};

TEST(ColorSchemes, UserSchemeAsksSettingsThatOfferColours)
{
    UserColors user;
    EXPECT_EQ(getColorForScheme(0.9f, "user", &user), 0x123456u);
    // -1 falls below the cut with or without clamping to 0, so the answer is the same either way.
    EXPECT_EQ(getColorForScheme(-1.0f, "user", &user), 0x654321u);
    // Other schemes ignore the settings.
    EXPECT_EQ(getColorForScheme(0.0f, "rainbow", &user), 0xFF0000u);
}

} // namespace
} // namespace lamivex
