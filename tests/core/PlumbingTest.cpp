/*
 * Tests the shared services that other parts of the game rest on: the message bus, the queue for
 * the main thread, the object pool and the limit on the resolution. Each test has its own sandbox,
 * whose frames and clock it moves by hand, so it can tell what happens at once from what waits for
 * a frame. The bus tests record deliveries as letters or digits in one string, which shows both
 * order and number.
 */
#include <algorithm>
#include <chrono>
#include <numeric>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "core/CheckScreenAPI.h"
#include "core/GenericObjectPool.h"
#include "core/GraphicsQuality.h"
#include "core/bus/DoOnMainThread.h"
#include "core/bus/MessageBus.h"
#include "engine/draw/Display.h"
#include "engine/draw/Panel.h"
#include "platform/DeviceInfo.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr auto Topic = MessageBusType::ExpIncreased;

struct Bus : testing::Test, Owner {
    // Declared before the bus, so the sandbox is in place when the instance is fetched.
    Sandbox box;
    MessageBus& bus = MessageBus::Instance();
    std::string heard;

    Bus() { bus.Initialize(); }
    // The owner is what a later Unsubscribe names, and the letter marks the delivery in the
    // record.
    void Listen(const Owner& owner, char letter) {
        bus.Subscribe(Topic, owner, [this, letter] { heard += letter; });
    }
};

// In the first round "a" removes itself and "c" and adds "n". The "c" is then no longer called,
// while "n" already is, which gives "abbn".
TEST_F(Bus, HandlersMayChangeTheSubscriptionsDuringDelivery) {
    const Owner first, second, third;
    bus.Subscribe(Topic, first, [&] {
        heard += 'a';
        bus.Unsubscribe(Topic, first);
        bus.Unsubscribe(Topic, third);
        Listen(*this, 'n');
    });
    Listen(second, 'b');
    // Subscribing twice is deliberate: both subscriptions are called.
    Listen(second, 'b');
    Listen(third, 'c');
    bus.SendMessage({Topic}, true);
    EXPECT_EQ(heard, "abbn");

    // Takes away one of the two subscriptions of this owner, so the second round still adds "bn".
    bus.Unsubscribe(Topic, second);
    bus.SendMessage({Topic}, true);
    EXPECT_EQ(heard, "abbnbn");
}

TEST_F(Bus, AFrameDeliversWhatItsBudgetAllowsInOrder) {
    bus.Subscribe(Topic, *this, [&](const Message& message) {
        heard += std::to_string(*message.DataAs<int>());
        // Each delivery costs 5 ms on the sandbox's clock. Four of them, 20 ms, fill a frame's
        // budget, so the first frame stops after 3.
        box.host.Pass(0.005);
        // The exception must not stop the messages after it, neither in this frame nor in later
        // ones.
        if (heard == "01") throw std::runtime_error("one bad handler");
    });
    for (int number = 0; number < 10; ++number) MessageBus::Annouce({Topic, number});
    // Initialising again must neither lose the waiting messages nor deliver them early.
    bus.Initialize();
    EXPECT_EQ(heard, "");
    box.Step();
    EXPECT_EQ(heard, "0123");
    box.Step(2);
    EXPECT_EQ(heard, "0123456789");
    EXPECT_EQ(bus.name, "[@MessageBus]");
}

