// The platform's in-app review flow, and a local stand-in that logs each request and can be made to fail.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Task.h"

namespace Platform {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

const char* ToString(ReviewErrorCode code);

/// A prepared review request; it serves one launch.
struct PlayReviewInfo {
    int id = 0;
};

struct ReviewFlowAnswer {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<PlayReviewInfo> info;
};

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    /// Prepares a review flow; answers on the main thread.
    virtual Engine::Task<ReviewFlowAnswer> RequestReviewFlow() = 0;
    /// Launches a prepared flow; completes when the platform reports the flow finished.
    virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(PlayReviewInfo info) = 0;
};

/// The review manager the game talks to: a LocalReviewManager unless another one is installed.
class ReviewManager {
public:
    static IReviewManager& Instance();
    static void Install(std::unique_ptr<IReviewManager> manager);
    static void Reset();
};

/// Answers at the next frame. A launch of a request that was never prepared, or was launched
/// before, fails with ErrorLaunchingFlow, as the platform refuses a used request.
class LocalReviewManager : public IReviewManager {
public:
    Engine::Task<ReviewFlowAnswer> RequestReviewFlow() override;
    Engine::Task<ReviewErrorCode> LaunchReviewFlow(PlayReviewInfo info) override;

    /// Make the next preparations or launches fail with `code` (NoError: succeed).
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;

    int RequestCount() const { return requests_; }
    int LaunchCount() const { return launches_; }

private:
    int requests_ = 0;
    int launches_ = 0;
    int nextId_ = 1;
    std::vector<int> prepared_;
};

} // namespace Platform
