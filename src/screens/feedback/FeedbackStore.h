#pragma once

#include <string>

/// Writes what players tell us to the backend. Nothing is awaited, and a failure is not tried again.
namespace Tovrenix::Melodrift::FeedbackStore {

/// With the facts about the device that help to explain a complaint.
void SaveRating(int stars, const std::string& comments);
void SaveMessage(const std::string& className, const std::string& message, const std::string& email);
/// Adds one to the number of players who gave that answer.
void CountSurveyAnswer(const std::string& answer);

}  // namespace Tovrenix::Melodrift::FeedbackStore
