/*
 * Prepares the process and Google Mock, then runs the tests and returns their result.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/desktop/LeakSuppressions.h"

int main(int argc, char** argv) {
    // By default this signal would end the whole run when something writes to a closed socket.
    std::signal(SIGPIPE, SIG_IGN);
    testing::InitGoogleMock(&argc, argv);
    Tovrenix::Log::SetEcho(std::getenv("MELODRIFT_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
