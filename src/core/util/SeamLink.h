// A caller's non-owning link to the one provider of a seam: the provider attaches itself and
// detaches as it goes; with none attached Get() is null and the call site says what happens.
#pragma once

template <class I>
class SeamLink {
public:
    static void Attach(I* provider) { Slot() = provider; }
    /// Clears the link when it is `provider` (any provider when null).
    static void Detach(const I* provider = nullptr) {
        if (!provider || Slot() == provider) Slot() = nullptr;
    }
    static I* Get() { return Slot(); }

private:
    static I*& Slot() {
        static I* provider = nullptr;
        return provider;
    }
};
