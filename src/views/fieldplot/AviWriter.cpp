/*
 * Writes uncompressed 24-bit frames into an AVI file through FFmpeg's libavformat, which is loaded
 * at run time by the first call that needs it. open creates a temporary file beside the target and
 * writes the header, addFrame appends frames of exactly the opened size, and finish writes the
 * trailer and renames the temporary file over the target. Failures are raised as
 * std::runtime_error. Destroying the writer or opening it again discards an unfinished video.
 */
#include "views/fieldplot/AviWriter.h"

#include "core/base/AtomicFileWriter.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lamivex {

// Starts all white, three bytes per pixel and no padding between rows; a width or height of 0 or
// below leaves the frame without pixels.
TVideoFrame::TVideoFrame(int aWidth, int aHeight)
{
    ++sLive;
    if (aWidth <= 0 || aHeight <= 0)
        return;
    fWidth = aWidth;
    fHeight = aHeight;
    fPixels.assign(static_cast<std::size_t>(aWidth) * 3 * static_cast<std::size_t>(aHeight), 0xFF);
}

// The new object counts as live as well, and the source drops to 0 x 0 so that its size still
// matches its emptied buffer.
TVideoFrame::TVideoFrame(TVideoFrame&& aOther) noexcept
    : fWidth(aOther.fWidth), fHeight(aOther.fHeight), fPixels(std::move(aOther.fPixels))
{
    ++sLive;
    aOther.fWidth = aOther.fHeight = 0;
    aOther.fPixels.clear();
}

// The argument comes by value, so copy and move assignment share this body; after the swap the old
// buffer is released with the parameter.
TVideoFrame& TVideoFrame::operator=(TVideoFrame aOther) noexcept
{
    std::swap(fWidth, aOther.fWidth);
    std::swap(fHeight, aOther.fHeight);
    std::swap(fPixels, aOther.fPixels);
    return *this;
}

void TVideoFrame::fill(std::uint8_t aBlue, std::uint8_t aGreen, std::uint8_t aRed)
{
    // Blue comes first, matching the AV_PIX_FMT_BGR24 format that open sets for the stream.
    for (std::size_t i = 0; i + 2 < fPixels.size(); i += 3) {
        fPixels[i] = aBlue;
        fPixels[i + 1] = aGreen;
        fPixels[i + 2] = aRed;
    }
}

namespace {

// FFmpeg is loaded when the first video is written, not when the program
// starts: linked in, its libraries and their dependencies (more than a
// hundred) doubled the start-up time of the programs.
struct FFmpegLibrary {
// This one list drives both the pointer declarations and the dlsym lookups, so a further FFmpeg
// function needs just one more entry here.
#define LAMIVEX_FFMPEG_FUNCTIONS(F)                                                                          \
    F(av_guess_format)                                                                                       \
    F(av_new_packet)                                                                                         \
    F(av_packet_alloc)                                                                                       \
    F(av_packet_free)                                                                                        \
    F(av_packet_rescale_ts)                                                                                  \
    F(av_packet_unref)                                                                                       \
    F(av_strerror)                                                                                           \
    F(av_write_frame)                                                                                        \
    F(av_write_trailer)                                                                                      \
    F(avformat_alloc_output_context2)                                                                        \
    F(avformat_free_context)                                                                                 \
    F(avformat_new_stream)                                                                                   \
    F(avformat_write_header)                                                                                 \
    F(avio_closep)                                                                                           \
    F(avio_open)
// decltype uses only the type from the FFmpeg header, so the pointer creates no link-time
// reference to the library.
#define LAMIVEX_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    LAMIVEX_FFMPEG_FUNCTIONS(LAMIVEX_FFMPEG_POINTER)
#undef LAMIVEX_FFMPEG_POINTER
    std::string error;

    FFmpegLibrary()
    {
        // The library of the headers compiled against (its dependencies
        // come with it).
        const std::string name = "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR);
        // The handle is not closed after loading, because the function pointers taken from it must
        // stay valid.
        void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            error =
                "FFmpeg cannot be loaded (" + name + (why ? std::string(": ") + why : std::string()) + ")";
            return;
        }
// Keeps the first missing name as the error; later misses do not overwrite it.
#define LAMIVEX_FFMPEG_LOAD(name)                                                                            \
    name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));                                      \
    if (!name && error.empty())                                                                              \
        error = "FFmpeg has no " #name;
        LAMIVEX_FFMPEG_FUNCTIONS(LAMIVEX_FFMPEG_LOAD)
