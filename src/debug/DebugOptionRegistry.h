// The debug panel's registry: each option with its category, label, sort priority, step, range and
// its getter and setter (or its press). The Dear ImGui window draws it; headless, tests use it.
#pragma once
#ifndef NDEBUG
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct DebugOption {
    enum class Kind { Toggle, Integer, Decimal, Text, Button };
    Kind kind = Kind::Button;
    std::string category;
    /// The label shown.
    std::string displayName;
    /// The page's member the option reads and writes (its key in the registry).
    std::string member;
    std::optional<int> sort;
    std::optional<double> step;
    std::optional<std::pair<double, double>> range;

    // One pair is set, by kind: numbers for Toggle (0/1), Integer and Decimal; text for Text.
    std::function<double()> getNumber;
    std::function<void(double)> setNumber;
    std::function<std::string()> getText;
    std::function<void(const std::string&)> setText;
    /// Button: what a press does.
    std::function<void()> press;
};

class DebugOptionRegistry {
public:
    static DebugOptionRegistry& Instance();
    /// Empties the registry (a test or a restart starts over).
    static void Reset();

    /// Adds an option; one with the same member replaces it. A page adds its options from its own
    /// file (see DebugOptions::OnStartup for the list of pages).
    void Add(DebugOption option);
    const DebugOption* Find(const std::string& member) const;
    /// Categories in the order they were first added.
    std::vector<std::string> Categories() const;
    /// A category's options by sort priority (none sorts first), then in the order added.
    std::vector<const DebugOption*> InCategory(const std::string& category) const;
    const std::vector<DebugOption>& Options() const { return options_; }

    // Reading and writing by member; false when there is no such option or it is of another kind.
    bool Set(const std::string& member, double value);
    bool SetText(const std::string& member, const std::string& value);
    bool Press(const std::string& member);
    std::optional<double> Get(const std::string& member) const;
    std::optional<std::string> GetText(const std::string& member) const;

private:
    std::vector<DebugOption> options_;
};
#endif
