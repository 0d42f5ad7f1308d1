// The level board's touch surface.
#pragma once
#include "board/BoardTouchArea.h"

class GroundView;

extern template class BoardTouchArea<GroundView>;

class GroundTouchArea : public BoardTouchArea<GroundView> {};
