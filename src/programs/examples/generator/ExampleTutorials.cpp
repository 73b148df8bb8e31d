/*
 * Composes one quick start text per example project as HTML and prints each to an A4 PDF in the
 * tutorial folder. The four Hertz texts call the same setup functions that writeExamples hands to
 * writeHertzProject, so grid, steps, load and film in the text follow the project. Their contact
 * values come from THertzContact and hertzEvaluation, not from a project file, so the projects
 * need not exist yet. The residual text is mostly typed numbers and must be kept in step by hand.
 * writeTutorials builds all five texts first and then passes them one by one to writePdf.
 */
#include "programs/examples/generator/ExampleTutorials.h"

#include "core/base/AtomicFileWriter.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>

#include <cmath>
#include <exception>
#include <system_error>
#include <utility>

namespace lamivex::examples {

namespace fs = std::filesystem;

namespace {

// Fixed notation with a point as decimal separator whatever the locale, since QString::number does
// not use one. Values are rounded to aDecimals: 0.09667 with 3 decimals reads 0.097.
QString number(double aValue, int aDecimals)
{
    return QString::number(aValue, 'f', aDecimals);
}

// For captions and file names, which are plain text: a "&" or "<" in them would otherwise be read
// as HTML. The other text pieces here carry entities and tags on purpose and must not go through
// this.
QString escaped(const std::string& aText)
{
    return QString::fromStdString(aText).toHtmlEscaped();
}

QString heading(const std::string& aCaption)
{
    return "<h1>Quick start: " + escaped(aCaption) + "</h1>";
}

// One point in y means the XZ plane, so the y count is left out: {201, 1, 101} reads "201 x 101
// points in the XZ plane", {41, 21, 31} reads "41 x 21 x 31 points".
QString gridText(const TExampleSetup& aSetup)
{
    const TExampleGrid& g = aSetup.grid;
    return g.yn == 1 ? QString("%1 x %2 points in the XZ plane").arg(g.xn).arg(g.zn)
                     : QString("%1 x %2 x %3 points").arg(g.xn).arg(g.yn).arg(g.zn);
}

// The sentence is left open, without a full stop, because each caller continues it in its own way
// (". The project", ", covered by a film", " and moved along x"). The contact works in µm, N and
// TPa, where 1 N/µm² is 1 TPa, so the factor 1000 gives GPa for a modulus and mN for the load.
QString contactText(const THertzInput& aIn)
{
    return "A sphere of radius " + number(aIn.sphereRadius, 1) + " &micro;m (Young's modulus " +
           number(aIn.sphereModulus * 1000, 0) + " GPa, Poisson's ratio " + number(aIn.sphereNu, 2) +
           ") is pressed with " + number(aIn.load * 1000, 1) +
           " mN onto an elastic half-space (Young's modulus " + number(aIn.substrateModulus * 1000, 0) +
           " GPa, Poisson's ratio " + number(aIn.substrateNu, 2) + ")";
}

// The known values of the contact: a, p0, the approach, the von Mises peak
// and the edge stress, and with aWithEvaluation what the evaluation of the
// load-depth curve gives.
QString hertzValues(const THertzContact& aContact, bool aWithEvaluation)
{
    // Returns bare list items; the caller supplies the <ul> around them and can put items of its
    // own in front.
    const double a = aContact.contactRadius();
    const double p0 = aContact.maxPressure() * 1000; // GPa
    // The same evaluation fills the load page and the Strelvo results of the project, so the
    // figures printed from it agree with what those pages were given.
    const THertzEvaluation e = hertzEvaluation(aContact);
    QString html = "<li>contact radius a = " + number(a, 4) + " &micro;m</li>";
    html += "<li>mean contact pressure = " + number(p0 * 2 / 3, 2) +
            " GPa, maximum pressure p0 = " + number(p0, 2) +
            " GPa at the centre (normal stress &sigma;<sub>zz</sub> = -p0 there)</li>";
    // The approach is in µm, hence the factor 1000 for nm.
    html +=
        "<li>mutual approach of sphere and surface = " + number(aContact.approach() * 1000, 2) + " nm</li>";
    // p0 is already in GPa, so the von Mises value must be converted before the division or the
    // ratio would be 1000 times too small. The depth is divided by a in the same unit, µm, and
    // needs no factor.
    html +=
        "<li>the von Mises stress peaks below the surface on the axis: " + number(e.maxVonMises * 1000, 2) +
        " GPa (" + number(e.maxVonMises * 1000 / p0, 3) + " p0) at a depth of " +
        number(e.maxVonMisesDepth, 4) + " &micro;m (" + number(e.maxVonMisesDepth / a, 2) + " a)</li>";
    // The formula is text only; the number is the evaluation's maxTensile. With a Poisson's ratio
    // of 0.3 the factor is 0.4 / 3 = 0.133 of p0.
    html +=
        "<li>outside the contact (r &gt; a) the surface carries no normal stress; at the contact edge the "
        "radial stress is tensile, (1 - 2&nu;)/3 p0 = " +
        number(e.maxTensile * 1000, 3) + " GPa</li>";
    // 0.5 / R is the B that writeIndenter stores; a radius of 10 µm gives 0.050 /µm. The exponents
    // 2 and 1.5 are typed into the text, so a change of the shape exponent or the fit law has to
    // be made here too. The constant c comes in N/µm^1.5 and is shown in mN. The hardness F/(πa²)
    // is the mean contact pressure listed above, with one more decimal.
    if (aWithEvaluation)
        html +=
            "<li>the indenter's shape near its tip is z = B r<sup>n</sup> with B = 1/(2R) = " +
            number(0.5 / aContact.input().sphereRadius, 3) +
            " /&micro;m and n = 2</li>"
            "<li>the load-depth curve follows the last fit F = c h<sup>m</sup> with m = 1.5 and c = 4/3 E* "
            "&radic;R = " +
            number(e.b * 1000, 3) + " mN/&micro;m<sup>1.5</sup>, E* = " + number(e.reducedModulus * 1000, 1) +
            " GPa being the effective modulus; the hardness at the full load, F/(&pi;a<sup>2</sup>), is " +
            number(e.hardness * 1000, 3) + " GPa; the fit range runs from " +
            QString::number(kFitRangeLowerPercent) + " % to " + QString::number(kFitRangeUpperPercent) +
            " % of the maximum load</li>";
    return html;
}

// aView goes in as HTML, unescaped. The text points to "the list above", so this block has to
// follow the known values.
QString closing(const QString& aView)
{
    return "<h2>How to look at it</h2><p>" + aView +
           " Choose the component (for example the von Mises stress or &sigma;<sub>zz</sub>) and the plane, "
           "click a point for the cross sections through it and compare the values with the list above.</p>";
}

// Uses the setup with the quarter block, so the extent is given as xyEnd and zEnd in µm, not in
// multiples of a as for the plane.
QString blockHtml()
{
    const TExampleSetup setup = cubeExampleSetup();
    const THertzContact contact(setup.contact);
    return heading(kHertzCaption) + "<h2>What the example shows</h2><p>" + contactText(setup.contact) +
           ". The project " + escaped(kHertzProject) +
           " holds the closed-form stress and displacement field of this contact on " + gridText(setup) +
           ": the quarter x, y &ge; 0 of the symmetric contact, from the axis to " +
           number(setup.quarter.xyEnd, 1) + " &micro;m in x and y and to " + number(setup.quarter.zEnd, 1) +
           " &micro;m in depth, with a load animation of " + QString::number(setup.steps) +
           " steps up to the full load.</p><h2>Known values to check</h2><ul>" + hertzValues(contact, true) +
           "</ul>" +
           closing(
               "After loading, the result bar's \"2D graph\" button opens the field plot on the plane y = 0, "
               "which cuts through the axis of the contact; the plane and its position choose another cut. "
               "The Strelvo results show the force, depth, hardness and moduli above.");
}

// The stated reach of 2a and 3a is what regionFor chooses when no quarter block is set. 201 points
// over 4a are about a/50 apart in x, while the block has 41 points over 1.5 µm, about 0.0375 µm
// apart; the closing remark on the finer spacing rests on this.
QString planeHtml()
{
    const TExampleSetup setup = planeExampleSetup();
    const THertzContact contact(setup.contact);
    return heading(kHertzPlaneCaption) + "<h2>What the example shows</h2><p>" + contactText(setup.contact) +
           ". The project " + escaped(kHertzPlaneProject) +
           " holds the closed-form stress and displacement field of this contact on " + gridText(setup) +
           ", reaching 2a on both sides of the axis and 3a in depth, with a load animation of " +
           QString::number(setup.steps) +
           " steps up to the full load.</p><h2>Known values to check</h2><ul>" + hertzValues(contact, true) +
           "</ul>" +
           closing("After loading, the result bar's \"2D graph\" button opens the field plot of the XZ plane "
                   "through the axis, at a finer spacing than the block example.");
}

QString iStressHtml()
{
    const TExampleSetup setup = iStressExampleSetup();
    const THertzContact contact(setup.contact);
    const TIStressFilm& film = setup.film;
    // Formatted once and used for the film's stress, the difference of the fields and the i-Stress
    // result, because writeHertzProject takes all three from this one setup value. -3 reads "-3.0
    // GPa".
    const QString stress = number(film.stressInGigaPascal, 1) + " GPa";
    const QString thickness = number(film.thicknessInMicroMeter, 4) + " &micro;m";
    // "new" is step 0 of the field values and "orig" step 1: writeField adds the stress to step 0
    // alone, at points with z up to the film thickness. That is why the difference is the plain
    // stress inside the film and 0 below it. The phrase "a fifth of the contact radius" is typed
    // and belongs to the 0.2 * a in iStressExampleSetup.
    return heading(kIStressCaption) + "<h2>What the example shows</h2><p>" + contactText(setup.contact) +
           ", covered by a film of the same elastic constants, " + thickness +
           " thick (a fifth of the contact radius), under an equi-biaxial intrinsic stress of " + stress +
           ". The project " + escaped(kIStressProject) + " on " + gridText(setup) +
           " holds two fields: the Hertz field alone (\"orig\") and the same with the film's stress "
           "(\"new\")."
           "</p><h2>Known values to check</h2><ul><li>\"new\" minus \"orig\" is " +
           stress + " in &sigma;<sub>xx</sub> and &sigma;<sub>yy</sub> from the surface down to " +
           thickness +
           ", and 0 below the film and in every other stress component</li><li>the i-Stress result reads " +
           stress + "</li>" + hertzValues(contact, false) + "</ul>" +
           closing("After loading, the i-Stress module shows the film's stress; the field plot shows either "
                   "field and their difference.");
}

// The four steps sit at x = 0, a/3, 2a/3 and a, so the shift per step is the length over steps -
// 1, as in stepXPosition; the setup must keep at least two steps. The friction share 0.1 is also
// written out in writeScratch, and both places have to change together.
QString scratchHtml()
{
    const TExampleSetup setup = scratchExampleSetup();
    const THertzContact contact(setup.contact);
    const double length = setup.scratch.lengthInMicroMeter;
    return heading(kScratchCaption) + "<h2>What the example shows</h2><p>" + contactText(setup.contact) +
           " and moved along x. The project " + escaped(kScratchProject) + " on " + gridText(setup) +
           " holds " + QString::number(setup.steps) +
           " steps at the full load, the contact's centre moved evenly from x = 0 to x = " +
           number(length, 4) +
           " &micro;m (one contact radius), with the measured scratch: a normal force of " +
           number(setup.contact.load * 1000, 1) + " mN and a lateral force of " +
           number(0.1 * setup.contact.load * 1000, 1) +
           " mN (a friction coefficient of 0.1).</p><h2>Known values to check</h2><ul>"
           "<li>at every step the deepest surface pressure, -p0, sits under the contact's centre, which "
           "moves "
           "by " +
           number(length / (setup.steps - 1), 4) + " &micro;m per step</li>" + hertzValues(contact, false) +
           "</ul>" +
           closing(
               "After loading, the Tembrik module shows the scratch path and forces; the animation runs the "
               "contact along the path.");
}

// Only E* and a are computed here; layers, positions, reduced moduli and stresses are typed and
// must match what writeResidualReferenceProject writes. The depths can be checked with (b² - r²) /
// (2R), close to the formula in the text: for the indent at (-140, 0), (22500 - 19600) / 30000 =
// 0.097 µm. The one at (-140, 60) has r² = 23200, above b² = 22500, so it lies beside the crater
// and is the reference. The mean stress is (0 - 1.5 - 2.5 - 3.0) / 4 = -1.75 GPa.
QString residualHtml()
{
    // The default input, which the other setups start from as well. The braces matter: with round
    // brackets, contact(THertzInput()) would declare a function.
    const THertzContact contact{THertzInput{}};
    return heading(kResidualCaption) +
           "<h2>What the example shows</h2><p>A steel substrate (210 GPa, Poisson's ratio 0.3) carries a top "
           "coating of 0.25 &micro;m on an interlayer of 0.25 &micro;m. Both layers have the substrate's "
           "modulus and Poisson's ratio, so the Hertz field of the half-space is exact for the stack; they "
           "differ from the substrate by their residual stresses alone. A ball of 30 mm diameter has ground "
           "a "
           "calotte "
           "of 300 &micro;m diameter into it; four indents with a sphere of 10 &micro;m radius at 10 mN lie "
           "on "
           "a 2 x 2 map (x = -140 and -100 &micro;m, y = 0 and 60 &micro;m about the crater's centre). The "
           "reference lies beside the crater; the three samples lie 0.097 &micro;m (top coating), 0.297 "
           "&micro;m and 0.417 &micro;m (interlayer) below the surface. Each curve follows the Hertz law F = "
           "4/3 E<sub>r</sub> &radic;R h<sup>1.5</sup> with the reduced moduli 200, 185, 170 and 150 GPa. "
           "The "
           "project " +
           escaped(kResidualProject) +
           " holds the state after the series evaluation and the fit: one field per curve (the Hertz field "
           "of "
           "its contact with the curve's equi-biaxial residual stress in the film left below the indent) and "
           "the results.</p><h2>Known values to check</h2><ul>"
           "<li>the material table of the module: top coating and interlayer, 0.25 &micro;m each, 210 GPa "
           "and 0.3 like the substrate</li>"
           "<li>the project's own load page (the sphere of 10 &micro;m radius at 10 mN on the stack): E* "
           "= " +
           number(contact.reducedModulus() * 1000, 1) +
           " GPa, contact radius a = " + number(contact.contactRadius(), 4) +
           " &micro;m</li>"
           "<li>the residual stresses found: reference 0 GPa, sample_1 -1.5 GPa, sample_2 -2.5 GPa, sample_3 "
           "-3.0 GPa; their mean is -1.75 GPa</li>"
           "<li>the depth of an indent is &radic;(R<sup>2</sup> - r<sup>2</sup>) - &radic;(R<sup>2</sup> - "
           "b<sup>2</sup>), with R = 15 mm the ball radius, b = 150 &micro;m the crater radius and r the "
           "distance from the crater's centre</li>"
           "<li>in each sample's field, &sigma;<sub>xx</sub> and &sigma;<sub>yy</sub> differ from the Hertz "
           "values by the sample's residual stress above the coating's bottom (0.5 &micro;m below the "
           "surface), and not below it</li></ul>"
           "<h2>How to look at it</h2><p>Open the residual stress reference module: \"curves\" lists the "
           "four "
           "measurements with their positions in the calotte and both layers, \"load\" the measurement data, "
           "\"fit\" the fields of the reference and of each sample with the sample's stress in x and y, and "
           "\"results\" the table of the stresses, the value table, heat map and surface over the map, the "
           "Gauss distribution and the depth profile.</p>";
}

// Lays the HTML out in memory first, so a text that yields no PDF raises ExampleError before the
// output file is opened. Text layout uses fonts, so a QGuiApplication has to exist by then.
void writePdf(const fs::path& aFile, const QString& aHtml)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the life of the writer before the buffer is read, so the bytes
        // taken below are the finished document.
        QPdfWriter writer(&buffer);
        // The page size has to be set before print starts painting the first page.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle("Quarnis quick start");
        writer.setCreator("lamivex-examples");
        QTextDocument document;
        document.setHtml(aHtml);
        document.print(&writer);
    }
    if (buffer.data().isEmpty())
        throw ExampleError("the tutorial could not be written: " + aFile.string());
    // The length is passed along because a PDF is binary and may contain zero bytes. commit comes
    // last, after the whole content has been handed over.
    TAtomicFileWriter out(aFile.string());
    out.write(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    out.commit();
}

} // namespace

