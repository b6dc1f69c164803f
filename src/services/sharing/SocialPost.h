#pragma once

#include "engine/scene/Node.h"

namespace Tovrenix::Melodrift {

/// Shares a picture of the screen: captures it, asks for a comment in `ShareFacebookPopUp`, and posts it.
/// While it is active it hears that popup's answer on the bus.
class SocialPost : public Node {
public:
    /// The share button's two looks, which must live as long as this node.
    SocialPost(Node& shareIcon, Node& waitingObject) : shareIcon(shareIcon), waitingObject(waitingObject) {}

    /// Ignored while a share is under way.
    void ShareScreenshot();

    /// From the tap until the screen has been captured.
    bool isTakingScreenshot = false;

protected:
    void OnEnable() override;

private:
    void Capture();
    void ShareProgress(const std::string& status);
    void Post(const std::string& status);
    void EndProcess();
    void ShowWaiting(bool waiting);

    Node& shareIcon;
    Node& waitingObject;
    bool isProcessing = false;
    /// PNG
    std::string screenShot;
};

}  // namespace Tovrenix::Melodrift
