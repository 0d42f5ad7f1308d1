/*
 * Keeps the panel's options in one list, in the order added and keyed by member. Reads and writes
 * find the option, check its kind and that the needed function is set, then call that function;
 * the values themselves live behind the functions, not here. Pointers returned by Find and
 * InCategory lead into the list, so they hold only until the next Add or Reset.
 */
#ifndef NDEBUG
#include "debug/DebugOptionRegistry.h"

#include <algorithm>
#include <memory>

namespace {
// The pointer lets Reset destroy the registry and the next Instance call make a fresh one; a
// reference kept across a Reset is dangling.
std::unique_ptr<DebugOptionRegistry>& Held() {
    static std::unique_ptr<DebugOptionRegistry> registry;
    return registry;
}
bool IsNumber(DebugOption::Kind k) {
    return k == DebugOption::Kind::Toggle || k == DebugOption::Kind::Integer || k == DebugOption::Kind::Decimal;
}
} // namespace

DebugOptionRegistry& DebugOptionRegistry::Instance() {
    if (!Held()) Held() = std::make_unique<DebugOptionRegistry>();
    return *Held();
}

void DebugOptionRegistry::Reset() { Held().reset(); }

void DebugOptionRegistry::Add(DebugOption option) {
    for (DebugOption& o : options_)
        if (o.member == option.member) {
            // The replacement keeps the old one's place in the list, and with it its rank among
            // options of equal sort.
            o = std::move(option);
            return;
        }
    options_.push_back(std::move(option));
}

const DebugOption* DebugOptionRegistry::Find(const std::string& member) const {
    for (const DebugOption& o : options_)
        if (o.member == member) return &o;
    return nullptr;
}

std::vector<std::string> DebugOptionRegistry::Categories() const {
    std::vector<std::string> out;
    for (const DebugOption& o : options_)
        if (std::find(out.begin(), out.end(), o.category) == out.end()) out.push_back(o.category);
    return out;
}

std::vector<const DebugOption*> DebugOptionRegistry::InCategory(const std::string& category) const {
    std::vector<const DebugOption*> out;
    for (const DebugOption& o : options_)
        if (o.category == category) out.push_back(&o);
    // An option without a sort value counts as -1, so sorts of 2, none and 0 come out as none, 0,
    // 2. The stable sort keeps equal ones in the order added.
    std::stable_sort(out.begin(), out.end(), [](const DebugOption* a, const DebugOption* b) {
        return a->sort.value_or(-1) < b->sort.value_or(-1);
    });
    return out;
}

// True means that the setter was called, not that it accepted the value: the range is not checked
// here and a setter may clamp or ignore the number.
bool DebugOptionRegistry::Set(const std::string& member, double value) {
    const DebugOption* o = Find(member);
    if (!o || !IsNumber(o->kind) || !o->setNumber) return false;
    // The copy keeps the setter alive should it replace the registry's options.
    auto set = o->setNumber;
    set(value);
    return true;
}

bool DebugOptionRegistry::SetText(const std::string& member, const std::string& value) {
    const DebugOption* o = Find(member);
    if (!o || o->kind != DebugOption::Kind::Text || !o->setText) return false;
    // Copied for the same reason as in Set.
    auto set = o->setText;
    set(value);
    return true;
}

bool DebugOptionRegistry::Press(const std::string& member) {
    const DebugOption* o = Find(member);
    if (!o || o->kind != DebugOption::Kind::Button || !o->press) return false;
    auto press = o->press;
    press();
    return true;
}

std::optional<double> DebugOptionRegistry::Get(const std::string& member) const {
    const DebugOption* o = Find(member);
    if (!o || !IsNumber(o->kind) || !o->getNumber) return std::nullopt;
    // Called in place, not from a copy, so a getter must not add options or reset the registry.
    return o->getNumber();
}

std::optional<std::string> DebugOptionRegistry::GetText(const std::string& member) const {
    const DebugOption* o = Find(member);
    if (!o || o->kind != DebugOption::Kind::Text || !o->getText) return std::nullopt;
    return o->getText();
}
#endif
