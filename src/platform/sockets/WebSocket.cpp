/*
 * Drives one client connection with libwebsockets, in a context of its own. `Connect` makes the
 * context when there is none, and `ServeUntil` runs the library's loop on the network thread until
 * a condition, a time limit or the connection's end. Meanwhile the library calls `Dispatch`, and
 * `OnEvent` fills in the state that the waiting method then reads. Other threads only add to
 * `outgoing` or set `closing`, and wake the loop. `Finish` must run before the state goes, as the
 * context points to it.
 */
#include "platform/sockets/WebSocket.h"

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include <libwebsockets.h>

namespace Tovrenix {
namespace {

constexpr double FlushSeconds = 0.5;
/// Making and destroying a context touches the library's and OpenSSL's globals.
std::mutex libraryMutex;

}  // namespace

struct WebSocket::State {
    static int Dispatch(lws* link, lws_callback_reasons reason, void*, void* data, std::size_t size);
    int OnEvent(lws* link, lws_callback_reasons reason, std::string_view data);
    void OnFragment(lws* link, std::string_view data);
    int WriteNext(lws* link);

    bool MakeContext(bool secure);
    bool Connect(const ServerAddress& address, const char* method);
    void ServeUntil(double seconds, const std::function<bool()>& done);
    bool HasOutgoing();
    void Wake();

    std::string authoritiesFile;
    /// The connection in use; null once it has ended.
    lws* current = nullptr;
    // Stays true after the connection ends; `current` tells whether it still lives.
    bool established = false;
    int httpStatus = 0;
    std::string error;
    // Collects the body during `Get`, and a message's fragments after `Open`.
    WebSocketMessage partial;
    std::deque<WebSocketMessage> incoming;

    std::atomic<bool> closing = false;
    /// Guards `outgoing`, and `context` against other threads than the one that sets it.
    std::mutex mutex;
    std::deque<WebSocketMessage> outgoing;
    lws_context* context = nullptr;
};

int WebSocket::State::Dispatch(lws* link, lws_callback_reasons reason, void*, void* data, std::size_t size) {
    if (!link) return 0;
    State* state = static_cast<State*>(lws_context_user(lws_get_context(link)));
    // Once `current` is cleared, later events of the same connection are dropped here too, so its
    // end is handled once and the first error stays.
    if (!state || link != state->current) return 0;
    return state->OnEvent(link, reason, {static_cast<const char*>(data), data ? size : 0});
}

int WebSocket::State::OnEvent(lws* link, lws_callback_reasons reason, std::string_view data) {
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED: established = true; break;
        case LWS_CALLBACK_CLIENT_RECEIVE: OnFragment(link, data); break;
        case LWS_CALLBACK_CLIENT_WRITEABLE: return WriteNext(link);
        case LWS_CALLBACK_ESTABLISHED_CLIENT_HTTP: httpStatus = lws_http_client_http_response(link); break;
        // The read comes back as LWS_CALLBACK_RECEIVE_CLIENT_HTTP_READ with the bytes, which are
        // collected there. The library needs LWS_PRE free bytes before the buffer.
        case LWS_CALLBACK_RECEIVE_CLIENT_HTTP: {
            std::array<char, LWS_PRE + 1024> buffer;
            char* start = buffer.data() + LWS_PRE;
            int room = buffer.size() - LWS_PRE;
            return lws_http_client_read(link, &start, &room) < 0 ? -1 : 0;
        }
        case LWS_CALLBACK_RECEIVE_CLIENT_HTTP_READ:
            partial.data += data;
            // A non-zero answer makes the library close the connection.
            return partial.data.size() > MaxMessageBytes ? -1 : 0;
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            error = data.empty() ? "the connection failed" : data;
            [[fallthrough]];
        case LWS_CALLBACK_COMPLETED_CLIENT_HTTP:
        case LWS_CALLBACK_CLOSED_CLIENT_HTTP:
        case LWS_CALLBACK_CLIENT_CLOSED:
        case LWS_CALLBACK_WSI_DESTROY:
            current = nullptr;
            // Time-outs end a connection just before the library goes to sleep.
            lws_cancel_service(lws_get_context(link));
            break;
        default: break;
    }
    return 0;
}

