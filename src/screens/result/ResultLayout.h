#pragma once

#include "engine/text/Icon.h"
#include "engine/widgets/Button.h"
#include "kit/RollingCounter.h"
#include "screens/result/ResultMarks.h"
#include "screens/result/RotatingLine.h"

namespace Tovrenix::Melodrift {

/// The parts of the result screen that its controller works with.
struct ResultLayout {
    struct Outcome {
        Label& songName;
        ResultMarks& marks;
        RollingCounter& lbScore;
        Panel& bestBadge;
        Label& lbHighScore;
        Node& newBestParticle;
    };
    /// One of the two at a time, in the same place.
    struct Offers {
        Node& group;
        Button& reward;
        Label& lbWatchAd;
        Label& lbDiamond;
        Button& newSongObj;
        Label& newSongTitle;
    };
    struct Retry {
        Node& group;
        Button& replay;
        Button& endless;
        Node& timesBadge;
        Label& timesText;
        Node& timeBadge;
        Label& timeText;

        void ShowEndless(bool unlocked) const;
    };
    struct Tools {
        Node& group;
        Button& home;
        Button& likeButton;
        Node& songLiked;
        Node& songNotLiked;
        Button& leaderboard;
        Node& rankUpIcon;
        Button& share;
        Node& shareIcon;
        Node& waitingObject;
    };
    struct Messages {
        Button& line;
        RotatingLine& facebookInstruction;
        Node& loadingObj;
    };

    Outcome outcome;
    Offers offers;
    Retry retry;
    Tools tools;
    Messages messages;
    Node& BoxDisableInput;

    static ResultLayout Build(Node& root);
    /// Brings in all that waits unseen for the celebration, within 2.3 seconds.
    void PlayEntry() const;
};

}  // namespace Tovrenix::Melodrift
