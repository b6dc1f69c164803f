/*
 * Runs the download code against a server on the local machine that can cut off, redirect or drip
 * its replies. The fixture turns the callbacks into a single outcome, either the bytes or a text
 * beginning with "failed: ", and waits for it through the sandbox. Counting the server's hits
 * tells whether an answer came over the network or from a cache. The tests cover cached versions,
 * failures, timeouts, certificates, and pictures kept on disk or in memory.
 */
#include <gtest/gtest.h>

#include "core/downloads/AssetDownloader.h"
#include "core/downloads/ResourceLoaderManager.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/draw/Image.h"
#include "platform/http/HttpClient.h"
#include "support/ChildProcess.h"
#include "support/LoopbackServer.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using Fault = LoopbackServer::Reply::Fault;

class Downloads : public testing::Test {
protected:
    // Clears the previous outcome first; otherwise the wait in Fetch would end at once on the old
    // result. The callbacks write to this fixture.
    void Start(const std::string& url, int version) {
        outcome.reset();
        AssetDownloader::Instance().DownloadAndCacheAsset(
            url, version,
            {[this](const std::string& bytes) { outcome = bytes; },
             [this](const std::string& error) { outcome = "failed: " + error; },
             [this](float share) { progress = share; }});
    }
    // Gives an empty string, besides a failed expectation, if no outcome arrives in time.
    std::string Fetch(const std::string& url, int version = 1) {
        Start(url, version);
        EXPECT_TRUE(sandbox.WaitForOutside([&] { return outcome.has_value(); }));
        return outcome.value_or("");
    }
    // The assertion leaves this method and not the test that called it, so a test goes on after a
    // failed wait.
    void Settle() {
        ASSERT_TRUE(sandbox.WaitForOutside([] { return HttpClient::Instance().IsIdle(); }));
    }

    // Declared before the sandbox, so the server is up first and is still there while the sandbox
    // is torn down.
    LoopbackServer server;
    Sandbox sandbox;
    std::optional<std::string> outcome;
    float progress = 0;
};

TEST_F(Downloads, TheCacheServesAFileUntilItsVersionChanges) {
    const std::string url = server.Url("/song.mid");
    EXPECT_EQ(AssetDownloader::Instance().GetAssetVersion(url), -1);
    server.Serve("/song.mid", "three");
    EXPECT_EQ(Fetch(url, 3), "three");

    // A fresh application, so the file and its version must have been kept on disk. The server's
    // body has changed by now, which makes "three" proof of the cache.
    sandbox.NewApplication();
    server.Serve("/song.mid", "four");
    EXPECT_EQ(Fetch(url, 3), "three");
    EXPECT_EQ(server.Hits("/song.mid"), 1);
    EXPECT_EQ(Fetch(url, 4), "four");
    EXPECT_EQ(AssetDownloader::Instance().GetAssetVersion(url), 4);

    // Deletes the cached file, found by its content, while version 4 stays recorded. The matching
    // version alone must not count as a hit, so the file is fetched again: one request for "three"
    // and two for "four".
    for (const std::string& name : Files::List(sandbox.dataFolder.Path()))
        if (Files::Read(sandbox.dataFolder / name) == "four") Files::Remove(sandbox.dataFolder / name);
    EXPECT_EQ(Fetch(url, 4), "four");
    EXPECT_EQ(server.Hits("/song.mid"), 3);
}

TEST_F(Downloads, AFailureIsReportedAndNothingIsCached) {
    // A real, readable file, so a failure shows that the address was refused and not that nothing
    // was there. It is tried both as the target of a redirect and directly.
    const std::string secret = "file://" + sandbox.dataFolder.Write("secret", "private");
    server.Answer("/cut", {.body = "half of this is missing", .fault = Fault::CutOff});
    server.Answer("/moved", {.status = 302, .headers = "Location: " + secret + "\r\n"});
    for (const std::string& url :
         {server.Url("/missing"), server.Url("/cut"), server.Url("/moved"), secret, std::string()}) {
        EXPECT_TRUE(Fetch(url).starts_with("failed: ")) << url;
        EXPECT_EQ(AssetDownloader::Instance().GetAssetVersion(url), -1) << url;
    }
}

TEST_F(Downloads, OnlyAStallTimesOut) {
    server.Answer("/slow", {.body = "abcd", .fault = Fault::Drip});
    Start(server.Url("/slow"), 1);
    // Waits until the request has arrived, so that the first piece is sent to an open connection.
    ASSERT_TRUE(PollUntil([&] { return server.Hits("/slow") == 1; }));
    // Each drip adds a quarter of the four bytes. These shares are exact in binary, so comparing
    // them with == works.
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        server.Drip();
        ASSERT_TRUE(sandbox.WaitForOutside([&] { return progress == share; }));
        // Three waits of 10 s make 30 s in all without a timeout, since data came in between. The
        // further 5.1 s below bring the silence after the last piece to 15.1 s, and that fails.
        sandbox.Wait(10);
        EXPECT_FALSE(outcome);
    }
    sandbox.Wait(5.1);
    EXPECT_EQ(outcome, "failed: Request timed out");
}

TEST_F(Downloads, AnUntrustedCertificateIsRefused) {
    const TempFolder keys;
    ChildProcess make({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", keys / "key", "-out",
                       keys / "cert"});
    ASSERT_EQ(make.Wait(), 0) << make.Output();
    // Port 0 lets the system choose a free port, which is then read from the ACCEPT line.
    const ChildProcess https({"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", keys / "key",
                              "-cert", keys / "cert"});
    ASSERT_TRUE(https.WaitForOutput("ACCEPT 127.0.0.1:")) << https.Output();
    const std::string output = https.Output();
    const std::string address(Strings::Trim(output.substr(output.find("127.0.0.1:"))));
    EXPECT_NE(Fetch("https://" + address + "/").find("certificate"), std::string::npos) << *outcome;
}

TEST_F(Downloads, APictureThatDoesNotDecodeIsFetchedAgainNextTime) {
    int pictures = 0;
    // The garbage costs the first request and calls nobody back. The PNG costs the second, and the
    // third round gets that picture without a request, hence two pictures and two hits.
    for (const std::string& body :
         {std::string("garbage"), Image({2, 2}).EncodePng(), std::string("never asked for")}) {
        server.Serve("/picture", body);
        Utils::DownloadSprite(server.Url("/picture"), [&](auto) { ++pictures; });
        Settle();
        sandbox.Step();
    }
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(server.Hits("/picture"), 2);
}

TEST_F(Downloads, ATextureGetsFourAttemptsAndIsThenKeptInMemory) {
    std::vector<std::shared_ptr<const Image>> pictures;
    const auto ask = [&] {
        ResourceLoaderManager::Instance().DownLoadTexture(server.Url("/face"),
                                                          [&](auto picture) { pictures.push_back(picture); });
    };
    ask();
    Settle();
    // Nothing is served at this address yet, so a single call makes all four requests.
    EXPECT_EQ(server.Hits("/face"), 4);
    EXPECT_TRUE(pictures.empty());

    server.Serve("/face", Image({2, 2}).EncodePng());
    ask();
    Settle();
    // No wait follows, so this picture must be delivered during the call itself. The equal
    // pointers show that it is the same object and not a second decoding.
    ask();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], pictures[1]);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
