#pragma once

#include "services/StandInSheet.h"

namespace Tovrenix::Melodrift {

/// The test login's question.
class TestLoginSheet : public StandInSheet {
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

private:
    void AddAccount(const Account& account, int index);

    Node& choices;
};

}  // namespace Tovrenix::Melodrift
