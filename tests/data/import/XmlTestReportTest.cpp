/*
 * Imports hardness test reports from XML text and checks what lands in the measurement objects. A
 * text goes through importVodezoText, either into a complete measurement, which holds a list of
 * reports counted from 1, or into a single report object, which still shows what was read before a
 * failure. From a report the tests go on to its result data, whose curve and contact values are
 * read back in fixed units. The import result, the report count and the error list are checked
 * together, because an import may succeed and still leave messages.
 */
#include "data/import/MeasurementDataIndentation.h"

#include "core/params/AreaFunctionDetails.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// A report around the given results element.
std::string report(const std::string& results, const std::string& more = "")
{
    // The curve points and properties sit at results/cycles/cycle, so the helper builds that whole
    // path. It makes exactly one report, which is why callers read it with getMeasurementData(1).
    return "<hardness><test_report test_identifier=\"T1\">" + more + "<results><cycles><cycle>" + results +
           "</cycle></cycles></results></test_report></hardness>";
}

// The units are mixed on purpose: the contact modulus is in MPa and the other two quantities are
// in GPa. A value stored without conversion would come out as 190000 instead of 190.
const std::string kProperties =
    "<properties><poisson_ratio_of_test_piece>0.25</poisson_ratio_of_test_piece>"
    "<indentation_modulus_of_test_piece units=\"GPa\">210</indentation_modulus_of_test_piece>"
    "<reduced_plane_strain_modulus_of_contact units=\"MPa\">190000"
    "</reduced_plane_strain_modulus_of_contact>"
    "<indentation_hardness units=\"GPa\">2</indentation_hardness></properties>";

// Runs texts from well-formed to broken through the import, then checks numbering, sharing between
// measurements and the area-function default.
TEST(XmlTestReportTest, RootAndReportStructure)
{
    struct Case {
        std::string xml;
        bool ok;
        int reports;
        std::string errors;
    };
    // The root name is compared without regard to case, so "Hardness" passes, but as a whole, so
    // "hardness_report" does not. An empty root is a valid text with no reports, and an empty
    // results or cycles element does not spoil its report. Inside results, however, a child with
    // another name than cycles fails the report, so that case ends with 0 reports.
    const Case cases[] = {
        {"<Hardness><test_report/></Hardness>", true, 1, ""},
        {"<hardness_report><test_report/></hardness_report>", false, 0,
         "no vodezo xml file. childnode is not named hardness\n"},
        {"<hardness/>", true, 0, ""},
        // a failed report and the ones after it are not kept
        {"<hardness><test_report/><summary/><test_report/></hardness>", false, 1,
         "no vodezo xml file. childnode is not named test_report\n"},
        {"<hardness><test_report><results><cycle/></results></test_report></hardness>", false, 0,
         "no vodezo xml file. childnode is not named cycles\n"},
        {"<hardness><test_report><results/></test_report><test_report><results><cycles/></results>"
         "</test_report></hardness>",
         true, 2, ""},
        {"<hardness><test_report>", false, 0, ""}, // not well-formed
        {"", false, 0, ""},
    };
    for (const auto& c : cases) {
        TMeasurementDataIndentationComplete m;
        EXPECT_EQ(m.importVodezoText(c.xml, false), c.ok) << c.xml;
        EXPECT_EQ(m.getReportCount(), c.reports) << c.xml;
        // Blank errors mean two things in the table. On a successful case the messages must be
        // empty. On a failed case, such as the empty text, the wording is left open and only some
        // message is required.
        if (!c.errors.empty() || c.ok)
            EXPECT_EQ(m.getErrorMessages(), c.errors) << c.xml;
        else
            EXPECT_FALSE(m.getErrorMessages().empty());
    }
    TMeasurementDataIndentationComplete m;
    // The second argument, true here, asks for curves with lateral values; the table above passes
    // false.
    ASSERT_TRUE(
        m.importVodezoText("<hardness><test_report test_identifier=\"A\"/><test_report/></hardness>", true));
    // Reports count from 1 in document order. A missing test_identifier gives an empty name and is
    // no error.
    EXPECT_EQ(m.getMeasurementData(1)->getName(), "A");
    EXPECT_EQ(m.getMeasurementData(2)->getName(), "");
    EXPECT_TRUE(m.getMeasurementData(1)->getResultData().getCurve()->withLateralValues());
    // With two reports the valid numbers are 1 and 2, so both neighbours of that range must throw.
    EXPECT_THROW(m.getMeasurementData(3), std::out_of_range);
    EXPECT_THROW(m.getMeasurementData(0), std::out_of_range);

    // Another measurement shares the reports; clear empties reports and errors.
    TMeasurementDataIndentationComplete all;
    // Adding appends without looking for duplicates: 2 + 2 reports give 4, and number 3 is the
    // first report of the second round. The pointer comparison below shows that the report itself
    // is held, not a copy.
    all.addCompleteData(m);
    all.addCompleteData(m);
    ASSERT_EQ(all.getReportCount(), 4);
    EXPECT_EQ(all.getMeasurementData(3), m.getMeasurementData(1));
    // The reports of m are used again below, so clear may only let go of this object's hold on
    // them.
    all.clear();
    EXPECT_EQ(all.getReportCount(), 0);

    // Area-function details are created on first request and kept.
    auto& res = m.getMeasurementData(1)->getResultData();
    const auto details = res.getAreaFunctiondata();
    EXPECT_EQ(*details, TAreaFunctionDetails(false, 1, "24.5*h^2"));
    EXPECT_EQ(res.getAreaFunctiondata(), details);
}

