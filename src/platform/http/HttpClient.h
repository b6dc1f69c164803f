#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Owner.h"

namespace Tovrenix {

struct HttpFormField {
    std::string name;
    std::string value;
    /// Makes the field a file.
    std::string fileName;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    /// "Name: value"
    std::vector<std::string> headers;
    std::string body;
    /// Sent as a multipart body.
    std::vector<HttpFormField> form;
    /// The request fails with "Request timed out" after this many real seconds in which no byte moves.
    double stallSeconds = 15;
    /// Never set this for an address that came from outside.
    bool allowFileScheme = false;
};

struct HttpResponse {
    /// Empty on success. An error status is an error too. It never holds the address, which may be secret.
    std::string error;
    /// 0 when no answer came.
    int status = 0;
    std::string body;
};

class HttpWorker;

/// HTTP and HTTPS with certificates checked. Transfers run on a thread of their own, also during a pause;
/// every callback comes on the main thread at the start of a later frame.
class HttpClient : public Owner {
public:
    using OnDone = std::function<void(const HttpResponse&)>;
    /// From 0 to 1.
    using OnProgress = std::function<void(float)>;

    HttpClient();
    /// Gives uploads that are under way a second to finish, so that a save made at quitting arrives.
    ~HttpClient();
    static HttpClient& Instance();

    /// `onDone` is called exactly once; wrap it in `Guard` when its owner may end first.
    void Send(HttpRequest request, OnDone onDone, OnProgress onProgress = {});
    bool IsIdle() const { return pending.empty(); }

private:
    struct Pending;

    void Deliver();
    bool Poll(Pending& call);

    std::unique_ptr<HttpWorker> worker;
    std::vector<std::unique_ptr<Pending>> pending;
};

}  // namespace Tovrenix
