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

namespace lamivex::examples {

namespace fs = std::filesystem;

namespace {

struct TTutorial {
    std::string caption;
    std::string project;
    QString view;
};

QString number(double aValue, int aDecimals)
{
    return QString::number(aValue, 'f', aDecimals);
}

// The largest von Mises stress on the axis below the contact and its depth.
std::pair<double, double> vonMisesPeakOnAxis(const THertzContact& aContact)
{
    double best = 0;
    double depth = 0;
    const double a = aContact.contactRadius();
    for (int i = 1; i <= 3000; ++i) {
        const double z = 3 * a * i / 3000;
        const TAxisymmetricState s = aContact.stateAt(0, z);
        // On the axis the radial and hoop stresses are equal and no shear acts.
        const double mises = std::abs(s.sz - s.sr);
        if (mises > best) {
            best = mises;
            depth = z;
        }
    }
    return {best, depth};
}

QString tutorialHtml(const TTutorial& aTutorial, const TExampleSetup& aSetup)
{
    const THertzInput& in = aSetup.contact;
    const THertzContact contact(in);
    const double a = contact.contactRadius();
    const double p0 = contact.maxPressure() * 1000; // GPa
    const auto [mises, depth] = vonMisesPeakOnAxis(contact);
    const TExampleGrid& g = aSetup.grid;
    const QString grid = g.yn == 1 ? QString("%1 x %2 points in the XZ plane").arg(g.xn).arg(g.zn)
                                   : QString("%1 x %2 x %3 points").arg(g.xn).arg(g.yn).arg(g.zn);
    QString html;
    html += "<h1>Quick start: " + QString::fromStdString(aTutorial.caption).toHtmlEscaped() + "</h1>";
    html += "<h2>What the example shows</h2><p>A sphere of radius " + number(in.sphereRadius, 1) +
            " &micro;m (Young's modulus " + number(in.sphereModulus * 1000, 0) + " GPa, Poisson's ratio " +
            number(in.sphereNu, 2) + ") is pressed with " + number(in.load * 1000, 1) +
            " mN onto an elastic half-space (Young's modulus " + number(in.substrateModulus * 1000, 0) +
            " GPa, Poisson's ratio " + number(in.substrateNu, 2) + "). The project " +
            QString::fromStdString(aTutorial.project).toHtmlEscaped() +
            " holds the closed-form stress and displacement field of this contact on " + grid +
            ", reaching 2a on both sides of the axis and 3a in depth, with a load animation of " +
            QString::number(aSetup.steps) + " steps up to the full load.</p>";
    html += "<h2>Known values to check</h2><ul>";
    html += "<li>contact radius a = " + number(a, 4) + " &micro;m</li>";
    html += "<li>mean contact pressure = " + number(p0 * 2 / 3, 2) +
            " GPa, maximum pressure p0 = " + number(p0, 2) +
            " GPa at the centre (normal stress &sigma;<sub>zz</sub> = -p0 there)</li>";
    html +=
        "<li>mutual approach of sphere and surface = " + number(contact.approach() * 1000, 2) + " nm</li>";
    html += "<li>the von Mises stress peaks below the surface on the axis: " + number(mises * 1000, 2) +
            " GPa (" + number(mises * 1000 / p0, 3) + " p0) at a depth of " + number(depth, 4) +
            " &micro;m (" + number(depth / a, 2) + " a)</li>";
    html += "<li>outside the contact (r &gt; a) the surface carries no normal stress</li></ul>";
    html += "<h2>How to look at it</h2><p>" + aTutorial.view +
            " Choose the component (for example the von Mises stress or &sigma;<sub>zz</sub>) and the "
            "plane, click a point for the cross sections through it and compare the values with the list "
            "above.</p>";
    return html;
}

void writePdf(const fs::path& aFile, const QString& aHtml)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle("Quarnis quick start");
        writer.setCreator("lamivex-examples");
        QTextDocument document;
        document.setHtml(aHtml);
        document.print(&writer);
    }
    if (buffer.data().isEmpty())
        throw ExampleError("the tutorial could not be written: " + aFile.string());
    TAtomicFileWriter out(aFile.string());
    out.write(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    out.commit();
}

} // namespace

std::string tutorialFileName(const std::string& aCaption)
{
    return "QST - " + aCaption + ".pdf";
}

void writeTutorials(const fs::path& aDataFolder)
{
    std::error_code ec;
    if (!fs::is_directory(aDataFolder, ec))
        throw ExampleError("data folder not found: " + aDataFolder.string());
    const fs::path folder = aDataFolder / kTutorialFolder;
    try {
        fs::create_directories(folder);
        TExampleSetup cube;
        TExampleSetup plane;
        plane.grid = {201, 1, 101};
        const TTutorial tutorials[] = {
            {kHertzCaption, kHertzProject,
             "After loading, the result bar's \"2D graph\" button opens the field plot of the whole "
             "block; the plane and its position choose the cut through it."},
            {kHertzPlaneCaption, kHertzPlaneProject,
             "After loading, the result bar's \"2D graph\" button opens the field plot of the XZ plane "
             "through the axis, at a finer spacing than the block example."},
        };
        writePdf(folder / tutorialFileName(tutorials[0].caption), tutorialHtml(tutorials[0], cube));
        writePdf(folder / tutorialFileName(tutorials[1].caption), tutorialHtml(tutorials[1], plane));
    } catch (const ExampleError&) {
        throw;
    } catch (const std::exception& e) {
        throw ExampleError(std::string("writing the tutorials failed: ") + e.what());
    }
}

} // namespace lamivex::examples
