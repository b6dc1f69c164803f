#pragma once

#include "services/StandInSheet.h"
#include "services/shop/DiamondPack.h"

namespace Tovrenix::Melodrift {

/// The test store's question.
class TestStoreSheet : public StandInSheet {
public:
    TestStoreSheet(const DiamondPack& pack, const std::string& price);

    Signal<> onBought;
};

}  // namespace Tovrenix::Melodrift
