// Feeds an arbitrary project text (the field description) and arbitrary
// value bytes to the field loaders. Input: byte 0 flags (bit 0: a text value
// file lies beside; bit 1: size the field from the description alone, for
// small descriptions), bytes 1-2 the length of the project text, then the
// text, then the value bytes, written as the value file of every plane part.
// Loading must either succeed with the described grid or fail with a
// message; it must never crash, read outside the store or size a store the
// value files cannot fill, however large the description.
#include "FieldValueFiles.h"
#include "data/fields/QVMixedFields.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

using namespace lamivex;
using namespace lamivex::fuzz;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Sizing from the description alone is allowed up to the store's limit,
// which is too large for the fuzzer's memory: only below this many values
// (a store and its copy of a few ten kilobytes each; larger ones take the
// same road and only cost time).
constexpr std::int64_t kFuzzValueLimit = std::int64_t{1} << 12;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool withText = data[0] & 1;
    const bool fromDescriptionAlone = data[0] & 2;
    const std::size_t textLength = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    const std::string text(reinterpret_cast<const char*>(data + 3), textLength);
    const std::string values(reinterpret_cast<const char*>(data + 3 + textLength), size - 3 - textLength);

    const std::filesystem::path project = workDir() / "p.qvp";
    writeFile(project, text);
    writeValueFiles(values);
    static bool textWritten = false;
    if (withText) {
        writeFile(workDir() / "p.dat", values);
    } else if (textWritten) {
        removeFile(workDir() / "p.dat");
    }
    textWritten = withText;

    int messages = 0;
    const TErrorMessageProc proc = [&](int, const std::string&) { ++messages; };
    TFieldDescription d;
    if (!readFieldDescription(project.string(), kFieldDescriptionSection, kFieldAnimationSection, "", d,
                              proc))
        return 0;
    const auto count = fieldValueCount(28, d.region.xn, d.region.yn, d.region.zn, d.aniSteps);
    const bool checked = !fromDescriptionAlone || !count || *count > kFuzzValueLimit;

    // The field class to try comes from the text itself: read in memory, not
    // from the file a third time.
    IOrvikIniFilePtr ini = createMemoryIniFile();
    TextList lines(1);
    for (char c : text) {
        if (c == '\n') {
            if (!lines.back().empty() && lines.back().back() == '\r')
                lines.back().pop_back();
            lines.emplace_back();
        } else
            lines.back().push_back(c);
    }
    try {
        ini->setData(lines);
    } catch (const std::exception&) {
        // a line beyond the ini's size limit: the plain field
    }
    ini->setActiveSection(kFieldDescriptionSection);
    const int fieldType = ini->readIntegerValue("field_type", 0);

    auto field = TQVFieldFactory::createField(fieldType);
    const bool placed = checked ? field->initFieldWithValueFile(project.string(), kFieldDescriptionSection,
                                                                kFieldAnimationSection, proc)
                                : field->initFieldFromFile(project.string(), kFieldDescriptionSection,
                                                           kFieldAnimationSection, proc);
    if (!placed) {
        check(messages > 0);
        return 0;
    }
    // A checked single field holds no more values than its file holds.
    if (checked && (fieldType < 1 || fieldType > 4)) {
        const auto sized = fieldValueCount(28, field->getXCount(), field->getYCount(), field->getZCount(),
                                           field->getCalculatedAniLength());
        check(sized && *sized * 10 <= static_cast<std::int64_t>(values.size()));
    }
    const bool loaded = field->loadFieldFromFile(project.string(), true, proc);
    check(loaded || messages > 0);
    if (!loaded)
        return 0;
    const int X = field->getXCount(), Y = field->getYCount(), Z = field->getZCount();
    const int S = field->getCalculatedAniLength();
    double sum = 0;
    for (int c = 1; c <= 33; ++c) {
        sum += field->getValueFromRangeArray(X, Y, Z, S, c) + field->getValueFromRangeArray(1, 1, 1, 0, c);
        sum += field->getGlobalMaxValue(c) + field->getLocalMinValue(c, S);
    }
    sum += field->getValueFromRangeArrayForPos(0, 0, 0, S, 1);
    if (fieldType < 1 || fieldType > 4)
        check(X == d.region.xn && Y == d.region.yn && Z == d.region.zn && S == d.aniSteps);
    IQVFieldPtr copied = field->copy();
    check(copied->getFieldType() == field->getFieldType());
    check(copied->getXCount() == X && copied->getYCount() == Y && copied->getZCount() == Z);
    for (int c = 1; c <= 33; ++c) {
        const double a = field->getStoredValueFromRangeArray(X, Y, Z, S, c);
        const double b = copied->getStoredValueFromRangeArray(X, Y, Z, S, c);
        check(std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b));
    }
    volatile double sink = sum;
    (void)sink;
    return 0;
}
