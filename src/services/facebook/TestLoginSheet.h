#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Camera.h"

namespace Tovrenix::Melodrift {

/// The test login's question. It rises above everything, takes all touches and the back key, and removes
/// itself.
class TestLoginSheet : public Camera {
public:
    struct Account {
        std::string id;
        std::string name;
    };

    /// `toPublish`: it asks for leave to post, not for a plain login.
    explicit TestLoginSheet(bool toPublish);

    /// Ends the waiting. Without accounts it says how to get some.
    void Offer(const std::vector<Account>& accounts);

    Signal<const std::string&> onChosen;
    Signal<> onCancelled;

protected:
    void OnEnable() override;

private:
    void AddAccount(const Account& account, int index);
    void Cancel();

    Node& scrim;
    Node& sheet;
    Node& body;
    Node& choices;
};

}  // namespace Tovrenix::Melodrift
