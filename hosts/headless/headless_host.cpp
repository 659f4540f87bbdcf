/*
 * Plays the host without a window or a person. Links, questions, errors and traces are kept in
 * lists to be looked at, questions wait until answer is called, and sound is mixed into a buffer
 * by the stage's step count and not by a clock.
 */
#include "hosts/headless/headless_host.h"

#include <utility>

namespace hosts {

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : HeadlessHost(options, options.data.empty() ? std::make_unique<TemporaryFolder>() : nullptr) {}

// The base is built first, so it reads the folder's path before the pointer moves into its member.
HeadlessHost::HeadlessHost(const HeadlessOptions& options,
                           std::unique_ptr<TemporaryFolder> temporary)
    : NativeHost(options.packs, temporary ? temporary->path() : options.data),
      temporary_(std::move(temporary)),
      renderer_(options.gpu) {}

void HeadlessHost::requestStorage(std::function<void(bool granted)> done) {
    // The grant is read now, so changing the setting later does not alter this reply.
    post([done = std::move(done), granted = grantsStorage] { done(granted); });
}

bool HeadlessHost::openLink(const std::string& url, const std::string& window) {
    links.push_back({url, window});
    if (!refusesLinks) trace("link", url);
    return !refusesLinks;
}

void HeadlessHost::ask(const engine::Question& question, std::function<void(bool yes)> answered) {
    questions.push_back(question);
    answered_ = std::move(answered);
}

void HeadlessHost::answer(bool yes) {
    if (asking()) post([answered = std::exchange(answered_, nullptr), yes] { answered(yes); });
}

void HeadlessHost::reset() {
    dropCallbacks();
    answered_ = nullptr;
    renderer_.dropTextures();
    exited = false;
    forgetFailure();
    // The count starts over, so the next stage mixed should also count its steps from 0.
    mixed_ = 0;
    samples_.clear();
}

void HeadlessHost::mix(engine::Stage& stage) {
    // Worked out from all steps so far, so that rounding never adds up: every 60 steps make
    // exactly one second of samples.
    const int64_t due = stage.steps() * engine::kSampleRate / engine::kStepsPerSecond;
    if (due <= mixed_) return samples_.clear();
    samples_.resize(static_cast<size_t>(due - mixed_));
    stage.mix(samples_);
    mixed_ = due;
}

void HeadlessHost::report(std::string_view error) {
    errors.emplace_back(error);
    if (onReport) onReport(error);
}

void HeadlessHost::trace(std::string_view kind, std::string_view what) {
    events.push_back({std::string(kind), std::string(what)});
    if (onTrace) onTrace(events.back());
}

}  // namespace hosts
