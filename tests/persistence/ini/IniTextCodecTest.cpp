#include "persistence/ini/IniTextCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace lamivex {
namespace {

// Every byte on its own, then texts of ASCII runs and high bytes: a text
// reads as its bytes one by one, joined.
TEST(IniTextCodec, Windows1252TextIsItsBytesDecodedOneByOne)
{
    struct Case {
        std::string byte;
        std::string utf8;
    };
    const Case known[] = {{"A", "A"},           {std::string(1, '\0'), std::string(1, '\0')},
                          {"\x7F", "\x7F"},     {"\x80", "\xE2\x82\xAC"},
                          {"\x9F", "\xC5\xB8"}, {"\xA0", "\xC2\xA0"},
                          {"\xB5", "\xC2\xB5"}, {"\xFF", "\xC3\xBF"}};
    for (const Case& c : known)
        EXPECT_EQ(windows1252ToUtf8(c.byte), c.utf8)
            << static_cast<int>(static_cast<unsigned char>(c.byte[0]));

    std::string single[256];
    for (int b = 0; b < 256; ++b)
        single[b] = windows1252ToUtf8(std::string(1, static_cast<char>(b)));
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        std::string want;
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k) {
            // Mostly ASCII, so that runs of every length occur.
            const int b = random() % 4 == 0 ? static_cast<int>(0x80 + random() % 128)
                                            : static_cast<int>(random() % 128);
            text.push_back(static_cast<char>(b));
            want += single[b];
        }
        ASSERT_EQ(windows1252ToUtf8(text), want) << round;
    }
    // Long ASCII runs, with a high byte at every place of two words.
    for (std::size_t length = 1; length <= 40; ++length)
        for (std::size_t at = 0; at < length && at < 20; ++at) {
            std::string text(length, 'a');
            text[at] = '\xE9';
            const std::string want = std::string(at, 'a') + "\xC3\xA9" + std::string(length - at - 1, 'a');
            ASSERT_EQ(windows1252ToUtf8(text), want) << length << " " << at;
        }
}

} // namespace
} // namespace lamivex
