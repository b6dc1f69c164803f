/*
 * Turns a result code into readable text, by name where ResultCode has one and as a decimal number
 * otherwise.
 */
#include "online/messages/ResultCode.h"

namespace Tovrenix::Melodrift {

std::string ResultCode::ToText(int code) {
    switch (code) {
        case OK: return "OK";
        case ALREADY_JOIN_ROOM: return "ALREADY_JOIN_ROOM";
        case FAILED: return "FAILED";
        case NOT_FOUND: return "NOT_FOUND";
        case PENDING: return "PENDING";
        case CLOSED: return "CLOSED";
        case TIME_OUT: return "TIME_OUT";
        case EXPIRED: return "EXPIRED";
        case DATABASE_ERROR: return "DATABASE_ERROR";
        case ALREADY_LOGIN: return "ALREADY_LOGIN";
        case NEED_MORE_PLAYER: return "NEED_MORE_PLAYER";
        case SERVER_MAINTAIN: return "SERVER_MAINTAIN";
        // Keeps an unlisted code recognisable: -110 becomes "-110", and 0, which a BaseResponse
        // starts with, becomes "0".
        default: return std::to_string(code);
    }
}

}  // namespace Tovrenix::Melodrift
