// The two ways a level runs out: the clock or the slot row.
#pragma once

enum class OutType : int { Time = 0, Space = 1 };
