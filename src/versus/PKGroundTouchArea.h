// The duel board's touch surface.
#pragma once
#include "board/BoardTouchArea.h"

class PKGroundView;

extern template class BoardTouchArea<PKGroundView>;

class PKGroundTouchArea : public BoardTouchArea<PKGroundView> {};
