// One worker thread that reads whole files for the asynchronous resource loads.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class FileReader {
public:
    using Done = std::function<void(std::optional<std::string> text, const std::filesystem::path& file)>;
    /// Reads `file` on the worker and calls `done` there with its bytes (nullopt when unreadable);
    /// `done` hands the result to the main thread itself.
    static void Read(std::filesystem::path file, Done done);
    /// Waits until every read asked for so far has been handed over (a stepped frame starts with it,
    /// so that a read asked for in one frame completes in the next, whatever the worker's speed).
    static void WaitIdle();
};

} // namespace Engine
