// Writes the help page that lists the field components: number, name, unit
// and meaning, as the component boxes of the result views offer them.
// Run by the build: lamivex-fieldcomplist <output.pdf>.

#include "core/base/AtomicFileWriter.h"
#include "data/fields/QVField.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <array>
#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace lamivex;

// What each component means, in the order of the field's components.
constexpr std::array<const char*, kFieldComponentCount> kMeanings = {
    "Normal stress acting on planes perpendicular to x.",
    "Normal stress acting on planes perpendicular to y.",
    "Normal stress acting on planes perpendicular to z, the depth direction; at the surface it is the "
    "contact pressure with a minus sign.",
    "Shear stress in the xy plane.",
    "Shear stress in the xz plane.",
    "Shear stress in the yz plane.",
    "Sum of the three normal stresses (trace of the stress tensor).",
    "Second invariant of the stress tensor.",
    "Third invariant of the stress tensor (its determinant).",
    "Equivalent stress of the von Mises yield criterion: yielding starts where it reaches the yield "
    "strength.",
    "First principal stress: a normal stress on one of the three planes free of shear.",
    "Second principal stress.",
    "Third principal stress.",
    "Displacement of the material point in x.",
    "Displacement of the material point in y.",
    "Displacement of the material point in z.",
    "Normal strain in x.",
    "Normal strain in y.",
    "Normal strain in z.",
    "Shear strain in the xy plane.",
    "Shear strain in the xz plane.",
    "Shear strain in the yz plane.",
    "Elastic energy stored per unit volume.",
    "Part of the stored energy that changes the volume.",
    "Part of the stored energy that changes the shape; it drives the von Mises criterion.",
    "First principal strain: a normal strain along one of the three directions free of shear strain.",
    "Second principal strain.",
    "Third principal strain.",
    "Mean of the three normal stresses, taken as a pressure.",
    "Second invariant of the stress deviator (J2).",
    "Third invariant of the stress deviator (J3).",
    "Equivalent strain of the von Mises criterion.",
    "Mean of the three normal strains.",
};

// Builds the unit cell for component aComponent, counted from 1. "m" and "J" must match the whole
// caption, while "m²" need only begin it; anything else gets M and G. So "J" gives "J, with a
// prefix (µ, n)", but a caption such as "J/m³" would end with "(M, G)".
QString unitText(const TQVField& aField, int aComponent)
{
    const QString unit = QString::fromStdString(aField.getUnitCaption(aComponent));
    // Without this early return an empty caption would fall through to the last case below and be
    // offered M and G.
    if (unit.isEmpty())
        return "none (a ratio)";
    // The views put the prefix that suits the values in front of the unit.
    const QString prefixes = unit == "m" || unit.startsWith("m\u00B2") ? QString::fromUtf8("\u00B5, n")
                             : unit == "J"                             ? QString::fromUtf8("\u00B5, n")
                                                                       : QString("M, G");
    // The result is ready HTML: the caption is escaped here, and helpHtml() inserts the text as it
    // stands.
    return unit.toHtmlEscaped() + ", with a prefix (" + prefixes + ")";
}

QString helpHtml()
{
    // A default-constructed field is enough, as only component names and unit captions are read
    // from it, no values.
    const TQVField field;
    const auto& names = field.getComponentNames();
    QString html = "<h1>Field components</h1>"
                   "<p>Every result field holds these components at each grid point. The component box of "
                   "the 2D graph, the line graph, the 3D views and the value browser offers them by "
                   "name; x and y lie in the surface, z points into the material from the surface "
                   "(z = 0).</p>"
                   "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                   "<tr><th>No.</th><th>Component</th><th>Unit</th><th>Meaning</th></tr>";
    // c counts from 1 because it is both the printed number and the index unitText() takes; the
    // names and kMeanings count from 0. Row 1 therefore reads kMeanings[0], the normal stress on
    // planes perpendicular to x.
    for (int c = 1; c <= kFieldComponentCount; ++c) {
        const QString name =
            QString::fromStdString(names.at(static_cast<std::size_t>(c - 1))).toHtmlEscaped();
        // kMeanings is matched by position alone, so a change in the component order must be made
        // there too. A component added without a meaning still compiles: its entry is a null
        // pointer and its cell stays empty.
        html += "<tr><td>" + QString::number(c) + "</td><td>" + name + "</td><td>" + unitText(field, c) +
                "</td><td>" + QString(kMeanings[static_cast<std::size_t>(c - 1)]).toHtmlEscaped() +
                "</td></tr>";
    }
    html += "</table>";
    return html;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before Qt starts, so a wrong call needs no platform plugin. Status 2 means wrong
    // usage, 1 a failed run.
    if (argc != 2) {
        std::fprintf(stderr, "usage: lamivex-fieldcomplist <output.pdf>\n");
        return 2;
    }
    // Laying out text needs Qt's font system, so the application object must exist before the
    // document.
    QGuiApplication app(argc, argv);
    try {
        // The PDF is composed in memory first, so a failure during layout comes before the output
        // file is opened for writing.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block destroys the document and the writer before the buffer they draw
            // into is read.
            QPdfWriter writer(&buffer);
            // The document sets no page size of its own, so print() breaks the table into pages
            // that fit this one.
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setTitle("Field components");
            writer.setCreator("lamivex-fieldcomplist");
            QTextDocument document;
            document.setHtml(helpHtml());
            document.print(&writer);
        }
        // print() returns no status; an empty buffer is the sign that nothing was drawn.
        if (buffer.data().isEmpty()) {
            std::fprintf(stderr, "the field component list could not be written: %s\n", argv[1]);
            return 1;
        }
        // commit() comes last: if write() throws, control goes to the handler below without
        // committing.
        TAtomicFileWriter out(argv[1]);
        out.write(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
        out.commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