void WebSocket::State::OnFragment(lws* link, std::string_view data) {
    partial.binary = lws_frame_is_binary(link);
    // Once too long, a message stays so until its final fragment. After 200 and 100 KiB the data
    // is cleared, and a further 10 KiB would otherwise pass as the whole message.
    partial.oversized = partial.oversized || partial.data.size() + data.size() > MaxMessageBytes;
    if (partial.oversized)
        partial.data.clear();
    else
        partial.data += data;
    if (lws_is_final_fragment(link)) incoming.push_back(std::exchange(partial, {}));
}

// Sends one message per writable callback, as the library requires; `ServeUntil` requests the next
// callback while more are queued. The lock is released before the write, so `Send` is not held up.
int WebSocket::State::WriteNext(lws* link) {
    WebSocketMessage message;
    {
        const std::lock_guard lock(mutex);
        if (outgoing.empty()) return 0;
        message = std::move(outgoing.front());
        outgoing.pop_front();
    }
    // The library writes the frame's header in front of the payload.
    std::string frame = std::string(LWS_PRE, '\0') + message.data;
    auto* payload = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    const auto kind = message.binary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT;
    return lws_write(link, payload, message.data.size(), kind) < 0 ? -1 : 0;
}

bool WebSocket::State::MakeContext(bool secure) {
    static const lws_protocols protocols[] = {{.name = "client", .callback = Dispatch}, {}};
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = protocols;
    info.user = this;
    info.gid = info.uid = -1;
    info.fd_limit_per_thread = 16;
    info.timeout_secs = ConnectSeconds;
    // Keeps the library from following the environment's proxy, which it would do for loopback too.
    info.http_proxy_address = "";
    // No default virtual host is made with the context; the one created below carries this
    // connection's choice of TLS.
    info.options = LWS_SERVER_OPTION_EXPLICIT_VHOSTS;
    if (!authoritiesFile.empty()) info.client_ssl_ca_filepath = authoritiesFile.c_str();

    const std::lock_guard library(libraryMutex);
    // Each context that asks for TLS renumbers the library's slots in OpenSSL under the connections that
    // exist, so only the process's first one does. A virtual host may ask at any time.
    static std::once_flag first;
    std::call_once(first, [&] {
        lws_set_log_level(0, nullptr);
        info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    });
    lws_context* made = lws_create_context(&info);
    info.options = secure ? LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT : 0;
    const bool isUsable = made && lws_create_vhost(made, &info);
    const std::lock_guard lock(mutex);
    // Kept even when the virtual host failed, so that `Finish` can destroy it.
    context = made;
    return isUsable;
}

// A null `method` asks for a WebSocket upgrade, "GET" for a plain request. A context made for
// `Get` is used again by `Open`.
bool WebSocket::State::Connect(const ServerAddress& address, const char* method) {
    if (closing || (!context && !MakeContext(address.secure))) return false;
    const std::string authority = address.Authority();
    lws_client_connect_info info{};
    info.context = context;
    info.address = address.host.c_str();
    info.port = address.port;
    info.host = authority.c_str();
    info.path = address.path.c_str();
    info.method = method;
    info.alpn = "http/1.1";
    info.local_protocol_name = "client";
    // A redirect could lead from a checked connection to a plain one.
    info.ssl_connection = LCCSCF_HTTP_NO_FOLLOW_REDIRECT | (address.secure ? LCCSCF_USE_SSL : 0);
    // The library stores the connection here early, so `Dispatch` already recognises events that
    // come during the call.
    info.pwsi = &current;
    if (!lws_client_connect_via_info(&info)) current = nullptr;
    return current != nullptr;
}

