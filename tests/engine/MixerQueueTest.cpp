#include <atomic>
#include <chrono>
#include <numeric>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/BankFormat.h"
#include "engine/audio/Mixer.h"
#include "support/TempFolder.h"

namespace Tovrenix::Melodrift {
namespace {

using namespace std::chrono_literals;

constexpr int Rate = 48000, Id = 60, SoundCount = 64;
constexpr std::uint32_t SoundFrames = 64;
constexpr std::int16_t Level = 100;
/// The mix's value of the loudest sample.
constexpr double FullScale = 32768;

/// One short flat sound, quiet enough that a pile of them passes the limiter untouched: each adds the same
/// amount to the mix.
SampleBank FlatBank(const TempFolder& folder) {
    const BankFormat::Header header{BankFormat::Magic, Rate, 1};
    const BankFormat::Entry entry{Id, 0, SoundFrames};
    const std::vector<std::int16_t> frames(SoundFrames, Level);
    std::string bytes;
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
    bytes.append(reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof frames[0]);
    return SampleBank::Open(folder.Write("bank", bytes)).value();
}

double Sum(std::span<const float> sound) {
    return std::accumulate(sound.begin(), sound.end(), 0.0);
}

TEST(MixerQueue, CarriesEveryCommandFromTheMainThreadToTheAudioThreadThatRendersMeanwhile) {
    const TempFolder folder;
    Mixer mixer(FlatBank(folder), SoundCount);
    // Relaxed, so that nothing but the mixer's own queue orders the two threads for the sanitizer.
    std::atomic<bool> posting = true;
    double heard = 0, now = 0;
    std::vector<float> buffer(Mixer::BufferFrames);
    const auto render = [&] {
        mixer.Render(buffer, now);
        now += static_cast<double>(buffer.size()) / Rate;
        heard += Sum(buffer);
    };
    std::thread device([&] {
        while (posting.load(std::memory_order_relaxed)) {
            render();
            std::this_thread::sleep_for(1ms);
        }
    });
    for (int i = 0; i < SoundCount; ++i) {
        mixer.Post(Mixer::PlaySample{Id, 1, 0});
        std::this_thread::sleep_for(1ms);
    }
    posting.store(false, std::memory_order_relaxed);
    device.join();

    // What was still queued, and the ends of the sounds.
    render();
    EXPECT_DOUBLE_EQ(heard / (SoundFrames * Level / FullScale), SoundCount);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
