/*
 * Checks that a product's link is a slash followed by whatever getName() returns at the moment of
 * the call, so it follows a rename and is a bare slash for the base class.
 */
#include "app/services/VersionDetail.h"

#include <gtest/gtest.h>

#include <string>

namespace lamivex {
namespace {

// A product whose name changes between calls.
class RenamedProduct : public TVersionDetail {
public:
    std::string name;
    std::string getName() const override { return name; }
};

TEST(VersionDetail, LinkIsBuiltFromTheNameAtEveryCall)
{
    RenamedProduct p;
    p.name = "Varnel";
    EXPECT_EQ(p.getLink(), "/Varnel");
    p.name = "Doralin";
    EXPECT_EQ(p.getLink(), "/Doralin");
    EXPECT_EQ(TVersionDetail().getLink(), "/");
    EXPECT_EQ(TVersionDetailLamivex().getLink(), "/Lamivex");
}

} // namespace
} // namespace lamivex
