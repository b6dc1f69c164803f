/*
 * Turns ratings, messages and survey answers into backend objects through `ParseClient`. The first
 * two are created in one step, filled out with facts from the device and player singletons. A
 * survey answer takes two: a lookup, whose reply decides between creating a counter and raising
 * the existing one.
 */
#include "screens/feedback/FeedbackStore.h"

#include "core/data/GameManager.h"
#include "platform/DeviceInfo.h"
#include "platform/backend/ParseClient.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift::FeedbackStore {

void SaveRating(int stars, const std::string& comments) {
    const DeviceInfo& device = DeviceInfo::Instance();
    // The keys are stored as spelled here, so changing one would put later ratings under a
    // different field from earlier ones.
    ParseClient::Instance().CreateObject("RatingFeedbacks",
                                         Json::Object({{"StarNum", stars},
                                                       {"DiviceName", device.deviceModel},
                                                       {"FeedbackUser", comments},
                                                       {"Email", ProfileHelper::Instance().Email()},
                                                       {"GraphicsDeviceName", device.graphics.name},
                                                       {"GraphicsVendor", device.graphics.vendor},
                                                       {"GraphicsMemory", device.graphics.memorySize},
                                                       {"GraphicsDeviceVersion", device.graphics.version},
                                                       {"OS", device.operatingSystem},
                                                       {"CPUs", device.processorCount},
                                                       {"CPUtype", device.processorType},
                                                       {"CPUspeed", device.processorFrequency},
                                                       {"RAM", device.systemMemorySize}}));
}

void SaveMessage(const std::string& className, const std::string& message, const std::string& email) {
    ParseClient& backend = ParseClient::Instance();
    // The device id is also a backend password: never log these fields.
    Json fields = Json::Object({{"message", message},
                                {"email", email},
                                {"deviceID", GameManager::Instance().DeviceID()},
                                {"deviceModel", DeviceInfo::Instance().deviceModel},
                                {"deviceName", DeviceInfo::Instance().deviceName}});
    // Without a current user the message is saved all the same, and `deviceID` still tells where
    // it came from.
    if (backend.CurrentUser()) fields.Set("userID", backend.CurrentUser()->objectId);
    backend.CreateObject(className, fields);
}

void CountSurveyAnswer(const std::string& answer) {
    static constexpr std::string_view Table = "SURVEY";
    ParseClient& backend = ParseClient::Instance();
    // The reply can arrive after this method has returned, so `answer` is captured by value; the
    // client is a singleton and can be held by reference.
    backend.FindFirst(Table, "dataName", answer, [&backend, answer](const ParseReply& reply) {
        // A failed lookup does not prove that the row is absent; going on could create a second
        // one for the same answer.
        if (reply.IsFaulted()) return;
        // The first answer creates a row with 1. After that the backend does the adding: two
        // devices answering at a count of 7 leave 9, where each writing back its own 8 would lose
        // one.
        if (reply.value.IsNull())
            backend.CreateObject(Table, Json::Object({{"dataName", answer}, {"counters", 1}}));
        else
            backend.UpdateObject(Table, reply.value["objectId"].AsString(),
                                 Json::Object({{"counters", ParseClient::Increment(1)}}));
    });
}

}  // namespace Tovrenix::Melodrift::FeedbackStore