#undef LAMIVEX_FFMPEG_LOAD
    }
};

// The loaded library; raises std::runtime_error when it cannot be loaded.
const FFmpegLibrary& ffmpeg()
{
    // Loaded once, on the first call. A failed load is remembered as well, so every later call
    // raises the same error without another attempt.
    static const FFmpegLibrary library;
    if (!library.error.empty())
        throw std::runtime_error(library.error);
    return library;
}

std::string avError(int aCode)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg().av_strerror(aCode, text, sizeof text);
    return text;
}

[[noreturn]] void fail(const std::string& aWhat, int aCode)
{
    throw std::runtime_error(aWhat + ": " + avError(aCode));
}

// A new empty file beside the target, so that the final rename stays on one
// file system.
std::string createTempFile(const std::string& aTarget)
{
    removeStaleStagingFiles(aTarget);
    std::random_device random;
    // A name that is already taken gives EEXIST and another random number, 16 tries at most; any
    // other error ends the search at once.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path name = stagingFileName(aTarget, std::to_string(random()));
        // O_EXCL makes the call fail on an existing file instead of opening it, so the name
        // returned is one created here.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name.string();
        }
        if (errno != EEXIST)
            throw std::runtime_error("cannot write to the folder of " + aTarget + ": " +
                                     std::strerror(errno));
    }
    throw std::runtime_error("cannot create a temporary file beside " + aTarget);
}

} // namespace

// Owns the FFmpeg objects of one video. The stream belongs to the context and is freed with it, so
// it needs no release of its own.
struct TAviWriter::State {
    AVFormatContext* context = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    // Bytes of one stored row: a width of 5 gives 15 bytes of pixels and (15 + 3) & ~3 = 16.
    int paddedRow = 0;

    // ffmpeg() raises when the library did not load, but both pointers are still null then and it
    // is not called. The file is closed before the context, since pb is reached through it.
    ~State()
    {
        // Only what was made with the loaded library is freed here.
        if (packet)
            ffmpeg().av_packet_free(&packet);
        if (context) {
            if (context->pb)
                ffmpeg().avio_closep(&context->pb);
            ffmpeg().avformat_free_context(context);
        }
    }
};

TAviWriter::TAviWriter() = default;

TAviWriter::~TAviWriter()
{
    discard();
}

// The state goes first, so that the file is closed before it is removed. With nothing open this
// does nothing, and a failed removal is ignored.
void TAviWriter::discard()
{
    fState.reset();
    if (!fTempName.empty()) {
        std::error_code ignored;
        fs::remove(fTempName, ignored);
        fTempName.clear();
    }
}

void TAviWriter::open(const std::string& aFileName, int aWidth, int aHeight, int aFrameTime)
{
    discard();
    fFrames = 0;
    if (aFileName.empty())
        throw std::runtime_error("no file name for the video");
    if (aWidth <= 0 || aHeight <= 0 || aWidth > kMaxVideoFrameSide || aHeight > kMaxVideoFrameSide)
        throw std::runtime_error("unusable frame size " + std::to_string(aWidth) + " x " +
                                 std::to_string(aHeight));
    if (aFrameTime < 1)
        throw std::runtime_error("unusable frame time " + std::to_string(aFrameTime) + " ms");
    fFileName = aFileName;
    fWidth = aWidth;
    fHeight = aHeight;
    fFrameTime = aFrameTime;
    fTempName = createTempFile(aFileName);

    // Held locally until the header is written: an error on the way frees it and leaves fState
    // empty, so addFrame and finish refuse. The temporary file then stays until the next discard.
    auto state = std::make_unique<State>();
    int rc = ffmpeg().avformat_alloc_output_context2(
        &state->context, ffmpeg().av_guess_format("avi", nullptr, nullptr), nullptr, fTempName.c_str());
    if (rc < 0 || !state->context)
        fail("cannot set up the AVI writer", rc);
    state->stream = ffmpeg().avformat_new_stream(state->context, nullptr);
    state->packet = ffmpeg().av_packet_alloc();
    if (!state->stream || !state->packet)
        throw std::runtime_error("out of memory for the AVI writer");
    AVCodecParameters* par = state->stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_RAWVIDEO;
    par->codec_tag = 0; // uncompressed RGB
    par->format = AV_PIX_FMT_BGR24;
    par->width = aWidth;
    par->height = aHeight;
    par->bits_per_coded_sample = 24;
    // One tick is one frame: a frame time of 40 ms gives a time base of 40/1000 s and a rate of
    // 1000/40 = 25 frames per second.
    state->stream->time_base = AVRational{aFrameTime, 1000};
    state->stream->avg_frame_rate = AVRational{1000, aFrameTime};
    state->stream->r_frame_rate = AVRational{1000, aFrameTime};
    // Stored rows are padded to whole 32-bit words.
    state->paddedRow = (aWidth * 3 + 3) & ~3;

    // The protocol is named, so that a colon in the path is not read as one.
    rc = ffmpeg().avio_open(&state->context->pb, ("file:" + fTempName).c_str(), AVIO_FLAG_WRITE);
    if (rc < 0)
        fail("cannot open " + fTempName, rc);
    rc = ffmpeg().avformat_write_header(state->context, nullptr);
    if (rc < 0)
        fail("cannot write the AVI header", rc);
    fState = std::move(state);
}

