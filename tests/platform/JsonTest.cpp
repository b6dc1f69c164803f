/*
 * Checks that JSON text survives parsing and dumping unchanged, that broken text is refused, and
 * that getters and record mapping do not convert between kinds.
 */
#include <gtest/gtest.h>

#include "platform/JsonFields.h"

namespace Tovrenix {
namespace {

TEST(Json, KeepsKeyOrderAndEveryDigit) {
    // The keys are not in alphabetical order, and the second number is odd and beyond 2^53, so a
    // detour through a double would change it.
    const std::string text =
        R"({"z":9223372036854775807,"a":-131234567890123457,"m":[0.1,true,null,{}],"t":"é\"\\\n\u0001"})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    EXPECT_EQ(Json(0.025f).Dump(), "0.025");
    EXPECT_TRUE(Json::Parse(Json("cut \xC3").Dump()));
}

TEST(Json, RefusesWhatIsNotJson) {
    // The 5000 nested brackets are well formed; it is their depth that gets them refused.
    for (const std::string& text : {std::string(), std::string("{\"a\":1"), std::string("{} x"),
                                    std::string("<html>"), std::string(5000, '[') + std::string(5000, ']')})
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
}

TEST(Json, GettersFallBackOnAnyOtherKindOrSize) {
    const Json json = *Json::Parse(R"({"big":4294967296,"huge":1e300,"text":"7"})");
    // 4294967296 is 2^32, one more than 32 bits can hold, so the fallback comes back instead of a
    // truncated 0.
    EXPECT_EQ(json["big"].AsInt(-1), -1);
    EXPECT_EQ(json["huge"].AsInt64(-1), -1);
    EXPECT_EQ(json["text"].AsInt(-1), -1);
    EXPECT_EQ(json["no"]["such"][3].AsString("none"), "none");
}

struct Record {
    int number = 5;
    std::optional<std::string> name;
    std::map<std::string, std::vector<int>> lists;

    // The same mapping reads and writes, and its order of calls is the order of the dumped keys.
    void MapFields(JsonFields& map) { map("number", number)("name", name)("lists", lists); }
};

TEST(Json, MapsRecordsByFieldName) {
    const auto record = FromJsonText<Record>(R"({"lists":{"a":[1,2]},"unknown":0})");
    ASSERT_TRUE(record);
    EXPECT_EQ(ToJson(*record).Dump(), R"({"number":5,"name":null,"lists":{"a":[1,2]}})");
    for (const char* wrong : {"null", "[]", R"({"number":"5"})", R"({"lists":{"a":[1,"2"]}})"})
        EXPECT_FALSE(FromJsonText<Record>(wrong)) << wrong;
}

}  // namespace
}  // namespace Tovrenix
