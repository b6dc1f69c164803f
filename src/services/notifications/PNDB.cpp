/*
 * Stores the record of the older notifications as compact binary data and works out how often each
 * came due. The layout is a four-byte tag, five head words and then five words per notification,
 * each word 32 bits with the lowest byte first. `Serialize` and `Deserialize` rely on the same
 * field order and must change together.
 */
#include "services/notifications/PNDB.h"

#include <cstdint>

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view Magic = "PNDB";
constexpr std::size_t HeadWords = 5;
constexpr std::size_t EntryWords = 5;
/// The song offers repeat every second day.
constexpr int OfferPeriodSeconds = 2 * 86400;

void AppendWords(std::string& bytes, std::initializer_list<int> words) {
    // 258 becomes the bytes 2, 1, 0, 0. Going through an unsigned type lets negative values
    // survive the round trip.
    for (const std::uint32_t word : words)
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

std::vector<int> ToWords(std::string_view bytes) {
    std::vector<int> words(bytes.size() / 4);
    // The cast to `uint8_t` stops a byte above 127 from being sign-extended over the higher bytes
    // of its word.
    for (std::size_t i = 0; i < words.size() * 4; ++i)
        words[i / 4] |= static_cast<std::uint8_t>(bytes[i]) << i % 4 * 8;
    return words;
}

}  // namespace

int PN::TimesShown(int now) const {
    if (id != FREE_SONG_PN_ID && id != DISCOUNT_SONG_PN_ID) return targetTimeSSE < now ? 1 : 0;
    // Counts whole two-day periods: five days after scheduling gives 2. The difference is taken in
    // 64 bits so that it cannot overflow.
    const int periods = static_cast<int>((std::int64_t{now} - scheduleTimeSSE) / OfferPeriodSeconds);
    if (periods <= 0) return 0;
    // Once something has been counted, an odd number of periods is rounded up: 3 becomes 4, while
    // 2 stays 2. With a count of 0, 3 stays 3.
    return count > 0 ? periods + periods % 2 : periods;
}

PNDB PNDB::Create(int now) {
    return {
        .pns = {{PN::FULL_LIFE_PN_ID}, {PN::FREE_SONG_PN_ID}, {PN::DISCOUNT_SONG_PN_ID}, {PN::OFFLINE_PN_ID}},
        .timeCreatedSSE = now};
}

std::string PNDB::Serialize() const {
    std::string bytes(Magic);
    AppendWords(bytes, {static_cast<int>(scheduleType), dailyScheduleHour, timeCreatedSSE, freePnClicked,
                        offlineOnScheduled});
    for (const PN& pn : pns)
        AppendWords(bytes, {pn.id, pn.targetTimeSSE, pn.scheduleTimeSSE, pn.count, pn.scheduled});
    return bytes;
}

std::optional<PNDB> PNDB::Deserialize(std::string_view bytes) {
    if (!bytes.starts_with(Magic) || bytes.size() % 4 != 0) return std::nullopt;
    const std::vector<int> words = ToWords(bytes.substr(Magic.size()));
    // A head without any entry is refused too. The shortest accepted list is 10 words, which is
    // one notification.
    if (words.size() <= HeadWords || (words.size() - HeadWords) % EntryWords != 0) return std::nullopt;

    // The braces follow the order of the struct, where `pns` comes third, so `words[2]` is the
    // creation time and the list is filled afterwards.
    PNDB record{static_cast<ScheduleType>(words[0]), words[1], {}, words[2], words[3] != 0, words[4] != 0};
    for (std::size_t at = HeadWords; at < words.size(); at += EntryWords)
        record.pns.push_back({words[at], words[at + 1], words[at + 2], words[at + 3], words[at + 4] != 0});
    return record;
}

}  // namespace Tovrenix::Melodrift
