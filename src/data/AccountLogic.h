// Social sign-in (least form: what start-up needs of it).
#pragma once

class AccountLogic {
public:
    /// Frames pumped.
    int updates = 0;
    /// Nothing to prepare yet.
    void Init();
    /// Lets a sign-in provider process its pending callbacks (once per frame).
    void Update() { ++updates; }
};
