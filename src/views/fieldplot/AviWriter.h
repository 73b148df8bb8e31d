#pragma once
// Video files of animations: an AVI of uncompressed 24-bit BGR frames,
// written through libavformat. Frames go to the file one at a time as they
// are added, so a video never has to fit in memory. The file is written
// under a temporary name in the target's folder and renamed over the target
// by finish(); a writer destroyed before that removes what it wrote and
// leaves an existing target as it was.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// One frame: rows from the top, 3 bytes per pixel in the order blue, green,
// red, rows packed without padding.
class TVideoFrame {
public:
    TVideoFrame() { ++sLive; }
    TVideoFrame(int aWidth, int aHeight);
    TVideoFrame(const TVideoFrame& aOther)
        : fWidth(aOther.fWidth), fHeight(aOther.fHeight), fPixels(aOther.fPixels)
    {
        ++sLive;
    }
    TVideoFrame(TVideoFrame&& aOther) noexcept;
    TVideoFrame& operator=(TVideoFrame aOther) noexcept;
    ~TVideoFrame() { --sLive; }

    int width() const { return fWidth; }
    int height() const { return fHeight; }
    int bytesPerLine() const { return fWidth * 3; }
    std::uint8_t* row(int aY) { return fPixels.data() + static_cast<std::size_t>(aY) * bytesPerLine(); }
    const std::uint8_t* row(int aY) const
    {
        return fPixels.data() + static_cast<std::size_t>(aY) * bytesPerLine();
    }
    // Every pixel in one colour.
    void fill(std::uint8_t aBlue, std::uint8_t aGreen, std::uint8_t aRed);

    // Frames alive in the process (one with pixels or not).
    static int liveFrames() { return sLive; }

private:
    int fWidth = 0;
    int fHeight = 0;
    std::vector<std::uint8_t> fPixels;
    static inline std::atomic<int> sLive = 0;
};

// What the video export writes to. Every operation raises std::runtime_error
// with a readable reason when it fails.
class IVideoWriter {
public:
    virtual ~IVideoWriter() = default;
    // aFrameTime: milliseconds per frame, at least 1.
    virtual void open(const std::string& aFileName, int aWidth, int aHeight, int aFrameTime) = 0;
    // A frame of the size given to open.
    virtual void addFrame(const TVideoFrame& aFrame) = 0;
    // Completes the file and puts it in place.
    virtual void finish() = 0;
};

// The largest frame side accepted (the stored row length must stay within
// 32 bits, and no screen or picture export is larger).
constexpr int kMaxVideoFrameSide = 16384;

class TAviWriter : public IVideoWriter {
public:
    TAviWriter();
    ~TAviWriter() override;
    TAviWriter(const TAviWriter&) = delete;
    TAviWriter& operator=(const TAviWriter&) = delete;

    void open(const std::string& aFileName, int aWidth, int aHeight, int aFrameTime) override;
    void addFrame(const TVideoFrame& aFrame) override;
    void finish() override;

    int framesWritten() const { return fFrames; }

private:
    struct State;
    void discard();

    std::unique_ptr<State> fState;
    std::string fFileName;
    std::string fTempName;
    int fWidth = 0;
    int fHeight = 0;
    int fFrameTime = 1;
    int fFrames = 0;
};

} // namespace lamivex