void WebSocket::State::ServeUntil(double seconds, const std::function<bool()>& done) {
    struct Alarm : lws_sorted_usec_list_t {
        lws_context* context;
        bool rung;
    } alarm{{}, context, false};
    const auto ring = [](lws_sorted_usec_list_t* entry) {
        Alarm& due = *static_cast<Alarm*>(entry);
        due.rung = true;
        lws_cancel_service(due.context);
    };
    // A wait of -0.2 seconds becomes one microsecond, so an overdue caller still gets its alarm.
    lws_sul_schedule(context, 0, &alarm, ring, std::max<lws_usec_t>(1, seconds * LWS_US_PER_SEC));
    while (current && !alarm.rung && !done()) {
        // Asked for here and not in `Send`, because lws_cancel_service is the call that the
        // library allows from other threads.
        if (established && HasOutgoing()) lws_callback_on_writable(current);
        if (lws_service(context, 0) < 0) current = nullptr;
    }
    // The alarm lives on the stack and must leave the library's list before this returns.
    lws_sul_cancel(&alarm);
}

bool WebSocket::State::HasOutgoing() {
    const std::lock_guard lock(mutex);
    return !outgoing.empty();
}

// `Finish` takes the context away under the same lock before destroying it, so this never wakes a
// destroyed one.
void WebSocket::State::Wake() {
    const std::lock_guard lock(mutex);
    if (context) lws_cancel_service(context);
}

WebSocket::WebSocket(std::string authoritiesFile) : state(std::make_unique<State>()) {
    state->authoritiesFile = std::move(authoritiesFile);
}

WebSocket::~WebSocket() {
    Finish();
}

std::optional<std::string> WebSocket::Get(const ServerAddress& address) {
    if (state->Connect(address, "GET"))
        state->ServeUntil(ConnectSeconds, [&] { return state->closing.load(); });
    std::string body = std::exchange(state->partial, {}).data;
    // A time-out leaves `current` set, so a half-read body is refused even with status 200.
    if (!state->current && state->httpStatus == 200) return body;
    if (state->error.empty()) state->error = "the handshake failed";
    return std::nullopt;
}

bool WebSocket::Open(const ServerAddress& address) {
    if (state->Connect(address, nullptr))
        state->ServeUntil(ConnectSeconds, [&] { return state->closing || state->established; });
    if (!state->established && state->error.empty()) state->error = "the server cannot be reached";
    return state->established;
}

// A queued message is returned without a wait, and those that came before the connection ended are
// still handed out.
std::optional<WebSocketMessage> WebSocket::Receive(double seconds) {
    if (state->current)
        state->ServeUntil(seconds, [&] { return state->closing || !state->incoming.empty(); });
    if (state->incoming.empty()) return std::nullopt;
    WebSocketMessage message = std::move(state->incoming.front());
    state->incoming.pop_front();
    return message;
}

bool WebSocket::IsOpen() const {
    return !state->closing && state->established && (state->current || !state->incoming.empty());
}

const std::string& WebSocket::Error() const {
    return state->error;
}

// The queue is flushed while the context is still in place. Clearing `current` then makes
// `Dispatch` ignore the events of the destruction.
void WebSocket::Finish() {
    if (!state->context) return;
    if (state->established) state->ServeUntil(FlushSeconds, [&] { return !state->HasOutgoing(); });
    lws_context* context = nullptr;
    {
        const std::lock_guard lock(state->mutex);
        context = std::exchange(state->context, nullptr);
    }
    state->current = nullptr;
    const std::lock_guard library(libraryMutex);
    lws_context_destroy(context);
}

void WebSocket::Send(WebSocketMessage message) {
    {
        const std::lock_guard lock(state->mutex);
        state->outgoing.push_back(std::move(message));
    }
    // The lock has to end before this call, which takes the same mutex.
    state->Wake();
}

void WebSocket::Close() {
    // Set before waking, so that the loop sees it when it checks its condition again.
    state->closing = true;
    state->Wake();
}

}  // namespace Tovrenix
