// How the logic owner's members are built, initialised and pumped: their classes belong to later
// subsystems, so the executable provides this (app/LogicWiring).
#pragma once
#include "core/util/SeamLink.h"

class LogicMng;

class ILogicBuilder {
public:
    virtual ~ILogicBuilder() = default;
    /// Builds the members in their fixed order (the owner's constructor calls it).
    virtual void Build(LogicMng& owner) = 0;
    /// Initialises the members in their fixed order.
    virtual void Init(LogicMng& owner) = 0;
    /// The frame.
    virtual void Update(LogicMng& owner) = 0;
};

/// Without a builder the owner has no members (tests set the ones they need) and Init and the
/// frame do nothing.
using LogicBuilder = SeamLink<ILogicBuilder>;
