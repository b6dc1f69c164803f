#pragma once

#include <any>

namespace Tovrenix::Melodrift {

/// 201 to 209 are the numbers of the battle server's push events.
enum class MessageBusType {
    NONE = 0,
    FacebookLoggedIn = 1,
    FacebookLoggedOut = 2,
    LoginFinished = 3,
    ExpIncreased = 4,  ///< int: the experience added
    LifeChanged = 5,
    DiamondChanged = 6,
    SongRecordChanged = 7,
    TimeLifeCountDown = 8,  ///< int: seconds until the next life, 0 when full
    PurchaseFailed = 9,     ///< std::string: the reason, or the unknown product's id
    ProductPurchased = 10,  ///< StorePackage
    LanguageChanged = 11,   ///< std::string: the language's name
    UserDataChanged = 12,
    UserDataLinked = 13,
    FriendsLoaded = 14,
    FriendSongLeaderboardLoaded = 15,
    GlobalSongLeaderboardLoaded = 16,
    CompletedPostStatusShareFacebook = 17,  ///< std::string: the player's comment
    CancelPostStatusShareFacebook = 18,
    PlaySongAction = 20,
    SongUnlocked = 21,  ///< The first song unlocked
    RewardedVideoAvailable = 22,
    Evt_Room_Join_Status = 201,
    Evt_Room_MoveTo_Gameplay = 202,
    Evt_Room_Sync_Status = 203,
    Evt_Room_Error_To_Play = 204,
    Evt_Room_Ready_To_Play = 205,
    Evt_Room_Finish = 206,
    Evt_SyncBehaviorToRoom = 207,
    Evt_Room_Chat = 208,
    Evt_Kick_out = 209,
    Evt_HasError = 1000,
    Evt_Online_Disconnect = 2000,
    OnMeDieOnline = 2001,
};

struct Message {
    MessageBusType messageType = MessageBusType::NONE;
    std::any data;

    /// The payload, or null when it is of another type.
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&data);
    }
};

}  // namespace Tovrenix::Melodrift