// Gives for example "QST - Sphere on a half-space (Hertz).pdf". The caption goes in as it is, so
// it must not contain a "/", which would be taken as a folder, and two examples must not share a
// caption or the later PDF would replace the earlier one.
std::string tutorialFileName(const std::string& aCaption)
{
    return "QST - " + aCaption + ".pdf";
}

void writeTutorials(const fs::path& aDataFolder)
{
    std::error_code ec;
    // The overload with an error code returns false for a missing folder instead of raising a
    // filesystem error, so the caller gets an ExampleError naming the path. Only the tutorial
    // folder below it is created.
    if (!fs::is_directory(aDataFolder, ec))
        throw ExampleError("data folder not found: " + aDataFolder.string());
    const fs::path folder = aDataFolder / kTutorialFolder;
    try {
        fs::create_directories(folder);
        // The captions are those of the example list in writeExamples; a new example needs a row
        // here as well. The texts are all composed before the first file is written.
        const std::pair<std::string, QString> tutorials[] = {
            {kHertzCaption, blockHtml()},       {kHertzPlaneCaption, planeHtml()},
            {kIStressCaption, iStressHtml()},   {kScratchCaption, scratchHtml()},
            {kResidualCaption, residualHtml()},
        };
        // There is no staging folder as in writeExamples: if one PDF fails, those written before
        // it stay.
        for (const auto& [caption, html] : tutorials)
            writePdf(folder / tutorialFileName(caption), html);
    } catch (const ExampleError&) {
        // This handler must stand before the one for std::exception, from which ExampleError
        // derives; otherwise its message would be wrapped in the general one.
        throw;
    } catch (const std::exception& e) {
        // Turns file system and writer errors into ExampleError, so that a caller has one type to
        // catch for them.
        throw ExampleError(std::string("writing the tutorials failed: ") + e.what());
    }
}

} // namespace lamivex::examples