// Declares an internal and an external entity and uses both in an attribute that the import stores
// as the report's name.
TEST(XmlTestReportTest, DoctypeAndEntitiesAreNotExpanded)
{
    TMeasurementDataIndentationComplete m;
    const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE hardness [<!ENTITY x \"expanded\">"
                            "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
                            "<hardness><test_report test_identifier=\"&x;&ext;&amp;\"/></hardness>";
    // The import result is deliberately not checked. What counts is that a report is kept, so that
    // its name can be examined.
    m.importVodezoText(xml, false);
    ASSERT_EQ(m.getReportCount(), 1);
    // Only the absence of the replacement texts is required; what stands in the name instead is
    // left open.
    EXPECT_EQ(m.getMeasurementData(1)->getName().find("expanded"), std::string::npos);
    EXPECT_EQ(m.getMeasurementData(1)->getName().find("root:"), std::string::npos);
}

// Reads one report twice. The complete measurement drops it because it fails near its end, while
// the single report object keeps the parts read up to that point.
TEST(XmlTestReportTest, TestPieceProcedureAndTemperature)
{
    // Several elements are repeated, misplaced or incomplete on purpose, to show which one counts:
    // two remarks in each section, three temperatures with different units and types, a polishing
    // element that is not the first child, and a custom field list broken by a foreign element.
    const std::string xml =
        "<hardness><test_report>"
        "<test_piece><test_piece_identifier>P7</test_piece_identifier><remarks>r1</remarks><remarks>r2</"
        "remarks>"
        "<surface><cleaning method=\"ultrasonic\"/></surface><preparation><x/><polishing process=\"no\"/>"
        "</preparation></test_piece>"
        "<procedure><temperature units=\"Celsius\" type_of_value=\"measured\">21,5</temperature>"
        "<temperature units=\"degC\" type_of_value=\"nominal\">23</temperature>"
        "<temperature units=\"kelvin\">300</temperature>"
        "<remarks>first</remarks><remarks>second</remarks>"
        "<indenter indenter_shape=\"Berkovich\" indenter_material=\"diamond\"/>"
        "<radius_of_spherical_indenter units=\"um\">0.2</radius_of_spherical_indenter>"
        "<testing_machine_identifier indentation_multiplicity=\"1\">M-1</testing_machine_identifier>"
        "<relative_humidity units=\"%\">45</relative_humidity></procedure>"
        "<custom_fields><custom_field_name custom_field_value=\"3\" custom_field_units=\"mm\" "
        "definition_uri=\"http://example.invalid/x\">depth</custom_field_name><other/>"
        "<custom_field_name>late</custom_field_name></custom_fields>"
        "</test_report></hardness>";
    TMeasurementDataIndentationComplete m;
    EXPECT_FALSE(m.importVodezoText(xml, false)); // the custom field list fails on "other"
    // Messages come in document order and are compared letter for letter. The second temperature
    // is reported for its unit "degC"; the third has a known unit but no type_of_value, which is
    // reported as an empty type.
    EXPECT_EQ(
        m.getErrors(),
        (TErrorTextList{
            "no measurement data type found. Should be in [celsius,kelvin,fahrenheit] but was \"degC\".",
            "no measurement data type found. Should be in [measured,nonimal] but was \"\".",
            "no vodezo xml file. childnode is not named custom_field_name"}));
    EXPECT_EQ(m.getReportCount(), 0);

    // The same report read on its own shows what was read.
    TMeasurementDataIndentation r(false);
    TErrorTextList errors;
    EXPECT_FALSE(r.importVodezoText(xml, errors));
    EXPECT_EQ(r.getTestPieceData().getIdentifier(), "P7");
    EXPECT_EQ(r.getTestPieceData().getRemarks(), "r2"); // the last one wins
    EXPECT_EQ(r.getTestPieceData().getSurfaceCleaning(), "ultrasonic");
    EXPECT_EQ(r.getTestPieceData().getPreparationPolishing(),
              "no preparation polishing given"); // first child only
    const auto& p = r.getProcedureData();
    // Value and unit are those of the last temperature element. That element has no type_of_value,
    // and the type reads "nominal", as in the element before it.
    EXPECT_EQ(p.getTemperature().getValue(), 300);
    EXPECT_EQ(p.getTemperature().getUnit(), "kelvin");
    EXPECT_EQ(p.getTemperature().getType(), "nominal");
    // Here the first remark is kept, unlike the test piece above, where the last one is.
    EXPECT_EQ(p.getRemarks(), "first");
    EXPECT_EQ(p.getIndenterShapeName(), "Berkovich");
    EXPECT_EQ(p.getIndenterMaterialName(), "diamond");
    // Tip size and unit are stored side by side without conversion, so 0.2 stays 0.2 and the unit
    // stays as written.
    EXPECT_EQ(p.getIndenterTipSize(), 0.2);
    EXPECT_EQ(p.getIndenterTipUnit(), "um");
    EXPECT_EQ(p.getMachineIdentifier(), "M-1");
    EXPECT_EQ(p.getMachineMultiplicity(), "1");
    // Value and unit are joined by a space into one text.
    EXPECT_EQ(p.getHumidity(), "45 %");
    // A value the report does not give is answered with a sentence saying so, not with an empty
    // string.
    EXPECT_EQ(p.getTestMethodControl(), "no test method control given");
    auto& cf = r.getCustomData();
    // Each of the three children counts as a field, the wrongly named one included. Reading stops
    // at that one, so the third field exists but its name "late" was never taken and stays empty.
    ASSERT_EQ(cf.getCustomFieldCount(), 3);
    EXPECT_EQ(cf.getCustomFieldData(1).getName(), "depth");
    EXPECT_EQ(cf.getCustomFieldData(1).getUnit(), "mm");
    EXPECT_EQ(cf.getCustomFieldData(1).getDefinitionURI(), "http://example.invalid/x");
    EXPECT_EQ(cf.getCustomFieldData(3).getName(), "");
    EXPECT_THROW(cf.getCustomFieldData(4), std::out_of_range);

    TMeasurementDataIndentationComplete plain;
    EXPECT_TRUE(
        plain.importVodezoText("<hardness><test_report><procedure/></test_report></hardness>", false));
    // An empty procedure is accepted. Humidity then consists of an empty value and an empty unit
    // around the joining space.
    EXPECT_EQ(plain.getMeasurementData(1)->getProcedureData().getHumidity(), " ");
}

TEST(XmlTestReportTest, PointsAndUnits)
{
    // The children of points are called p and q to show that their names do not matter. The second
    // has no time, which must not fail the import.
    const std::string points =
        "<points><p><force units=\"mN\">1</force><indentation_depth units=\"nm\">100"
        "</indentation_depth><time units=\"s\">0.5</time></p>"
        "<q><force units=\"mN\">2</force><indentation_depth units=\"nm\">200</indentation_depth>"
        "</q></points>";
    TMeasurementDataIndentationComplete m;
    ASSERT_TRUE(
        m.importVodezoText(report("<points><p><force units=\"N\">9</force></p></points>" + points), false))
        << m.getErrorMessages();
    const auto& c = *m.getMeasurementData(1)->getResultData().getCurve();
    ASSERT_EQ(c.getPointCount(), 2); // only the second points element
    // Curve points count from 0, unlike reports. Point 1 has 2 mN, which is 0.002 N; point 0 has
    // 100 nm, which is 0.1 µm.
    EXPECT_DOUBLE_EQ(c.getLoadValueInNewton(1), 0.002);
    EXPECT_DOUBLE_EQ(c.getDepthValueInMicroMeter(0), 0.1);
    EXPECT_DOUBLE_EQ(c.getTimeValueInSeconds(1), 0.5); // repeated from the previous point

    struct Unit {
        std::string element, unit;
        double value; // in N, µm or s
    };
    // Every value in the text is 1, so the expected number is the conversion factor itself. Case
    // matters: mN is 1e-3 N and MN is 1e6 N. The micro prefix exists as two characters, the micro
    // sign (C2 B5 in UTF-8) and the Greek letter mu (CE BC), and both have to be understood.
    const Unit units[] = {
        {"force", "N", 1},
        {"force", "mN", 1e-3},
        {"force", "MN", 1e6},
        {"force", "\xC2\xB5N", 1e-6},
        {"force", "\xCE\xBCN", 1e-6},
        {"force", "nN", 1e-9},
        {"indentation_depth", "m", 1e6},
        {"indentation_depth", "mm", 1e3},
        {"indentation_depth", "\xCE\xBCm", 1},
        {"indentation_depth", "nm", 1e-3},
        {"time", "ms", 1e-3},
        {"time", "\xC2\xB5s", 1e-6},
        {"time", "ns", 1e-9},
    };
    for (const auto& u : units) {
        TMeasurementDataIndentationComplete one;
        ASSERT_TRUE(one.importVodezoText(report("<points><p><" + u.element + " units=\"" + u.unit + "\">1</" +
                                                u.element + "></p></points>"),
                                         false))
            << u.unit;
        const auto& k = *one.getMeasurementData(1)->getResultData().getCurve();
        // Each text holds one quantity, so the getter is picked by the element name; whatever is
        // neither force nor time is read as depth.
        const double got = u.element == "force"  ? k.getLoadValueInNewton(0)
                           : u.element == "time" ? k.getTimeValueInSeconds(0)
                                                 : k.getDepthValueInMicroMeter(0);
        EXPECT_DOUBLE_EQ(got, u.value) << u.element << " " << u.unit;
    }
    // A missing unit, a unit of another quantity and a wrong letter case (S for s) each fail the
    // whole report with exactly one message.
    for (const std::string bad :
         {"<force>1</force>", "<force units=\"kg\">1</force>", "<time units=\"S\">1</time>"}) {
        TMeasurementDataIndentationComplete one;
        EXPECT_FALSE(one.importVodezoText(report("<points><p>" + bad + "</p></points>"), false)) << bad;
        EXPECT_EQ(one.getReportCount(), 0);
        EXPECT_EQ(one.getErrors().size(), 1u);
    }
}

TEST(XmlTestReportTest, PropertiesAreTakenWithTheirUnits)
{
    TMeasurementDataIndentationComplete m;
    ASSERT_TRUE(m.importVodezoText(report(kProperties), false)) << m.getErrorMessages();
    auto& res = m.getMeasurementData(1)->getResultData();
    // The report has one Poisson ratio, and it goes to the effective and the reduced modulus data
    // alike.
    EXPECT_EQ(res.getEmodData()->getEffectiveData()->getNy(), 0.25);
    EXPECT_EQ(res.getEmodData()->getReducedData()->getNy(), 0.25);
    EXPECT_DOUBLE_EQ(res.getEmodData()->getEffectiveData()->getEmodInGPa(), 210);
    // 190000 MPa divided by 1000 gives 190 GPa.
    EXPECT_DOUBLE_EQ(res.getEmodData()->getReducedData()->getEmodInGPa(), 190);
    EXPECT_DOUBLE_EQ(res.getContactData()->getHardnessInGigaPascal(), 2);
    // A hardness taken from a report does not count as loaded contact data.
    EXPECT_FALSE(res.wasContactDataLoaded());

    // Missing values are reported and left unset; a value without units fails the report.
    TMeasurementDataIndentationComplete none;
    EXPECT_TRUE(none.importVodezoText(report("<properties/>"), false));
    // The Poisson ratio is missing too but causes no message; it silently keeps its default of
    // 0.3, checked below, while the other three stay 0.
    EXPECT_EQ(none.getErrors(), (TErrorTextList{"no indentation_modulus_of_test_piece found.",
                                                "no reduced_plane_strain_modulus_of_contact found.",
                                                "no indentation_hardness found."}));
    auto& r0 = none.getMeasurementData(1)->getResultData();
    EXPECT_EQ(r0.getEmodData()->getEffectiveData()->getNy(), 0.3);
    EXPECT_EQ(r0.getEmodData()->getEffectiveData()->getEmodInGPa(), 0);
    EXPECT_EQ(r0.getContactData()->getHardnessInGigaPascal(), 0);

    TMeasurementDataIndentationComplete noUnit;
    EXPECT_FALSE(noUnit.importVodezoText(report("<properties><indentation_hardness>2</indentation_hardness>"
                                                "</properties>"),
                                         false));
    EXPECT_EQ(noUnit.getReportCount(), 0);
    // The message is searched for, not compared as a whole, because the other missing properties
    // may be reported beside it.
    EXPECT_NE(noUnit.getErrorMessages().find("no units given for indentation_hardness"), std::string::npos);
}

} // namespace
} // namespace lamivex

namespace lamivex {

// Covers both ways to construct a result, for curves with and without lateral values.
TEST(XmlTestReportTest, ResultsHoldTheCurveTheyAreMadeWith)
{
    // Without a curve (or with a null one) a result starts with an empty
    // curve of its kind; a curve given is held as it stands.
    for (const bool lateral : {false, true}) {
        TMeasurementDataIndentation plain(lateral);
        TMeasurementDataIndentation none(lateral, nullptr);
        for (auto* m : {&plain, &none}) {
            const auto& curve = m->getResultData().getCurve();
            ASSERT_NE(curve, nullptr);
            EXPECT_EQ(curve->withLateralValues(), lateral);
            EXPECT_EQ(curve->getPointCount(), 0);
        }
    }
    // The curve already has a point when it is handed over. Comparing the pointers shows that the
    // result shares this very object.
    auto own = std::make_shared<TQVLoadDepthTimeCurve>();
    own->addPoint({1.0, 2.0, 3.0});
    TMeasurementDataIndentation given(false, own);
    EXPECT_EQ(given.getResultData().getCurve(), own);
}

} // namespace lamivex
