// Feeds an arbitrary project text and arbitrary value bytes to Doralin's
// project load, the description checks it runs before it draws included.
// Input as FieldDescriptionFuzz takes it: byte 0 unused flags, bytes 1-2 the
// length of the project text, then the text, then the value bytes, written
// as the value file of the cube and of every plane part. A load must either
// give a field with finite extremes or fail with a numbered message; it
// must never crash nor size a store the value files cannot fill.
#include "FieldValueFiles.h"
#include "app/widgets/WarningPresenter.h"
#include "data/fields/QVField.h"
#include "viewers/scene3d/IniFileCreators.h"
#include "viewers/scene3d/New3DLogic.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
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

struct SilentPresenter : IWarningPresenter {
    int shown = 0;
    void showWarning(int, const std::string&) override { ++shown; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::size_t textLength = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    const std::string text(reinterpret_cast<const char*>(data + 3), textLength);
    const std::string values(reinterpret_cast<const char*>(data + 3 + textLength), size - 3 - textLength);
    const std::filesystem::path project = workDir() / "p.qvp";
    writeFile(project, text);
    writeValueFiles(values);

    static TDoralinCreators creators;
    TTestNew3DLogic logic;
    SilentPresenter presenter;
    const bool loaded = logic.loadProject(project.string(), false, false, presenter);
    const TLoadReport& report = logic.lastLoadReport();
    if (!loaded) {
        check(!report.messages.empty() || presenter.shown > 0);
        return 0;
    }
    const IQVField* field = logic.getField();
    check(field != nullptr);
    // The scales are taken over the finite values only.
    for (int c = 1; c <= field->getValueCount() && c <= 28; ++c) {
        const double mx = field->getGlobalMaxValue(c), mn = field->getGlobalMinValue(c);
        check(!std::isnan(mx) && !std::isnan(mn) && !std::isinf(mx) && !std::isinf(mn));
    }
    return 0;
}
