#pragma once
// The store's in-app review prompt. There is no store on the desktop: a request is a log line
// and a count, so flows that ask for a review can be checked.
namespace engine {

class StoreReview {
public:
    void RequestReview();
    int RequestCount() const { return requests_; }

private:
    int requests_ = 0;
};

}  // namespace engine
