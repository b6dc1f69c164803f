#pragma once

/// The diamonds that a battle costs.
namespace Tovrenix::Melodrift::Stake {

/// Without a look at the balance, which was checked at the way in.
void Take();
/// Gives the stake back when the player was still in the running, but only once in so long. It does not
/// ask whether the stake had been taken: the refund is also an apology.
bool RefundAfterDisconnect();

}  // namespace Tovrenix::Melodrift::Stake
