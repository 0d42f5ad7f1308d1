// Bindable event types with 0 to 3 arguments, for components that expose events as fields.
#pragma once
#include "engine/Event.h"

class YarvEvent : public Engine::Event<> {};

template <class T0>
class YarvEvent1 : public Engine::Event<T0> {};

template <class T0, class T1>
class YarvEvent2 : public Engine::Event<T0, T1> {};

template <class T0, class T1, class T2>
class YarvEvent3 : public Engine::Event<T0, T1, T2> {};