TEST(DoOnMainThread, RunsOtherThreadsTasksInTheNextFrame) {
    Sandbox box;
    DoOnMainThread& queue = DoOnMainThread::Instance();
    std::thread::id ranOn;
    std::thread([&] {
        // The outer task queues another while the queue is being worked off. One frame must run
        // both, and the inner one records its thread.
        queue.QueueOnMainThread(
            [&] { queue.QueueOnMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    }).join();
    box.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(DoOnMainThread, RunsWhatSeveralThreadsQueueWhileItRunsInTheOrderEachQueuedIt) {
    constexpr int Threads = 4, Tasks = 50;
    Sandbox box;
    DoOnMainThread& queue = DoOnMainThread::Instance();
    const std::thread::id main = std::this_thread::get_id();
    // The main thread's alone: a task that ran elsewhere would race on it.
    std::vector<std::vector<int>> ran(Threads);
    int elsewhere = 0;
    {
        // These threads join at the end of the block, even when the assertion leaves early, and so
        // before the vector they refer to is gone.
        std::vector<std::jthread> posters;
        posters.reserve(Threads);
        for (int poster = 0; poster < Threads; ++poster)
            posters.emplace_back([&, poster] {
                for (int task = 0; task < Tasks; ++task) {
                    queue.QueueOnMainThread([&, poster, task] {
                        ran[poster].push_back(task);
                        elsewhere += std::this_thread::get_id() != main;
                    });
                    // Spreads the queueing over many moments, so that it overlaps with the frames
                    // run by the wait below.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        ASSERT_TRUE(box.WaitForOutside(
            [&] { return std::ranges::all_of(ran, [](auto& r) { return r.size() == Tasks; }); }));
    }
    std::vector<int> inOrder(Tasks);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    // Each thread's tasks must have run from 0 to 49 in order. How the four threads interleave is
    // left open.
    for (const std::vector<int>& tasks : ran) EXPECT_EQ(tasks, inOrder);
    EXPECT_EQ(elsewhere, 0);
}

TEST(GenericObjectPool, ReusesTheOldestLiveCopyAndDestroysStrangers) {
    Sandbox box;
    GenericObjectPool& pool = GenericObjectPool::Instance();
    pool.CreatePool<Panel>(3);
    const std::vector<Panel*> copies = pool.GetPooled<Panel>();
    EXPECT_EQ(&pool.Spawn<Panel>(box.Canvas()), copies[0]);
    // Puts the copy at the back of the line, behind 1 and 2. As 1 is then destroyed, the next to
    // come out is 2, followed by 0.
    pool.Recycle(*copies[0]);
    copies[1]->Destroy();
    box.Step();
    EXPECT_EQ(&pool.Spawn<Panel>(box.Canvas()), copies[2]);
    EXPECT_TRUE(pool.Spawn<Panel>(box.Canvas()).IsActive());
    // No copy is left, so the pool makes a new one. With it, 2 and 0, three are out.
    pool.Spawn<Panel>(box.Canvas());
    EXPECT_EQ(pool.CountSpawned<Panel>(), 3);
    pool.RecycleAll();
    EXPECT_EQ(pool.CountAllPooled(), 3);

    // No pool was created for this type, so recycling destroys the node instead of keeping it.
    Node& stranger = pool.Spawn<Node>(box.Canvas());
    pool.Recycle(stranger);
    EXPECT_TRUE(stranger.IsDestroyed());
}

TEST(GraphicsQuality, LimitsTheResolutionWheneverTheWindowChanges) {
    Sandbox box;
    GraphicsQuality::SettingEffect();
    box.Step();
    // The shorter side is limited to 720 and the longer one shrinks with it: 1440x2960 is halved,
    // and 1921 / 1.5 = 1280.67 is cut to 1280. A small window stays as it is, and the last case
    // shows that the limit applies again after it.
    const std::pair<PixelSize, PixelSize> cases[] = {{{1080, 1920}, {720, 1280}},
                                                     {{1440, 2960}, {720, 1480}},
                                                     {{1080, 1921}, {720, 1280}},
                                                     {{540, 960}, {540, 960}},
                                                     {{1080, 1920}, {720, 1280}}};
    for (const auto& [screen, resolution] : cases) {
        App().display.SetWindowSize(screen);
        EXPECT_EQ(App().display.Resolution(), resolution) << screen.width << "x" << screen.height;
    }
    App().display.SetOrientation(Orientation::Landscape);
    EXPECT_EQ(App().display.Resolution(), (PixelSize{1280, 720}));
}

TEST(GraphicsQuality, IsChosenOnceFromTheDevice) {
    // Neither a large last number makes up for a middle one of 1200, nor large first ones for a
    // last one of 1024.
    const std::pair<DeviceInfo, bool> cases[] = {
        {{4, 1200, 8192}, false}, {{4, 1250, 2048}, true}, {{8, 3000, 1024}, false}};
    for (const auto& [device, hd] : cases) {
        Sandbox box;
        DeviceInfo::Instance() = device;
        GraphicsQuality::SettingEffect();
        // The choice is checked after a new application and a second call, so it has to come out
        // the same across a restart.
        box.NewApplication();
        GraphicsQuality::SettingEffect();
        EXPECT_EQ(GraphicsQuality::HDGraphicOn(), hd);
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
