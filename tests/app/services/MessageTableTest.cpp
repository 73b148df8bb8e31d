#include "app/services/MessageTable.h"

#include <gtest/gtest.h>

#include <string>

namespace lamivex {
namespace {

TEST(MessageTable, SpotChecks)
{
    struct Case {
        int number;
        std::string text;
    };
    const Case cases[] = {
        {100, "You have to enter a description."},
        {99, "Unknown error number: 99"},
        {3401, ""},
        {kLastMessageNumber + 1, "Unknown error number: " + std::to_string(kLastMessageNumber + 1)},
        {6410, "The curve has no depth: n cannot be taken from it. Please load a load-depth curve."},
        {6440, "These measurement positions lie beyond the crater; their depth is set to 0: "},
        {-5, "Unknown error number: -5"},
        {194, ""},
        {3400, "Please check your rim point inputs."},
        {211, "No curve found for import."},
        {212, "No fit parameters found for import. Fit your curve first, please."},
        {386,
         "You can enter either a value for\n\rcontact radius (a)\n\rcontact area (A) or\n\rhardness (H)"},
        {391, "The calculated normal stress exceeded 100 GPa.\rPlease check your inputs."},
        {389, "nanoindenter device manufactures have different\n\rdefinitions for the area function\n\r\n\r"
              "check this box if the result of the area function\n\rdefines the square root of the contact "
              "area\n\r\n\runcheck the box if the result of the area function\n\rdefines the contact area"},
        {204, "\xC3\xA3 need to be > R"},
        {302, "Contact radius was set to 1 \xC2\xB5m because it was 0 \xC2\xB5m."},
        {312, "Please insert (or calculate) a value for \"a\"."},
        {205, "can't parse function - "},
        {139, "Wrong input copied:"},
        {107, "An error occured while creating views: "},
        {132, "An error occured while creating views: "},
        {1500, "Error during calculation occured."},
        {2806, "You have to calculate the uncertainties first. Use the function \"start uncertainty "
               "calculation\"."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getMessageText(c.number), c.text) << c.number;
}

TEST(MessageTable, SupportAddressTexts)
{
    const std::string address = LAMIVEX_SUPPORT_MAIL_ADDRESS;
    EXPECT_EQ(getMessageText(105),
              "File defaultskin.dll not found. Please contact the support (" + address + ").");
    EXPECT_EQ(getMessageText(1502), "Data inconsistency in reference module during saving detected. Please "
                                    "report the bug and send the project and logfile to " +
                                        address + ".");
}

TEST(MessageTable, EntryCount)
{
    int filled = 0;
    for (int n = kFirstMessageNumber; n <= kLastMessageNumber; ++n)
        if (!getMessageText(n).empty())
            ++filled;
    // 392 texts of the suite plus 704 and 705 for unreadable field value files
    // and 1409 for a curve file that cannot be written, 1703 for a settings
    // file that could not be read completely, 706 and 707 for a default grid
    // against another grid's value file and a value file without a finite
    // value, 708 and 709 for a single-point field and a settings file without
    // its section in the volume view, 426 for a substrate yield strength of 0
    // in a scratch mode, 3350 to 3352 for refused load page inputs, 710 for a
    // file request that no part of the 3D viewer answered, 3353 to 3356 for
    // refused roughness and exp-shaped indenter inputs, 3357 and 3358 for a
    // curve file that is kept or cannot be written, and the numbers added
    // since: 195, 525 to 528, 730 to 737, 2102, 3370 and later ones, and
    // the 64xx numbers of the modules and the load page's evaluation (6440 to
    // 6442 for the residual stress reference curves and fit option, 6530 and
    // 6531 for its stored results and their table export), 739 and 740 for
    // script files and lines beyond their size, 3361 and 3362 for load page
    // selections outside their boxes and a tip radius that is no length,
    // 3395 for a document that no program opens, 712 to 714 for files that
    // are no regular file, batch projects that cannot be opened and values
    // that are not finite, 741 and 742 for script zoom values and positions.
    EXPECT_EQ(filled, 456);
    EXPECT_NE(getMessageText(710).find("answered the request"), std::string::npos);
    EXPECT_NE(getMessageText(426).find("yield strength of the substrate"), std::string::npos);
    EXPECT_NE(getMessageText(704).find("not supported"), std::string::npos);
    EXPECT_NE(getMessageText(705).find("does not fit"), std::string::npos);
}

} // namespace
} // namespace lamivex
