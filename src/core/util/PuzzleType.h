// The kind of the running puzzle.
#pragma once

enum class PuzzleType : int { None = -1, Regular = 0, DC = 1 };
