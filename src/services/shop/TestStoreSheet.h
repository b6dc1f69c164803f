#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Camera.h"
#include "services/shop/DiamondPack.h"

namespace Tovrenix::Melodrift {

/// The test store's question. It rises above the loading overlay, takes all touches and the back key, and
/// removes itself.
class TestStoreSheet : public Camera {
public:
    TestStoreSheet(const DiamondPack& pack, const std::string& price);

    /// True to buy.
    Signal<bool> onAnswered;

protected:
    void OnEnable() override;

private:
    void Answer(bool buy);

    Node& sheet;
};

}  // namespace Tovrenix::Melodrift
