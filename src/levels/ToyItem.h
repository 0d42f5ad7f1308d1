// One toy of the catalogue: its id, model and portrait paths, kind, tag groups and orientations.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/storage/JsonField.h"
#include "engine/Math.h"

class ToyItem {
public:
    std::string id;
    std::string prefab;
    std::string portrait;
    std::string type;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::vector<float>> stableEularAngles;
    std::optional<std::vector<float>> rotateEularAngles;

    static constexpr Engine::Vector3 DefaultStableEularAngles{-45, 180, 0};
    static constexpr Engine::Vector3 DefaultRotateEularAngles{0, 0, 0};

    /// The model's rest orientation in degrees; the class default unless the entry gives three numbers.
    Engine::Vector3 StableEularAngles() const;
    /// The model's alternative orientation in degrees; (0, 0, 0) unless the entry gives three numbers.
    Engine::Vector3 RotateEularAngles() const;

    ORVANE_JSON_FIELDS(ToyItem, id, prefab, portrait, type, tags, stableEularAngles, rotateEularAngles)
};
