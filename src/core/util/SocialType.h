// The social sign-in provider, stored in the records and carried by the sync tracking records.
#pragma once
#include <cstdint>

enum class SocialType : int32_t { None = 0, Facebook = 1, Apple = 2 };
