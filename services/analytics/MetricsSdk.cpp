/*
 * Buffers reported events in memory and writes them to a log file in numbered batches. Start posts
 * a delayed task that sets the activation, and until then a report throws. A full buffer,
 * SendEventsBuffer and the destructor all lead to FlushLocked. mutex_ guards the activation, the
 * buffer and the batch count.
 */
#include "services/analytics/MetricsSdk.hpp"

#include <algorithm>

namespace Corvane::Services {

// A buffer size of 0 or less becomes 1, so each event is then written at once.
MetricsSdk::MetricsSdk(AnalyticsServiceSettings::Service settings, int bufferSize, std::filesystem::path file,
                       std::shared_ptr<ServiceScheduler> scheduler)
    : settings_(std::move(settings)),
      bufferSize_(static_cast<std::size_t>(std::max(1, bufferSize))),
      scheduler_(std::move(scheduler)),
      log_(std::move(file), "seq") {}

MetricsSdk::~MetricsSdk() {
    std::lock_guard guard(mutex_);
    FlushLocked();
}

std::optional<MetricsActivation> MetricsSdk::ActivationConfig() const {
    std::lock_guard guard(mutex_);
    return activation_;
}

void MetricsSdk::Start() {
    {
        std::lock_guard guard(mutex_);
        if (started_) return;
        started_ = true;
    }
    scheduler_->Post(settings_.readyDelay, [this] {
        // With 41 as the log's last number, the session is "session-42".
        MetricsActivation activation{"session-" + std::to_string(log_.LastSequence() + 1)};
        {
            std::lock_guard guard(mutex_);
            activation_ = activation;
        }
        // Raised after the lock is released, because a handler that reports an event takes mutex_
        // again.
        onActivation.Raise(activation);
    });
}

void MetricsSdk::ReportEvent(const std::string& name) {
    Report(name, nullptr);
}

void MetricsSdk::ReportEvent(const std::string& name, const EventParameters& parameters) {
    Report(name, &parameters);
}

void MetricsSdk::Report(const std::string& name, const EventParameters* parameters) {
    if (std::find(settings_.failEvents.begin(), settings_.failEvents.end(), name) !=
        settings_.failEvents.end())
        throw ServiceError("the metrics service refuses '" + name + "'");
    std::lock_guard guard(mutex_);
    if (!activation_) throw ServiceError("the metrics service is not active yet");
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = name;
    if (parameters != nullptr) line["params"] = ToJson(*parameters);
    buffer_.push_back(std::move(line));
    if (buffer_.size() >= bufferSize_) FlushLocked();
}

void MetricsSdk::SendEventsBuffer() {
    std::lock_guard guard(mutex_);
    FlushLocked();
}

void MetricsSdk::FlushLocked() {
    // An empty flush uses up no batch number.
    if (buffer_.empty()) return;
    ++batch_;
    for (auto& line : buffer_) {
        line["batch"] = batch_;
        log_.Write(std::move(line));
    }
    buffer_.clear();
}

std::size_t MetricsSdk::Buffered() const {
    std::lock_guard guard(mutex_);
    return buffer_.size();
}

}  // namespace Corvane::Services
