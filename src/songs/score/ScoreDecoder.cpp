/*
 * Decodes a JSON score into a level by walking its chapters, tracks, segments and notes with a
 * running position in rows. The first track of a chapter lays down the tiles and the others only
 * add sounds to them, so it has to be read first. Its end, rounded up, is where the next chapter
 * starts. Everything gathers in one `PTConvertData`, which is emptied into the level at the end.
 */
#include "songs/score/ScoreDecoder.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "platform/Json.h"
#include "songs/score/PTConvertData.h"
#include "songs/score/ScoreNotation.h"

namespace Tovrenix::Melodrift {
namespace {

using namespace ScoreNotation;

// Positions and heights are in rows.
constexpr float SecondsPerRow = 0.5f;
constexpr int TicksPerRow = 480;
constexpr float Volume = 0.65f;
constexpr float DrumLengthening = 2.5f;
/// Keeps ticks and milliseconds within an `int`.
constexpr float MaxPosition = 1'000'000;

/// How the variants differ.
bool AlignsSegments(int variant) {
    return variant == 1 || variant == 2;
}
// Variant 1 does both, 2 only aligns segments, 3 only closes silences, and any other does neither.
bool ClosesSilences(int variant) {
    return variant == 1 || variant == 3;
}

// `durationInTick` holds milliseconds, which `CloseSilences` adds to a start time. A height of 2
// at position 3 appears at 1.5 s and lasts 1000.
NoteData MakeNote(int id, float position, int tick, float height) {
    return {.timeAppear = SecondsPerRow * position,
            .nodeID = id,
            .duration = height * SecondsPerRow,
            .durationInTick = static_cast<int>(height * SecondsPerRow * 1000),
            .tickAppear = tick,
            .volume = Volume,
            .indexId = tick};
}

int ExactTick(float position) {
    return static_cast<int>(position * TicksPerRow);
}
// Rounds down to the row: position 2.5 gives 960 here and 1200 from `ExactTick`, while the note's
// time stays 1.25 s.
int RowTick(float position) {
    return static_cast<int>(position) * TicksPerRow;
}

/// Places the note texts of one instrument's track. Each form answers by how much the position advances.
class TrackReader {
public:
    TrackReader(PTConvertData& data, std::string instrument, int coff, bool isTrackView)
        : data(data), instrument(std::move(instrument)), coff(coff), isTrackView(isTrackView) {}

    // Sets `position` and `isEndLine` for the helpers below to read. A height of 0, as for a note
    // without a length letter, counts as one row, so the position moves on with each text.
    float AnalyticsOneNote(std::string_view text, float at, bool endsLine) {
        position = at;
        isEndLine = endsLine;
        const float height = std::ranges::count(text, '=') == 1 ? Form(text) : Plain(text);
        return at + (height > 0 ? height : 1);
    }

private:
    float Form(std::string_view text) {
        const std::size_t equals = text.find('=');
        const std::string_view kind = text.substr(0, equals);
        // The part before '=' picks the form. '5' is tested first, and a form with neither digit
        // sounds nothing and takes one row.
        if (kind.find('5') != kind.npos) return Duet(ReadPieces(text.substr(equals + 1)));
        if (kind.find('6') == kind.npos) return 1;
        for (const std::string_view piece : Pieces(text.substr(equals + 1), "$"))
            Log::Info("loai thu 6:{}", piece);
        return Stacked(ReadPieces(text.substr(equals + 1)));
    }

    std::vector<InfoANote> ReadPieces(std::string_view text) const {
        std::vector<InfoANote> pieces;
        // Pieces without an id are dropped here, so `Duet` may read `id.front()`.
        for (const std::string_view piece : Pieces(text, "$"))
            if (auto info = GetNoteInfo(instrument, piece, coff); info && !info->id.empty())
                pieces.push_back(std::move(*info));
        return pieces;
    }

    float Plain(std::string_view text) {
        const std::optional<InfoANote> info = GetNoteInfo(instrument, text, coff);
        if (!info || info->id.empty()) return 1;
        Place(*info, RowTick(position), isTrackView);
        return info->height;
    }

    float Stacked(const std::vector<InfoANote>& pieces) {
        // In the first track, only the first piece makes a tile; the others are added as sounds on
        // the same tick.
        for (const InfoANote& piece : pieces)
            Place(piece, ExactTick(position), isTrackView && &piece == &pieces.front());
        return isTrackView && !pieces.empty() ? pieces.front().height : 1;
    }

