#pragma once

#include <string>

namespace Tovrenix::Melodrift {

/// Names values of `result_code`; the server also sends others.
struct ResultCode {
    enum : int {
        OK = 1,
        ALREADY_JOIN_ROOM = 2,
        FAILED = -101,
        NOT_FOUND = -102,
        PENDING = -103,
        CLOSED = -104,
        TIME_OUT = -105,
        EXPIRED = -106,
        DATABASE_ERROR = -107,
        ALREADY_LOGIN = -108,
        NEED_MORE_PLAYER = -109,
        SERVER_MAINTAIN = -120,
    };

    /// The name, or else the number.
    static std::string ToText(int code);
};

}  // namespace Tovrenix::Melodrift