void TAviWriter::addFrame(const TVideoFrame& aFrame)
{
    if (!fState)
        throw std::runtime_error("the video file is not open");
    // The row copies below rely on this match, as the packet is sized from the opened width and
    // height.
    if (aFrame.width() != fWidth || aFrame.height() != fHeight)
        throw std::runtime_error("frame of " + std::to_string(aFrame.width()) + " x " +
                                 std::to_string(aFrame.height()) + " in a video of " +
                                 std::to_string(fWidth) + " x " + std::to_string(fHeight));
    AVPacket* packet = fState->packet;
    const int row = fState->paddedRow;
    int rc = ffmpeg().av_new_packet(packet, row * fHeight);
    if (rc < 0)
        fail("cannot hold a video frame", rc);
    for (int y = 0; y < fHeight; ++y) {
        std::uint8_t* target = packet->data + static_cast<std::size_t>(y) * row;
        std::memcpy(target, aFrame.row(y), static_cast<std::size_t>(aFrame.bytesPerLine()));
        // Zeroes the padding, which av_new_packet leaves uninitialised; at a width of 5 that is
        // one byte per row.
        std::memset(target + aFrame.bytesPerLine(), 0, static_cast<std::size_t>(row - aFrame.bytesPerLine()));
    }
    packet->stream_index = 0;
    // Timestamps count frames from 0, and each frame lasts one unit.
    packet->pts = packet->dts = fFrames;
    packet->duration = 1;
    packet->flags |= AV_PKT_FLAG_KEY;
    // avformat_write_header may change the stream's time base, so the frame counts are converted
    // to the one it holds now.
    ffmpeg().av_packet_rescale_ts(packet, AVRational{fFrameTime, 1000}, fState->stream->time_base);
    // One stream: the frame goes to the file at once, nothing is queued.
    rc = ffmpeg().av_write_frame(fState->context, packet);
    // Released before the result is checked, so that a failed write does not keep the frame's
    // buffer.
    ffmpeg().av_packet_unref(packet);
    if (rc < 0)
        fail("cannot write frame " + std::to_string(fFrames + 1) + " to " + fFileName, rc);
    ++fFrames;
}

void TAviWriter::finish()
{
    if (!fState)
        throw std::runtime_error("the video file is not open");
    // If this or the close below fails, the target is left untouched and the temporary file waits
    // for the next discard.
    int rc = ffmpeg().av_write_trailer(fState->context);
    if (rc < 0)
        fail("cannot complete " + fFileName, rc);
    // Closing flushes the buffered bytes, so a late write error such as a full disk shows up here,
    // before the target is replaced.
    rc = ffmpeg().avio_closep(&fState->context->pb);
    if (rc < 0)
        fail("cannot complete " + fFileName, rc);
    fState.reset();
    std::error_code ec;
    fs::rename(fTempName, fFileName, ec);
    if (ec) {
        discard();
        throw std::runtime_error("cannot replace " + fFileName + ": " + ec.message());
    }
    // Cleared after the rename, so that a later discard has no file to remove.
    fTempName.clear();
}

} // namespace lamivex