    /// The first tile's voice sounds the pieces one after the other.
    float Duet(const std::vector<InfoANote>& pieces) {
        if (!isTrackView || pieces.empty()) return 1;
        const int tick = ExactTick(position);
        PTConvertData::View first = 0;
        // Each piece gets a tile, but the real sounds all go to the first one. Later tiles hold
        // just their own `SoundId::Duet` note, which keeps them from being dropped as silent.
        for (int index = 0; index < std::ssize(pieces); ++index) {
            const float height = pieces[index].height;
            NoteData note = MakeNote(SoundId::Duet, position, tick, std::max(height, 1.f));
            note.duetNode = 1;
            note.isEndLine = isEndLine;
            const PTConvertData::View view = data.AddView(note);
            if (index == 0)
                first = view;
            else
                data.AddNote(view, note);

            NoteData sound = MakeNote(pieces[index].id.front(), position, tick, height < 0.51f ? 1 : height);
            // The delay is the piece's own height times its index: a second piece of height 2
            // sounds 1 s after the first.
            sound.timeAppear += index * height * SecondsPerRow;
            data.AddNote(first, sound);
            data.AddNoteDuetCache(tick, index, view);
        }
        return std::max(pieces.back().height, 1.f);
    }

    void Place(const InfoANote& info, int tick, bool makesView) {
        for (std::size_t entry = 0; entry < info.id.size(); ++entry) {
            NoteData note = MakeNote(info.id[entry], position, tick, info.height);
            // The tile of a continuous note is added without a sound, as `Spread` then supplies
            // the sounds, that of the first entry included.
            if (entry == 0 && makesView) {
                note.isEndLine = isEndLine;
                const PTConvertData::View view = data.AddView(note);
                if (!info.isContinuous) data.AddNote(view, note);
            } else if (!info.isContinuous) {
                data.AddSubForViewNote(note.nodeID > SoundId::Drums ? Lengthened(note) : note);
            }
            if (info.isContinuous) Spread(info, entry);
        }
    }

    void Spread(const InfoANote& info, std::size_t entry) {
        // Four ids over a height of 2 fall at 0, 0.5, 1 and 1.5 rows, or 0, 240, 480 and 720 ticks
        // after the row's start. Silences among them take up room but add no sound.
        const float offset = info.height * entry / info.id.size();
        const int tick = RowTick(position) + ExactTick(offset);
        data.AddSubForViewNote(
            MakeNote(info.id[entry], position + offset, tick, info.height / info.id.size()));
    }

    static NoteData Lengthened(NoteData drum) {
        drum.duration *= DrumLengthening;
        drum.durationInTick = static_cast<int>(drum.durationInTick * DrumLengthening);
        return drum;
    }

    PTConvertData& data;
    const std::string instrument;
    const int coff;
    const bool isTrackView;
    float position = 0;
    bool isEndLine = false;
};

/// Places one chapter, and answers where the next starts; nothing when the chapter is unusable.
std::optional<float> ConvertTrackToNote(PTConvertData& data, const Json& chapter, float start, int variant) {
    const Json& scores = chapter["scores"];
    if (!scores.IsArray()) return {};
    const int coff = chapter["baseBeats"].AsFloat() < 0.5f ? 2 : 1;
    std::vector<float> segmentStarts;
    float end = start;

    for (std::size_t track = 0; track < scores.Size(); ++track) {
        TrackReader reader(data, chapter["instruments"][track].AsString("piano"), coff, track == 0);
        // The pieces are views into this string, so it must outlive the loop.
        const std::string text = FixString(scores[track].AsString());
        float position = start;
        std::size_t segment = 0;
        for (const std::string_view segmentText : Pieces(text, ";")) {
            // The first track to reach a segment records its start, rounded up to a whole row. In
            // variants 1 and 2 later tracks jump to that start; otherwise they round up their own
            // position.
            if (segment == segmentStarts.size())
                segmentStarts.push_back(std::ceil(position));
            else
                position = AlignsSegments(variant) ? segmentStarts[segment] : std::ceil(position);
            ++segment;

            const std::vector<std::string_view> notes = Pieces(segmentText, ",");
            for (std::size_t index = 0; index < notes.size(); ++index) {
                // A million rows is 480 million ticks, which an `int` still holds.
                if (position > MaxPosition) return {};
                position =
                    reader.AnalyticsOneNote(notes[index], position, index == 0 || index + 1 == notes.size());
            }
            if (track == 0) end = std::ceil(position);
        }
    }
    return end;
}

}  // namespace

std::optional<LevelDataModel> DecodeScoreLevel(const SongDataModel& song, std::string_view json) {
    const std::optional<Json> score = Json::Parse(json);
    if (!score) return {};
    const int baseBpm = (*score)["baseBpm"].AsInt();
    const Json& chapters = (*score)["musics"];
    if (baseBpm <= 0 || !chapters.IsArray()) return {};

    PTConvertData data;
    std::optional<float> position = 0;
    for (const Json& chapter : chapters.Items()) {
        position = ConvertTrackToNote(data, chapter, *position, song.isRiredEraze);
        if (!position) return {};
    }
    if (ClosesSilences(song.isRiredEraze)) data.CloseSilences();

    // At 120 beats a minute, a beat is 500 ms and the level gets 500 * 4 / 3 = 666.
    const int millisecondsPerBeat = 60'000 / baseBpm;
    LevelDataModel level{.songData = song,
                         .BPM = static_cast<float>(baseBpm),
                         .tickPerQuarterNote = millisecondsPerBeat * 4 / 3};
    data.MoveInto(level);
    return level;
}

}  // namespace Tovrenix::Melodrift
