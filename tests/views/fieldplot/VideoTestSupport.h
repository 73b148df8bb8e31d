/*
 * Stands in for the animation panel, the save dialog and the error display, so that an export can
 * run without a user. The fakes answer from public fields that a test sets beforehand, and keep
 * what they were told for it to check afterwards. The written file is then examined from outside:
 * probeVideo and decodeFrameRgb build shell commands and get their output through runCommand.
 */
#pragma once
// Fakes of the video export tests: an animation panel of n steps, a save
// dialog that answers a given name, a recorder of reported errors and
// ffprobe's view of a written video.

#include "app/widgets/NativeControls.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "data/calculated/CalculatedField.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lamivex::test {

class FakeAnimationPanel : public IAnimationPanelAccess {
public:
    int getAnimationStep() override { return step; }
    double getScaleXFactor() override { return 1.0; }
    double getScaleYFactor() override { return 1.0; }
    double getScaleZFactor() override { return 1.0; }
    bool isShowIndenter() override { return false; }
    int getInterval() override { return interval; }
    bool isBackWard() override { return backward; }
    void setAnimationStep(int aStep) override
    {
        step = aStep;
        setSteps.push_back(aStep);
    }
    bool isChangeDirection() override { return false; }

    int step = 0;
    int interval = 2000;
    bool backward = false;
    // Holds each step passed to setAnimationStep in call order, repeats included; a test's direct
    // write to step leaves no entry.
    std::vector<int> setSteps;
};

class FakeSaveDialog : public INativeFileDialog {
public:
    explicit FakeSaveDialog(std::string aName) : name(std::move(aName)) {}
    bool selectFiles() override
    {
        // Cancelled runs count too: an empty name plays the user who cancels, so the result is
        // false.
        ++runs;
        return !name.empty();
    }
    std::vector<std::string> getSelectedFileNames() override { return {name}; }
    void setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aExt) override
    {
        filter = aFilter;
        defaultExt = aExt;
    }
    void setTitle(const std::string& aTitle) override { title = aTitle; }

    std::string name;
    int runs = 0;
    TFileFilter filter;
    std::string defaultExt, title;
};

class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) {
              numbers.push_back(m.fNumber);
              texts.push_back(m.fAddText);
          }))
    {
    }
    std::vector<int> numbers;
    std::vector<std::string> texts;

private:
    // Declared after the vectors, so they exist before the handler can fill them and are destroyed
    // only after the subscription.
    ScopedSubscription fSub;
};

inline bool haveFfprobe()
{
    return std::filesystem::exists("/usr/bin/ffprobe");
}

inline std::string runCommand(const std::string& aCommand)
{
    std::string out;
    if (FILE* p = popen(aCommand.c_str(), "r")) {
        char buf[4096];
        size_t n;
        // Appending by byte count keeps zero bytes, which raw pixel data may contain. If popen
        // fails, the result is an empty string.
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The video stream's entries as ffprobe reports them (frames counted by
// decoding): codec_name, pix_fmt, width, height, r_frame_rate,
// nb_read_frames and the container's format_name.
inline std::map<std::string, std::string> probeVideo(const std::filesystem::path& aFile)
{
    // Error output is merged in, but only lines with an equals sign become entries.
    const std::string text =
        runCommand("/usr/bin/ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                   "stream=codec_name,pix_fmt,width,height,r_frame_rate,nb_read_frames:format=format_name "
                   "-of default=noprint_wrappers=1 '" +
                   aFile.string() + "' 2>&1");
    std::map<std::string, std::string> entries;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // A last line without a newline still counts; pos then passes the end and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(pos, end - pos);
        // Splits at the first equals sign: "width=640" gives key "width" and value "640".
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            entries[line.substr(0, eq)] = line.substr(eq + 1);
        pos = end + 1;
    }
    return entries;
}

// Frame aIndex of a video decoded by ffmpeg as RGB bytes, rows from the top.
inline std::string decodeFrameRgb(const std::filesystem::path& aFile, int aIndex)
{
    // Frames count from 0. The backslash keeps the comma inside eq() from ending the filter.
    // Errors are dropped so that they cannot mix with the pixels; a 4 x 2 frame gives 24 bytes.
    return runCommand("/usr/bin/ffmpeg -v error -i '" + aFile.string() + "' -vf 'select=eq(n\\," +
                      std::to_string(aIndex) + ")' -frames:v 1 -f rawvideo -pix_fmt rgb24 - 2>/dev/null");
}

} // namespace lamivex::test
